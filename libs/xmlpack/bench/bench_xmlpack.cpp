// Describes and compresses six databases holding 10,000 and then 100,000 rows in all, and zips
// the same description with the system's zip for comparison. Each measurement runs in a child
// process of its own, so that its peak memory (getrusage) is its own: a streamed description
// keeps that peak flat however many rows there are.
#include "../tests/BasePrueba.h"
#include "libs/xmlpack/clsXml.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/resource.h>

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

// Child: describe, then compress, printing the times and the peak memory.
int mide(const QString &carpeta)
{
    QTextStream out(stdout);
    const long alEmpezar = picoKb();
    QVector<T_Bases> bases;
    for (const QString &nombre : Bases)
        bases.append({carpeta, nombre, Ext, {}});
    clsXml xml;
    QElapsedTimer t;
    t.start();
    if (!xml.Generar_XML({{"NIF", "B00000000"}, {"DISCRIMINANTE", "00"}}, bases,
                         {carpeta, "QXQX.xml", "xmc"})) {
        out << "fallo " << xml.Ultimo_Error().text() << Qt::endl;
        return 1;
    }
    const qint64 describe = t.elapsed();
    const long trasDescribir = picoKb();
    t.restart();
    if (!xml.Comprime_XML({carpeta, "QXQX.xml", "xmc"})) {
        out << "fallo " << xml.Ultimo_Error().text() << Qt::endl;
        return 1;
    }
    out << alEmpezar << ' ' << describe << ' ' << trasDescribir << ' ' << t.elapsed() << ' '
        << picoKb() << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == u"--medir")
        return mide(args[2]);

    QTextStream out(stdout);
    out << "rows     describe  compress  zip -q    XML MB  archive MB  zip -q MB  peak RSS KB: start / described / compressed"
        << Qt::endl;
    for (int filas : {10000, 100000}) {
        QTemporaryDir dir;
        const QString carpeta = dir.path() + u'/';
        if (!llena(carpeta, filas)) {
            out << "no se pudieron crear las bases" << Qt::endl;
            return 1;
        }
        QProcess hijo;
        hijo.start(app.applicationFilePath(), {"--medir", carpeta});
        hijo.waitForFinished(-1);
        const QStringList m = QString::fromUtf8(hijo.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
        if (hijo.exitCode() != 0 || m.size() != 5) {
            out << "fallo: " << m.join(u' ') << Qt::endl;
            return 1;
        }
        QProcess zip;
        zip.setWorkingDirectory(carpeta);
        QElapsedTimer t;
        t.start();
        zip.start("zip", {"-q", "QXQX.zip", "QXQX.xml"});
        zip.waitForFinished(-1);
        const qint64 tiempoZip = t.elapsed();
        if (zip.exitCode() != 0) {
            out << "zip falló" << Qt::endl;
            return 1;
        }
        const auto mb = [&](const QString &f) {
            return QString::number(QFileInfo(carpeta + f).size() / 1048576.0, 'f', 1);
        };
        const auto s = [](qint64 ms) { return QString::number(ms / 1000.0, 'f', 2) + u's'; };
        out << QStringLiteral("%1%2%3%4%5%6%7%8 / %9 / %10")
                   .arg(filas, -9).arg(s(m[1].toLongLong()), -10).arg(s(m[3].toLongLong()), -10)
                   .arg(s(tiempoZip), -10).arg(mb("QXQX.xml"), -8).arg(mb("QXQX.xmc"), -12)
                   .arg(mb("QXQX.zip"), -11).arg(m[0]).arg(m[2]).arg(m[4].trimmed())
            << Qt::endl;
    }
    return 0;
}
