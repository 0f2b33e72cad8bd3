/*
 * Writes the chosen databases as one XML description. Generar_XML opens the writer, puts out the
 * identification and calls Lee_Base for each database, which calls Escribe_Tabla for each table it
 * keeps. Rows pass from the engine to the writer one at a time, so each count has to be known
 * before the block that announces it. A failure is stored in m_error where it is found and travels
 * up as false; Generar_XML alone then discards the output.
 */
#include "libs/xmlpack/clsXml.h"
#include "libs/xmlpack/EscritorXml.h"
#include "libs/xmlpack/TextoCampo.h"
#include "platform/base/Textos.h"
#include "platform/db/Connection.h"
#include "platform/db/RowIdentity.h"
#include "platform/db/RowTable.h"
#include "platform/sys/FallosFichero.h"
#include "platform/sys/Paths.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

struct Columna {
    QString nombre;
    TextoCampo::Tipo tipo;
};

// Quotes a name for use inside SQL, where it cannot be bound as a parameter. Inner quotes are
// doubled: x"y becomes "x""y".
QString identificador(const QString &nombre)
{
    return u'"' + QString(nombre).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Tables and columns are described in alphabetical order, letter case not counting.
bool antes(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    // Names that differ in case alone are ordered by their exact characters; without this the sort
    // would leave their order open.
    return c != 0 ? c < 0 : a < b;
}

// The engine's own tables, the other engine's system tables (MSYS..., any case), the table
// OBLIGA (exactly so) and the identities the suite keeps of a working database's rows (so that a
// working database taken for a template puts none into the package) are not part of the description.
bool seDescribe(const QString &tabla)
{
    return !tabla.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive)
        && tabla.left(4).toUpper() != QStringLiteral("MSYS")
        && tabla != QStringLiteral("OBLIGA")
        && tabla.compare(db::kIdentitiesTable, Qt::CaseInsensitive) != 0;
}

// Numbers of the refusals of a character among the texts of the platform parts (Textos::Texto_Comun).
constexpr int kCaracterEnDato = 19;
constexpr int kCaracterEnValor = 20;

// Pads to four hexadecimal digits and lets longer codes grow: 1 gives U+0001, 0x1FFFE gives
// U+1FFFE.
QString codigo(char32_t c)
{
    return QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// Answers false so that a caller can store the failure and leave in one statement.
bool clsXml::Falla(int numero, const QString &descripcion)
{
    m_error = db::Error{numero, descripcion};
    return false;
}

bool clsXml::Falla(const db::Error &error)
{
    m_error = error;
    return false;
}

bool clsXml::Generar_XML(const Identificacion &psIdentifica, const QVector<T_Bases> &psBases,
                         const T_XML &psXML)
{
    m_error = {};
    // Tested before the writer is opened, so an existing description is not touched.
    if (psBases.isEmpty())
        return false;

    const QString ruta = Paths::join(psXML.Ubica, psXML.Nombre);
    EscritorXml xml(ruta);
    if (!xml.abrir())
        return Falla(RutaNoEncontrada, xml.error());

    xml.linea(u"<?xml version='1.0'?>");
    xml.linea(u"<!-- Disquete de Solicitudes de ayudas del año 2004 -->");
    xml.linea(u"<ENTIDAD>");
    xml.linea(u"<IDENTIFICACION>");
    for (const auto &par : psIdentifica) {
        char32_t malo = 0;
        if (!EscritorXml::Escribible(par.second, &malo)) {
            xml.descartar();
            return Falla(ArgumentoNoValido, Textos::Texto_Comun(kCaracterEnDato, Textos::Letra_Idioma())
                                                .arg(par.first, codigo(malo)));
        }
        // The element name goes out as it stands and must already be a valid XML name; only the
        // value is escaped.
        xml << u"<" << par.first << u">";
        xml.contenido(par.second) << u"</" << par.first << u">";
        xml.finLinea();
    }
    xml.linea(u"</IDENTIFICACION>");
    xml.linea(u"<BASES NUMERO='6'>");
    for (const T_Bases &base : psBases) {
        // Lee_Base has already stored the failure, so nothing is set here.
        if (!Lee_Base(base, xml)) {
            xml.descartar();
            return false;
        }
    }
    xml.linea(u"</BASES>");
    xml.linea(u"</ENTIDAD>");
    // The writing calls above report nothing themselves; a failed write shows here, before the
    // file takes its final name.
    if (!xml.terminar())
        return Falla(ErrorEscritura, xml.error());
    return true;
}

// Describes one database inside a single transaction. Leaving early on a failure relies on the
// local connection going out of scope.
bool clsXml::Lee_Base(const T_Bases &base, EscritorXml &xml)
{
    const QString ruta = Paths::join(base.Ubicacion, base.Nombre + u'.' + base.Extension);
    db::Connection conexion;
    db::Error e;
    if (!conexion.open(ruta, &e))
        return Falla(e);
    // One read transaction: the row counts and the rows written after them agree even when
    // another program writes to the file meanwhile.
    if (!conexion.exec(QStringLiteral("BEGIN"), {}, &e))
        return Falla(e);

    QStringList tablas;
    {
        // The query has its own block, so it is gone before the tables are read and the connection
        // closed.
        QSqlQuery q;
        if (!conexion.query(q, QStringLiteral("SELECT name FROM sqlite_master "
                                              "WHERE type IN ('table', 'view')"), {}, &e))
            return Falla(e);
        while (q.next()) {
            const QString tabla = q.value(0).toString();
            if (seDescribe(tabla))
                tablas << tabla;
        }
    }
    // The names are collected and sorted before anything is written, because the TABLAS element
    // states their number first.
    std::sort(tablas.begin(), tablas.end(), antes);

    xml << u"<BASE NOMBRE=\"";
    xml.atributo(base.Nombre, u'"') << u"\">";
    xml.finLinea();
    xml << u"<TABLAS NUMERO='" << QString::number(tablas.size()) << u"'>";
    xml.finLinea();
    for (const QString &tabla : tablas) {
        if (!Escribe_Tabla(conexion, tabla, xml))
            return false;
    }
    xml.linea(u"</TABLAS>");
    xml.linea(u"</BASE>");

    conexion.exec(QStringLiteral("COMMIT"));
    if (!conexion.close(&e))
        return Falla(e);
    return true;
}

// Describes one table: columns, row count, then the rows. An empty table gets its TABLA element
// with no REGISTROS block in it.
bool clsXml::Escribe_Tabla(db::Connection &conexion, const QString &tabla, EscritorXml &xml)
{
    db::Error e;
    QVector<Columna> columnas;
    {
        QSqlQuery q;
        if (!conexion.query(q, QStringLiteral("PRAGMA table_info(%1)").arg(identificador(tabla)),
                            {}, &e))
            return Falla(e);
        // In the answer of table_info, column 1 is the name and column 2 the declared type.
        while (q.next())
            columnas.append({q.value(1).toString(),
                             TextoCampo::De_Declarado(q.value(2).toString())});
    }
    // The SELECT list below is built from this sorted list, so value i of a row belongs to
    // columnas[i]. Sorting later would put values under the wrong names.
    std::sort(columnas.begin(), columnas.end(),
              [](const Columna &a, const Columna &b) { return antes(a.nombre, b.nombre); });

    bool ok = false;
    const qint64 filas = conexion.scalar(QStringLiteral("SELECT count(*) FROM %1")
                                             .arg(identificador(tabla)), {}, &e, &ok)
                             .toLongLong();
    if (!ok)
        return Falla(e);

    xml << u"<TABLA NOMBRE=\"";
    xml.atributo(tabla, u'"') << u"\">";
    xml.finLinea();
    if (filas > 0) {
        QStringList lista;
        for (const Columna &c : columnas)
            lista << identificador(c.nombre);
        const QString campos = QString::number(columnas.size());
        xml << u"<REGISTROS NUMERO='" << QString::number(filas) << u"'>";
        xml.finLinea();
        qint64 numero = 0;
        // The rows straight from the engine: its own conversion of the text would change the
        // noncharacters U+FFFE and U+FFFF into U+FFFD, which no one would notice.
        bool escribible = true;
        const bool leidas = db::forEachRow(
            conexion, QStringLiteral("SELECT %1 FROM %2").arg(lista.join(u','), identificador(tabla)), {},
            [&](const QVector<QVariant> &fila) {
                // Counts from 1 within the table; the number is both the REGISTRO name and the row
                // given in a refusal.
                ++numero;
                xml << u"<REGISTRO NOMBRE='" << QString::number(numero) << u"'>";
                xml.finLinea();
                xml << u"<CAMPOS NUMERO='" << campos << u"'>";
                xml.finLinea();
                for (qsizetype i = 0; i < columnas.size(); ++i) {
                    const QString valor = TextoCampo::Texto(fila.at(i), columnas[i].tipo);
                    char32_t malo = 0;
                    if (!EscritorXml::Escribible(valor, &malo)) {
                        escribible = false;
                        // The result is not needed here: returning false stops the reading, and
                        // escribible tells the code after the loop why.
                        Falla(ArgumentoNoValido,
                              Textos::Texto_Comun(kCaracterEnValor, Textos::Letra_Idioma())
                                  .arg(tabla)
                                  .arg(numero)
                                  .arg(columnas[i].nombre, codigo(malo)));
                        return false;
                    }
                    xml << u"<CMP ID='";
                    // The ID is delimited by apostrophes, unlike the table name above, so the
                    // apostrophe is the delimiter to escape.
                    xml.atributo(columnas[i].nombre, u'\'') << u"' IMP='S' PRC='S'>";
                    xml.contenido(valor) << u"</CMP>";
                    xml.finLinea();
                }
                xml.linea(u"</CAMPOS>");
                xml.linea(u"</REGISTRO>");
                return true;
            },
            &e);
        // Looked at before leidas, so that Falla(e) cannot replace the message naming the table,
        // row and column.
        if (!escribible)
            return false;
        if (!leidas)
            return Falla(e);
        // NUMERO has already been written and cannot be corrected, so a different number of rows
        // read fails the description. The detail reads like "T: 3 / 5" for three rows read of five
        // counted.
        if (numero != filas)
            return Falla(1, FallosFichero::Texto(FallosFichero::Causa::NoSeLee, conexion.path(),
                                                 QStringLiteral("%1: %2 / %3").arg(tabla).arg(numero).arg(filas)));
        xml.linea(u"</REGISTROS>");
    }
    xml.linea(u"</TABLA>");
    return true;
}
