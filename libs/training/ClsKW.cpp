#include "libs/training/ClsKW.h"
#include "libs/training/TablaKW.h"

#include "platform/db/KeyedRows.h"

namespace {

const kw::Tabla &tablaAcciones()
{
    static const kw::Tabla t{QStringLiteral("DBQXKWAC"), QStringLiteral("QXAC"), QString(), &T_clsKW::Campos()};
    return t;
}

// Tables whose rows belong to one action: (table, NIF column, discriminator column, number column).
struct Dependiente {
    const char *tabla, *nif, *discrimi, *nro;
};
constexpr Dependiente kDependientes[] = {
    {"DBQXKWCFG", "QXCFGNIF", "QXCFGDISCRIMI", "QXCFGIDPRO"},
    {"DBQXKWRA", "QXRANIF", "QXRADISCRIMI", "QXRANRO"},
    {"DBQXKWPE", "QXPENIF", "QXPEDISCRIMI", "QXPENRO"},
    {"DBQXKWLO", "QXLONIF", "QXLODISCRIMI", "QXLONRO"},
    {"DBQXKWEQ", "QXEQNIF", "QXEQDISCRIMI", "QXEQNRO"},
    {"DBQXKWGV", "QXGVNIF", "QXGVDISCRIMI", "QXGVNRO"},
    {"DBQXKWCT", "QXCTNIF", "QXCTDISCRIMI", "QXCTNRO"},
    {"DBQXKWVAM", "QXVANIF", "QXVADISCRIMI", "QXVANRO"},
    {"DBQXKWVA", "QXVANIF", "QXVADISCRIMI", "QXVANRO"},
    {"DBQXKWVBM", "QXVBNIF", "QXVBDISCRIMI", "QXVBNRO"},
    {"DBQXKWVB", "QXVBNIF", "QXVBDISCRIMI", "QXVBNRO"},
    {"DBQXKWAC", "QXACNIF", "QXACDISCRIMI", "QXACNRO"},
};

} // namespace

void ClsKW::Siguiente_Numero(const QString &psBase, const QString &psNif, const QString &psDISCRIMI)
{
    kw::Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
        return db::nextNumber(c, QStringLiteral("DBQXKWAC"), QStringLiteral("QXACNRO"),
                              db::Columns{{QStringLiteral("QXACNIF"), QStringLiteral("QXACDISCRIMI")}, {psNif, psDISCRIMI}},
                              m_accion.QXACNRO, &error);
    });
}

T_clsKW ClsKW::Inicializa_Accion(const QString &psNif, const QString &psDISCRIMI, const QString &,
                                 const QString &Base_Formacion)
{
    Siguiente_Numero(Base_Formacion, psNif, psDISCRIMI);
    T_clsKW nuevo;
    QVariantList valores = nuevo.Valores();
    kw::Codigos_Iniciales(tablaAcciones(), valores, {m_accion.QXACNIF, m_accion.QXACDISCRIMI, m_accion.QXACNRO});
    nuevo.Asignar(valores);
    nuevo.QXACVAL = QStringLiteral("0");
    m_accion = nuevo;
    return m_accion;
}

bool ClsKW::Graba_Accion(const QString &psBase, Modo_Grabar Modo, T_clsKW &Accion)
{
    m_accion = Accion;
    const QVariantList valores = m_accion.Valores();
    qint32 numero = m_accion.QXACNRO;
    if (!kw::En_Transaccion(psBase, [&](db::Connection &c, db::Error &error) {
            return kw::Escribir(c, tablaAcciones(), valores, Modo == Modo_Grabar::Nuevo, error, &numero);
        }))
        return false;
    m_accion.QXACNRO = Accion.QXACNRO = numero;
    return true;
}

T_clsKW ClsKW::Recupera_Accion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                               qint32 psNRO, bool *ok)
{
    QVariantList valores;
    bool hallado = false;
    const bool leido = kw::Con_Conexion(psBase, [&](db::Connection &c, db::Error &error) {
        return kw::Leer(c, tablaAcciones(), {psNif, psDISCRIMI, psNRO}, valores, hallado, error);
    });
    if (ok)
        *ok = leido;
    if (!leido || !hallado)
        return T_clsKW{};
    m_accion.Asignar(valores);
    return m_accion;
}

bool ClsKW::Elimina_Accion(const QString &psBase, const QString &psNif, const QString &psDISCRIMI, qint32 psNRO)
{
    return kw::En_Transaccion(psBase, [&](db::Connection &c, db::Error &error) {
        for (const Dependiente &d : kDependientes) {
            const db::Columns clave{{QLatin1String(d.nif), QLatin1String(d.discrimi), QLatin1String(d.nro)},
                                    {psNif, psDISCRIMI, psNRO}};
            if (!db::deleteRows(c, QLatin1String(d.tabla), clave, nullptr, &error))
                return false;
        }
        return true;
    });
}
