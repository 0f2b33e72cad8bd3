// Describes and compresses six databases holding 10,000 and then 100,000 rows in all through the
// library, beside the plain way of doing the same work: Qt's XML writer over the same rows, read on
// an open connection and written in the same text forms and encoding, then the system's zip. Both
// sides sync what they write, as the library does. Each run is a child process of its own, so that
// its peak memory (getrusage) is its own: a streamed description keeps that peak flat however many
// rows there are. Runs of the two sides alternate; the best of each figure is kept.
// Run: qx_xmlpack_bench [runs (3)]
#include "../tests/BasePrueba.h"
#include "libs/xmlpack/TextoCampo.h"
#include "libs/xmlpack/clsXml.h"
#include "platform/db/Connection.h"
#include "platform/testsupport/Rondas.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamWriter>
#include <sys/resource.h>
#include <unistd.h>

using qxbench::Serie;

namespace {

const QStringList Bases{"GENERAL0", "WUQUEN00", "JOZVAR00", "ZAJORA00", "XEKUNA00", "KAWIRA00"};
const QString Ext = QStringLiteral("sdb");

long picoKb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Two tables per database with text, whole-number, amount, date and yes/no columns; the rows
// are shared out evenly.
bool llena(const QString &carpeta, int filas)
{
    const int porTabla = filas / (int(Bases.size()) * 2);
    for (const QString &nombre : Bases) {
        const QString ruta = carpeta + nombre + u'.' + Ext;
        if (!BasePrueba::Crea(ruta, QStringLiteral(
                "CREATE TABLE DBQXPRUA (QXNIF TEXT COLLATE NOCASE, QXDISCRI TEXT COLLATE NOCASE, "
                "QXNUMERO INTEGER, QXNOMBRE TEXT COLLATE NOCASE, QXIMPORTE DOUBLE, QXFECHA DATE, "
                "QXVALIDA BOOLEAN NOT NULL DEFAULT 0, QXOBSERVA TEXT COLLATE NOCASE, "
                "PRIMARY KEY (QXNIF, QXDISCRI, QXNUMERO));"
                "CREATE TABLE DBQXPRUB AS SELECT * FROM DBQXPRUA;")))
            return false;
        db::Connection c;
        if (!c.open(ruta) || !c.begin())
            return false;
        for (const QString &tabla : {QStringLiteral("DBQXPRUA"), QStringLiteral("DBQXPRUB")}) {
            QSqlQuery q(c.database());
            q.prepare(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?, ?)").arg(tabla));
            for (int i = 1; i <= porTabla; ++i) {
                q.addBindValue(QStringLiteral("B00000000"));
                q.addBindValue(QStringLiteral("00"));
                q.addBindValue(i);
                q.addBindValue(QStringLiteral("ACCIÓN DE FORMACIÓN & PRÁCTICAS <%1>").arg(i));
                q.addBindValue(i * 12.34);
                q.addBindValue(QStringLiteral("2004-%1-%2").arg(i % 12 + 1, 2, 10, QChar(u'0'))
                                   .arg(i % 28 + 1, 2, 10, QChar(u'0')));
                q.addBindValue(i % 2);
                q.addBindValue(i % 3 ? QVariant() : QVariant(QStringLiteral("Observaciones de la fila")));
                if (!q.exec())
                    return false;
            }
        }
        if (!c.commit())
            return false;
    }
    return true;
}

// What a child prints: the milliseconds of describing and of compressing, and its peak memory at
// the start, once described and at the end.
void informa(qint64 describe, qint64 comprime, long alEmpezar, long trasDescribir)
{
    QTextStream(stdout) << describe << ' ' << comprime << ' ' << alEmpezar << ' ' << trasDescribir << ' ' << picoKb()
                        << Qt::endl;
}

// Child: the library describes, then compresses.
int paquete(const QString &carpeta)
{
    const long alEmpezar = picoKb();
    QVector<T_Bases> bases;
    for (const QString &nombre : Bases)
        bases.append({carpeta, nombre, Ext, {}});
    clsXml xml;
    QElapsedTimer t;
    t.start();
    if (!xml.Generar_XML({{"NIF", "B00000000"}, {"DISCRIMINANTE", "00"}}, bases, {carpeta, "QXQX.xml", "xmc"})) {
        QTextStream(stderr) << xml.Ultimo_Error().text() << Qt::endl;
        return 1;
    }
    const qint64 describe = t.elapsed();
    const long trasDescribir = picoKb();
    t.restart();
    if (!xml.Comprime_XML({carpeta, "QXQX.xml", "xmc"})) {
        QTextStream(stderr) << xml.Ultimo_Error().text() << Qt::endl;
        return 1;
    }
    informa(describe, t.elapsed(), alEmpezar, trasDescribir);
    return 0;
}

// The plain description of one database: its tables and their columns in alphabetical order, every
// row's values in the description's text forms.
bool describeBase(const QString &ruta, const QString &nombre, QXmlStreamWriter &w, const std::function<bool()> &vuelca)
{
    db::Connection c;
    QSqlQuery q;
    if (!c.open(ruta) || !c.begin() || !c.query(q, "SELECT name FROM sqlite_master WHERE type = 'table'"))
        return false;
    QStringList tablas;
    while (q.next())
        tablas << q.value(0).toString();
    tablas.sort(Qt::CaseInsensitive);
    w.writeStartElement("BASE");
    w.writeAttribute("NOMBRE", nombre);
    w.writeStartElement("TABLAS");
    w.writeAttribute("NUMERO", QString::number(tablas.size()));
    for (const QString &tabla : std::as_const(tablas)) {
        QStringList nombres;
        QList<TextoCampo::Tipo> tipos;
        if (!c.query(q, QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY name COLLATE NOCASE"),
                     {tabla}))
            return false;
        while (q.next()) {
            nombres << q.value(0).toString();
            tipos << TextoCampo::De_Declarado(q.value(1).toString());
        }
        const QString filas = c.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)).toString();
        if (!c.query(q, QStringLiteral("SELECT %1 FROM %2").arg(nombres.join(u','), tabla)))
            return false;
        w.writeStartElement("TABLA");
        w.writeAttribute("NOMBRE", tabla);
        w.writeStartElement("REGISTROS");
        w.writeAttribute("NUMERO", filas);
        for (qint64 n = 1; q.next(); ++n) {
            w.writeStartElement("REGISTRO");
            w.writeAttribute("NOMBRE", QString::number(n));
            w.writeStartElement("CAMPOS");
            w.writeAttribute("NUMERO", QString::number(tipos.size()));
            for (int i = 0; i < tipos.size(); ++i) {
                w.writeStartElement("CMP");
                w.writeAttribute("ID", nombres[i]);
                w.writeAttribute("IMP", "S");
                w.writeAttribute("PRC", "S");
                w.writeCharacters(TextoCampo::Texto(q.value(i), tipos[i]));
                w.writeEndElement();
            }
            w.writeEndElement();
            w.writeEndElement();
            if (!vuelca())
                return false;
        }
        w.writeEndElement();
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    return c.commit();
}

bool sincroniza(QFile &f)
{
    return f.flush() && ::fdatasync(f.handle()) == 0;
}

// Child: the plain way. Qt's XML writer fills a text that goes to the file in UTF-16 every 32,000
// characters; then the system's zip.
int llano(const QString &carpeta)
{
    const long alEmpezar = picoKb();
    QElapsedTimer t;
    t.start();
    QFile f(carpeta + "LLANO.xml");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QString texto;
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const auto vuelca = [&](qsizetype desde) {
        if (texto.size() < desde)
            return true;
        const QByteArray bytes = utf16.encode(texto);
        texto.clear();
        return f.write(bytes) == bytes.size();
    };
    QXmlStreamWriter w(&texto);
    w.writeStartElement("ENTIDAD");
    w.writeStartElement("IDENTIFICACION");
    w.writeTextElement("NIF", "B00000000");
    w.writeTextElement("DISCRIMINANTE", "00");
    w.writeEndElement();
    w.writeStartElement("BASES");
    w.writeAttribute("NUMERO", "6");
    for (const QString &nombre : Bases)
        if (!describeBase(carpeta + nombre + u'.' + Ext, nombre, w, [&] { return vuelca(32000); }))
            return 1;
    w.writeEndDocument();
    if (!vuelca(0) || !sincroniza(f))
        return 1;
    f.close();
    const qint64 describe = t.elapsed();
    const long trasDescribir = picoKb();

    t.restart();
    QProcess zip;
    zip.setWorkingDirectory(carpeta);
    zip.start("zip", {"-q", "LLANO.zip", "LLANO.xml"});
    QFile archivo(carpeta + "LLANO.zip");
    if (!zip.waitForFinished(-1) || zip.exitCode() != 0 || !archivo.open(QIODevice::ReadWrite) || !sincroniza(archivo))
        return 1;
    informa(describe, t.elapsed(), alEmpezar, trasDescribir);
    return 0;
}

// The figures of one side over its runs.
struct Lado {
    Serie describe, comprime, total;
    QString pico; // peak memory of the last run: at the start / described / compressed
    bool corre(const QString &modo, const QString &carpeta)
    {
        QProcess hijo;
        hijo.start(QCoreApplication::applicationFilePath(), {modo, carpeta});
        hijo.waitForFinished(-1);
        const QStringList m = QString::fromUtf8(hijo.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        if (hijo.exitCode() != 0 || m.size() != 5) {
            QTextStream(stdout) << "fallo de " << modo << ": " << hijo.readAllStandardError() << Qt::endl;
            return false;
        }
        describe.anade(m[0].toDouble());
        comprime.anade(m[1].toDouble());
        total.anade(m[0].toDouble() + m[1].toDouble());
        pico = m[2] + " / " + m[3] + " / " + m[4].trimmed();
        return true;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--paquete")
        return paquete(args[2]);
    if (args.size() == 3 && args[1] == u"--llano")
        return llano(args[2]);
    const int veces = argc > 1 ? std::max(1, atoi(argv[1])) : 3;

    QTextStream out(stdout);
    out << "runs of each side alternate (" << veces << " each); best of each figure\n"
        << "rows     side                      describe  compress  total     XML MB  archive MB  "
           "peak RSS KB: start / described / compressed"
        << Qt::endl;
    for (int filas : {10000, 100000}) {
        QTemporaryDir dir;
        const QString carpeta = dir.path() + u'/';
        if (!llena(carpeta, filas)) {
            out << "no se pudieron crear las bases" << Qt::endl;
            return 1;
        }
        Lado libreria, plano;
        if (!qxbench::Alterna(veces, {[&] { return libreria.corre("--paquete", carpeta); },
                                      [&] { return plano.corre("--llano", carpeta); }}))
            return 1;
        const auto mb = [&](const QString &f) {
            return QString::number(QFileInfo(carpeta + f).size() / 1048576.0, 'f', 1);
        };
        const auto s = [](const Serie &ms) { return QString::number(ms.mejor() / 1000.0, 'f', 2) + u's'; };
        const auto linea = [&](const QString &lado, const Lado &l, const QString &xml, const QString &archivo) {
            out << QStringLiteral("%1%2%3%4%5%6%7%8")
                       .arg(filas, -9).arg(lado, -26).arg(s(l.describe), -10).arg(s(l.comprime), -10)
                       .arg(s(l.total), -10).arg(mb(xml), -8).arg(mb(archivo), -12).arg(l.pico)
                << Qt::endl;
        };
        linea("library", libreria, "QXQX.xml", "QXQX.xmc");
        linea("Qt XML writer + zip -q", plano, "LLANO.xml", "LLANO.zip");
        out << QStringLiteral("ratio, library to plain: %1 (describe %2, compress %3)")
                   .arg(libreria.total.mejor() / plano.total.mejor(), 0, 'f', 2)
                   .arg(libreria.describe.mejor() / plano.describe.mejor(), 0, 'f', 2)
                   .arg(libreria.comprime.mejor() / plano.comprime.mejor(), 0, 'f', 2)
            << Qt::endl;
    }
    return 0;
}
