#include "apps/umbrella/ModVaCo.h"
#include "apps/umbrella/ModXML.h"
#include "platform/db/Connection.h"
#include "platform/sys/FallosFichero.h"

#include <QDir>
#include <QSet>
#include <QSqlQuery>

// Each programme's rows reach its copy through one INSERT ... SELECT per table, run on the copy
// with the working database attached: no row passes through the program. The columns are named,
// those of the copy's table, so a working table that lacks one of them fails the copy. All the
// tables of one database are copied in one transaction: a failure leaves the copy as it was.

namespace ModXML {

namespace {

using ModVaCo::gtEntidad;

struct Tabla {
    const char *nombre;
    const char *nif;
    const char *discrimi;
    const char *numero; // column of the application's number; nullptr: every row of the entity
};

// Applications of one kind in one database: the table that says which are validated, and the
// tables copied for them.
struct Grupo {
    const char *principal;
    const char *numero;   // nullptr: one application per entity, without number
    const char *nif;
    const char *discrimi;
    const char *validada; // condition of a validated application
    QList<Tabla> tablas;
};

QString nombre(const char *identificador)
{
    return u'"' + QString::fromLatin1(identificador) + u'"';
}

// The numbers as one bound value, a JSON array, read back with json_each: a list of thousands of
// placeholders costs the engine's parser time that grows with the square of their number.
QString numerosJson(const QList<int> &numeros)
{
    QStringList t;
    t.reserve(numeros.size());
    for (int n : numeros)
        t << QString::number(n);
    return u'[' + t.join(u',') + u']';
}

// The cause of a failed step on a database of the package: the error's sentence, after the
// database's name unless the sentence names it already.
QString fallo(const QString &base, const db::Error &e)
{
    if (e.description.contains(QDir::toNativeSeparators(base)))
        return e.description;
    return base + QStringLiteral(": ") + e.description;
}

// The copy of a database of the package, with its working database attached as "origen".
class Copia {
public:
    Copia(const QString &origen, const QString &copia) : m_origen(origen), m_copia(copia) {}

    bool abrir()
    {
        db::Error e;
        if (!m_c.open(m_copia, &e))
            return Falla(fallo(m_copia, e));
        if (!m_c.attach(m_origen, QStringLiteral("origen"), &e))
            return Falla(fallo(m_origen, e));
        // A deferred transaction: the working database is only read.
        if (!m_c.exec(QStringLiteral("BEGIN"), {}, &e))
            return Falla(fallo(m_copia, e));
        m_abierta = true;
        return true;
    }

    bool terminar()
    {
        db::Error e;
        m_abierta = false;
        if (!m_c.commit(&e)) {
            m_c.rollback();
            return Falla(fallo(m_copia, e));
        }
        return true;
    }

    ~Copia()
    {
        if (m_abierta)
            m_c.rollback();
    }

    // Numbers of the chosen applications that are validated, in the order chosen.
    bool validadas(const Grupo &g, const QList<int> &elegidas, QList<int> &resultado)
    {
        resultado.clear();
        QSqlQuery q(m_c.database());
        db::Error e;
        QVariantList p{gtEntidad.DG_NIF, gtEntidad.DG_DISCRIMI};
        QString sql = QStringLiteral("SELECT %1 FROM origen.%2 WHERE %3 = ? AND %4 = ? AND (%5)")
                          .arg(g.numero ? nombre(g.numero) : QStringLiteral("1"), nombre(g.principal),
                               nombre(g.nif), nombre(g.discrimi), QLatin1String(g.validada));
        if (g.numero) {
            sql += QStringLiteral(" AND %1 IN (SELECT value FROM json_each(?))").arg(nombre(g.numero));
            p << numerosJson(elegidas);
        }
        if (!m_c.query(q, sql, p, &e))
            return Falla(fallo(m_origen, e));
        // Sets, not lists: an entity may have thousands of applications.
        QSet<int> encontradas;
        while (q.next())
            encontradas.insert(q.value(0).toInt());
        if (!g.numero) {
            if (!encontradas.isEmpty())
                resultado << 1;
            return true;
        }
        for (int n : elegidas)
            if (encontradas.remove(n))
                resultado << n;
        return true;
    }

    // Appends the entity's rows of a table, those of the given numbers when the table has them.
    bool copiar(const Tabla &t, const QList<int> &numeros)
    {
        db::Error e;
        QStringList columnas;
        {
            QSqlQuery q(m_c.database());
            if (!m_c.query(q, QStringLiteral("PRAGMA main.table_info(%1)").arg(nombre(t.nombre)), {}, &e))
                return Falla(fallo(m_copia, e));
            while (q.next())
                columnas << u'"' + q.value(1).toString().replace(u'"', QStringLiteral("\"\"")) + u'"';
        }
        if (columnas.isEmpty())
            return Falla(FallosFichero::Texto(FallosFichero::Causa::Danado, m_copia,
                                              QStringLiteral("no such table: ") + QLatin1String(t.nombre)));
        const QString lista = columnas.join(u',');
        QString sql = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM origen.%1 WHERE %3 = ? AND %4 = ?")
                          .arg(nombre(t.nombre), lista, nombre(t.nif), nombre(t.discrimi));
        QVariantList p{gtEntidad.DG_NIF, gtEntidad.DG_DISCRIMI};
        if (t.numero) {
            sql += QStringLiteral(" AND %1 IN (SELECT value FROM json_each(?))").arg(nombre(t.numero));
            p << numerosJson(numeros);
        }
        if (!m_c.exec(sql, p, &e))
            return Falla(fallo(m_copia, e) + QStringLiteral(" (%1)").arg(QLatin1String(t.nombre)));
        return true;
    }

private:
    QString m_origen;
    QString m_copia;
    db::Connection m_c;
    bool m_abierta = false;
};

// Copies the chosen and validated applications of each group (a group without any chosen copies
// nothing); the database is opened only when something was chosen.
bool copiarGrupos(const QString &base, const QString &nombreCorto,
                  const QList<QPair<Grupo, QList<int>>> &grupos)
{
    bool alguna = false;
    for (const auto &[grupo, elegidas] : grupos)
        alguna = alguna || !elegidas.isEmpty();
    if (!alguna)
        return true;
    Copia copia(base, Copia_Base(nombreCorto));
    if (!copia.abrir())
        return false;
    for (const auto &[grupo, elegidas] : grupos) {
        if (elegidas.isEmpty())
            continue;
        QList<int> numeros;
        if (!copia.validadas(grupo, elegidas, numeros))
            return false;
        if (numeros.isEmpty())
            continue;
        for (const Tabla &t : grupo.tablas)
            if (!copia.copiar(t, numeros))
                return false;
    }
    return copia.terminar();
}

} // namespace

bool Copia_Datos_Entidad()
{
    static const Tabla tablas[] = {
        {"DBQXDAGE", "DG_NIF", "DG_DISCRIMI", nullptr},
        {"DBQXMINI", "MI_NIFE", "MI_DISCRIMI", nullptr},
        {"DBQXCNAE", "DG_NIF", "DG_DISCRIMI", nullptr},
        {"DBQXRELE", "DG_NIF", "DG_DISCRIMI", nullptr},
    };
    Copia copia(ModVaCo::Base_General(), Copia_Base(ModVaCo::gtDisco.BASGEN));
    if (!copia.abrir())
        return false;
    for (const Tabla &t : tablas)
        if (!copia.copiar(t, {}))
            return false;
    return copia.terminar();
}

bool Copia_Solicitudes_WQ(const QList<int> &paSolicitudes)
{
    const Grupo wq{"DBQXWQPR", "QXPRIDPRO", "QXPRNIF", "QXPRDISCRIMI", "QXPRVALIDADO <> 0",
                   {{"DBQXWQPR", "QXPRNIF", "QXPRDISCRIMI", "QXPRIDPRO"},
                    {"DBQXWQOD", "QXODNIF", "QXODDISCRIMI", "QXODIDPRO"}}};
    return copiarGrupos(ModVaCo::Base("BASWQ"), ModVaCo::gtDisco.BASWQ, {{wq, paSolicitudes}});
}

bool Copia_Solicitudes_JZ(const QList<int> &paSolicitudes)
{
    const Grupo jz{"DBQX70PR", "QXPRIDPRO", "QXPRNIF", "QXPRDISCRIMI", "QXPRVALIDADO <> 0",
                   {{"DBQX70PR", "QXPRNIF", "QXPRDISCRIMI", "QXPRIDPRO"},
                    {"DBQX70OA", "QXOANIF", "QXOADISCRIMI", "QXOAIDPRO"},
                    {"DBQX70HS", "QXPRNIF", "QXPRDISCRIMI", "QXPRIDPRO"}}};
    return copiarGrupos(ModVaCo::Base("BASJZ"), ModVaCo::gtDisco.BASJZ, {{jz, paSolicitudes}});
}

bool Copia_Solicitudes_ZJ(bool linea80, bool lineaES, const QList<int> &paProyectosIL)
{
    const char *nif = "QXZJ_NIF";
    const char *dis = "QXZJ_DISCRIMI";
    const char *validada = "QXZJ_VALIDADO <> 0";
    const Grupo l80{"DBQX80PR", nullptr, nif, dis, validada,
                    {{"DBQX80PR", nif, dis, nullptr}, {"DBQX80DC", nif, dis, nullptr}}};
    const Grupo les{"DBQXESPR", nullptr, nif, dis, validada,
                    {{"DBQXESPR", nif, dis, nullptr}, {"DBQXESSO", nif, dis, nullptr}}};
    const char *id = "QXZJ_IDPRO";
    const Grupo il{"DBQXILPR", id, nif, dis, validada,
                   {{"DBQXILPR", nif, dis, id}, {"DBQXILCO", nif, dis, id},
                    {"DBQXILCP", nif, dis, id}, {"DBQXILDC", nif, dis, id},
                    {"DBQXILGC", nif, dis, id}, {"DBQXILIN", nif, dis, id}}};
    return copiarGrupos(ModVaCo::Base("BASZJ"), ModVaCo::gtDisco.BASZJ,
                        {{l80, linea80 ? QList<int>{1} : QList<int>{}},
                         {les, lineaES ? QList<int>{1} : QList<int>{}},
                         {il, paProyectosIL}});
}

bool Copia_Solicitudes_XK(const QList<int> &paSolicitudes)
{
    const char *nif = "QXPRNIF";
    const char *dis = "QXPRDISCRIMI";
    const char *id = "QXPRIDPRO";
    const Grupo xk{"DBQXXKPR", id, nif, dis, "QXPRVALIDADO <> 0",
                   {{"DBQXXKPR", nif, dis, id}, {"DBQXXKF1", nif, dis, id},
                    {"DBQXXKF2", nif, dis, id}, {"DBQXXKAI", nif, dis, id},
                    {"DBQXXKEP", nif, dis, id}, {"DBQXXKSC", nif, dis, id}}};
    return copiarGrupos(ModVaCo::Base("BASXK"), ModVaCo::gtDisco.BASXK, {{xk, paSolicitudes}});
}

bool Copia_Solicitudes_KW(const QList<int> &paSolicitudes)
{
    const Grupo kw{"DBQXKWAC", "QXACNRO", "QXACNIF", "QXACDISCRIMI", "QXACVAL = '1'",
                   {{"DBQXKWAX", "NIF", "DISCRIMINANTE", nullptr},
                    {"DBQXKWAU", "QXAUNIF", "QXAUDISCRIMI", nullptr},
                    {"DBQXKWRC", "QXRCNIF", "QXRCDISCRIMI", nullptr},
                    {"DBQXKWAC", "QXACNIF", "QXACDISCRIMI", "QXACNRO"},
                    {"DBQXKWCFG", "QXCFGNIF", "QXCFGDISCRIMI", "QXCFGIDPRO"},
                    {"DBQXKWPE", "QXPENIF", "QXPEDISCRIMI", "QXPENRO"},
                    {"DBQXKWEQ", "QXEQNIF", "QXEQDISCRIMI", "QXEQNRO"},
                    {"DBQXKWGV", "QXGVNIF", "QXGVDISCRIMI", "QXGVNRO"},
                    {"DBQXKWRA", "QXRANIF", "QXRADISCRIMI", "QXRANRO"},
                    {"DBQXKWVA", "QXVANIF", "QXVADISCRIMI", "QXVANRO"},
                    {"DBQXKWVB", "QXVBNIF", "QXVBDISCRIMI", "QXVBNRO"},
                    {"DBQXKWVAM", "QXVANIF", "QXVADISCRIMI", "QXVANRO"},
                    {"DBQXKWCT", "QXCTNIF", "QXCTDISCRIMI", "QXCTNRO"},
                    {"DBQXKWVBM", "QXVBNIF", "QXVBDISCRIMI", "QXVBNRO"}}};
    return copiarGrupos(ModVaCo::Base("BASKW"), ModVaCo::gtDisco.BASKW, {{kw, paSolicitudes}});
}

} // namespace ModXML
