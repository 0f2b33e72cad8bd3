/*
 * Builds the diskette database in a work folder, fills it from the live databases, writes a log
 * and copies both files out. Rutas_De gathers the paths once and the other steps receive them,
 * sharing no other changing state. Crea_Base_Disquete must come first because it deletes the files
 * of the work folder; Copia_Datos then needs its empty tables, and Copia_A_Disquete needs the
 * finished database and log. Carga_Tablas drives both the creation and the filling. The building
 * steps report a failure through Falla, but Copia_A_Disquete only answers false.
 */
#include "apps/training/shell/Moddisk.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/Textos.h"
#include "platform/sys/FallosFichero.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/sys/Paths.h"
#include "platform/sys/SafeFile.h"
#include "libs/entity/ModIdioma.h"
#include "platform/ui/clsMensaje.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QStringEncoder>

namespace kw04 {

using ModUtil::Carga_Texto;

namespace Moddisk {

namespace {

// A failure of the build: the plain box with the program's title, the number and the description.
bool Falla(int numero, const QString &descripcion)
{
    // Always answers false, so that a failing step can show its box and leave in one return
    // statement.
    CajaSistema::Mostrar(Carga_Texto(1), QString::number(numero) + QStringLiteral("   ") + descripcion);
    return false;
}

bool Falla(const db::Error &e)
{
    return Falla(e.number, e.description);
}

QString Carpeta(const QString &ruta)
{
    // The final "/" is a rule the rest relies on: file names are appended to these folders with no
    // separator.
    QString r = Paths::normalise(ruta);
    if (!r.endsWith(u'/'))
        r += u'/';
    return r;
}

// A name quoted so that it can only mean a table or column: a name that is not one fails the
// statement instead of reading as a text.
QString Identificador(const QString &nombre)
{
    // A "]" inside the name would close the quoting early, so it is removed first.
    return u'[' + QString(nombre).remove(u']') + u']';
}

} // namespace

Rutas Rutas_De(const ModVarCon &estado)
{
    const Ajustes &a = estado.ajustes();
    Rutas r;
    r.trabajo = Carpeta(a.valor(QStringLiteral("Disk"), QStringLiteral("UBICATMPKW")));
    r.disquete = Carpeta(a.valor(QStringLiteral("Disk"), QStringLiteral("DISQUETERA")));
    r.plantillaGeneral = Bootstrap::templatePath(a.carpeta, QStringLiteral("BASGEN"));
    r.plantillaKW = Bootstrap::templatePath(a.carpeta, QStringLiteral("BASKW"));
    r.general = estado.baseGeneral();
    r.kw = estado.baseKW();
    r.nombreBase = QStringLiteral("DBQXKWDS.") + a.extenBas;
    return r;
}

bool Disquetera_Accesible(const Rutas &rutas, const QString &letraIdioma, QWidget *propietario)
{
    for (;;) {
        // cleanPath takes off the final "/", so that a plain file standing in the folder's place
        // is still found and told as such. The object is made anew on each turn, so a retry looks
        // at the disk again.
        const QFileInfo disquete(QDir::cleanPath(rutas.disquete));
        // On a folder the execute permission is the right to enter it; being able to list it is
        // not enough to reach its files.
        if (disquete.isDir() && disquete.isReadable() && disquete.isExecutable())
            return true;
        // A folder that cannot be read (70), or a file in its place (75): no diskette put in
        // helps, so it is told as the error it is. Only a missing folder is a missing diskette.
        if (disquete.exists()) {
            const int numero = disquete.isDir() ? 70 : 75;
            const QString descripcion = FallosFichero::Texto(
                disquete.isDir() ? FallosFichero::Causa::CarpetaIlegible : FallosFichero::Causa::NoEsCarpeta,
                disquete.filePath());
            CajaSistema::Mostrar(Carga_Texto(1), QStringLiteral("%1 - %2").arg(numero).arg(descripcion),
                                 CajaSistema::Icono::Critico, propietario);
            return false;
        }
        const int respuesta = clsMensaje(propietario).Mostrar(
            Carga_Texto(6013), Carga_Texto(5106) + u'\r' + Carga_Texto(5107), clsMensaje::Exclamacion,
            clsMensaje::AbortarReintentarIgnorar, letraIdioma);
        if (respuesta != clsMensaje::Reintentar)
            return false;
    }
}

bool Disquete_Vacio(const Rutas &rutas)
{
    // Hidden and system entries count as content too. A missing folder also looks empty here, so
    // Disquetera_Accesible has to have answered true before.
    return QDir(rutas.disquete).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

const QList<Tabla> &Carga_Tablas()
{
    // DBQXKWAC must stay ahead of the tables that name an action number column: Copia_Datos picks
    // their rows by the actions already copied, and would find none if they came first.
    static const QList<Tabla> t{
        {"DBQXDAGE", true, "DG_NIF", "DG_DISCRIMI", nullptr},
        {"DBQXMINI", true, "MI_NIFE", "MI_DISCRIMI", nullptr},
        {"DBQXKWAC", false, "QXACNIF", "QXACDISCRIMI", nullptr},
        {"DBQXKWAU", false, "QXAUNIF", "QXAUDISCRIMI", nullptr},
        {"DBQXKWEQ", false, "QXEQNIF", "QXEQDISCRIMI", "QXEQNRO"},
        {"DBQXKWPE", false, "QXPENIF", "QXPEDISCRIMI", "QXPENRO"},
        {"DBQXKWRA", false, "QXRANIF", "QXRADISCRIMI", "QXRANRO"},
        {"DBQXKWVA", false, "QXVANIF", "QXVADISCRIMI", "QXVANRO"},
    };
    return t;
}

bool Crea_Base_Disquete(const Rutas &rutas)
{
    QDir trabajo(rutas.trabajo);
    if (!trabajo.mkpath(QStringLiteral(".")))
        return Falla(75, FallosFichero::Texto(FallosFichero::Causa::CarpetaNoCreada, rutas.trabajo));
    // Clears files left by an earlier build, hidden ones included, but leaves subfolders alone.
    // One file that cannot be deleted stops the build.
    for (const QFileInfo &f : trabajo.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!QFile::remove(f.absoluteFilePath()))
            return Falla(75, FallosFichero::Texto(FallosFichero::Causa::NoSeBorra, f.absoluteFilePath()));
    }
    // Each table takes the structure of its template as the template declares it.
    QString script;
    // The general template is read first, then the training one, each with its own connection; the
    // statements of both end up in a single script.
    for (const bool general : {true, false}) {
        const QString plantilla = general ? rutas.plantillaGeneral : rutas.plantillaKW;
        db::Connection c;
        db::Error e;
        if (!c.open(plantilla, &e))
            return Falla(e);
        for (const Tabla &t : Carga_Tablas()) {
            if (t.general != general)
                continue;
            bool ok = false;
            // Only the table's own CREATE statement is taken, so separate indexes and triggers of
            // the template are not carried over.
            const QVariant sql = c.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"),
                                          {QString::fromLatin1(t.nombre)}, &e, &ok);
            if (!ok)
                return Falla(e);
            // The query worked but found no row: the template opens, yet lacks the table. That is
            // told as a damaged template, apart from a failed read.
            if (sql.isNull())
                return Falla(3011, FallosFichero::Texto(FallosFichero::Causa::Danado, plantilla,
                                                        QStringLiteral("no such table: ") + QLatin1String(t.nombre)));
            // sqlite_master keeps the statement without its semicolon, so one is added to separate
            // it from the next.
            script += sql.toString() + QStringLiteral(";\n");
        }
    }
    QString problema;
    if (!Bootstrap::createDatabase(rutas.base(), script, nullptr, &problema))
        return Falla(3044, problema);
    return true;
}

bool Copia_Datos(const Rutas &rutas, const QString &nif, const QString &discrimi)
{
    db::Connection c;
    db::Error e;
    // The new database is main, with the live ones attached as gen and kw, so a single INSERT ...
    // SELECT can carry rows across files.
    if (!c.open(rutas.base(), &e) || !c.attach(rutas.general, QStringLiteral("gen"), &e)
        || !c.attach(rutas.kw, QStringLiteral("kw"), &e))
        return Falla(e);
    db::Transaction t(c, &e);
    if (!t.active())
        return Falla(e);
    for (const Tabla &tabla : Carga_Tablas()) {
        const QString nombre = QString::fromLatin1(tabla.nombre);
        const QString origen = tabla.general ? QStringLiteral("gen") : QStringLiteral("kw");
        // Every column of the live rows: one the template lacks makes the statement fail, so the
        // build stops instead of leaving its data behind.
        QStringList columnas;
        {
            // The inner block ends the query before the INSERT runs. Column 1 of table_info is the
            // name. A table absent from the live database gives no rows, and the INSERT with an
            // empty column list then fails and is reported.
            QSqlQuery q(c.database());
            if (!c.query(q, QStringLiteral("PRAGMA %1.table_info(%2)").arg(origen, Identificador(nombre)), {}, &e))
                return Falla(e);
            while (q.next())
                columnas << Identificador(q.value(1).toString());
        }
        const QString lista = columnas.join(QStringLiteral(", "));
        // For DBQXKWEQ this gives INSERT INTO main.[DBQXKWEQ] (...) SELECT ... FROM kw.[DBQXKWEQ]
        // WHERE QXEQNIF = ? AND QXEQDISCRIMI = ?, and the action filter is added below.
        QString sql = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1 WHERE %4 = ? AND %5 = ?")
                          .arg(Identificador(nombre), lista, origen,
                               QString::fromLatin1(tabla.nif), QString::fromLatin1(tabla.discrimi));
        QVariantList parametros{nif, discrimi};
        // Validation is tested on the actions table alone; tables with a number column inherit it
        // through the subquery, and the others take every row of the entity.
        if (nombre == u"DBQXKWAC")
            sql += QStringLiteral(" AND QXACVAL = '1'");
        if (tabla.numero) {
            // Rows of the validated actions: those already on the diskette.
            sql += QStringLiteral(" AND %1 IN (SELECT QXACNRO FROM main.DBQXKWAC WHERE QXACNIF = ? AND QXACDISCRIMI = ?)")
                       .arg(QString::fromLatin1(tabla.numero));
            // The subquery's two placeholders follow the outer two, so the key is bound twice in
            // the same order.
            parametros << nif << discrimi;
        }
        if (!c.exec(sql, parametros, &e))
            return Falla(e);
    }
    if (!t.commit(&e))
        return Falla(e);
    return true;
}

bool Escribe_Log(const Rutas &rutas, const QString &textoEntidad, const QString &usuario, const QDateTime &momento)
{
    const QLocale sistema = QLocale::system();
    // The padding counts characters, so the label is decoded from UTF-8 first: "Fecha de
    // generación:" has 20 characters and gets 3 blanks, although its "ó" takes two bytes.
    auto campo = [](const char *etiqueta) { return QString::fromUtf8(etiqueta).leftJustified(23); };
    const QStringList lineas{
        QStringLiteral("Fichero Log de generación de disquete solicitudes de Kawira"),
        QString(63, u'='),
        QString(),
        campo("Fecha de generación:") + sistema.toString(momento.date(), QStringLiteral("dddd, d MMM yyyy")),
        campo("Hora de generación:") + sistema.toString(momento.time(), QStringLiteral("hh:mm:ss AP")),
        campo("Bases de datos origen:") + QStringLiteral("C:\\ORB\\QUEXORA\\BASES\\DBQXDG03.MDE"),
        QString(23, u' ') + QStringLiteral("C:\\ORB\\QUEXORA\\BASES\\DBQXKW03.MDE"),
        campo("ENTIDAD:") + textoEntidad,
        campo("Nombre Equipo:") + ModIdioma::Obtener_Equipo(QStringLiteral("Desconocido")),
        campo("Nombre Usuario:") + usuario,
        QString(),
        QStringLiteral("Fin"),
    };
    QString texto;
    for (const QString &l : lineas)
        texto += l + QStringLiteral("\r\n");
    // One byte per character; a character that Latin-1 lacks, perhaps in the entity or user name,
    // is written as "?".
    QStringEncoder latin1(QStringConverter::Latin1);
    const QByteArray bytes = latin1.encode(texto);
    QString error;
    if (!writeWholeFile(rutas.log(), bytes, &error))
        return Falla(75, error);
    return true;
}

bool Copia_A_Disquete(const Rutas &rutas)
{
    const QStringList origen{rutas.base(), rutas.log()};
    const QStringList destino{rutas.disquete + rutas.nombreBase, rutas.disquete + Rutas::Log()};
    qint64 tamano = 0;
    for (const QString &f : origen)
        tamano += QFileInfo(f).size();
    QStorageInfo disco(rutas.disquete);
    // The sum of both files must fit. A negative figure means the free space is unknown, and the
    // copy is then tried anyway.
    if (disco.isValid() && disco.bytesAvailable() >= 0 && disco.bytesAvailable() < tamano)
        return false;
    // Each file is copied under a passing name and renamed once both are complete.
    QStringList pasando;
    bool ok = true;
    for (int i = 0; i < origen.size() && ok; ++i) {
        const QString temporal = destino[i] + QStringLiteral(".copiando");
        // QFile::copy does not overwrite, so a leftover of an interrupted copy would make it fail.
        // The result is ignored because usually there is nothing to remove.
        QFile::remove(temporal);
        ok = QFile::copy(origen[i], temporal);
        if (ok)
            pasando << temporal;
    }
    for (int i = 0; i < pasando.size() && ok; ++i) {
        // Rename does not overwrite either, so the old file goes first. This loop starts only when
        // both copies succeeded.
        QFile::remove(destino[i]);
        ok = QFile::rename(pasando[i], destino[i]);
    }
    if (!ok) {
        // If the second rename fails, the first file already bears its final name, so both the
        // passing and the final names are removed to leave no half pair.
        for (int i = 0; i < pasando.size(); ++i) {
            QFile::remove(pasando[i]);
            QFile::remove(destino[i]);
        }
    }
    return ok;
}

} // namespace Moddisk

} // namespace kw04
