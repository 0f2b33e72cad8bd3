/*
 * Runs several record operations as one transaction and finds the stored row that a detail record
 * stands for. En_Transaccion holds the group in m_grupo while the work runs, and a failure marked
 * there prevents the commit; each Fila overload asks its record's table for the row.
 */
#include "libs/employment/ClsIL.h"
#include "libs/employment/Acceso.h"
#include "libs/employment/Tablas.h"

ClsIL::ClsIL() : m_ado(QStringLiteral("ZJ04LIB")) {}

// Defined here because unique_ptr needs the complete zj::Grupo to delete it, and the header only
// declares it.
ClsIL::~ClsIL() = default;

bool ClsIL::En_Transaccion(const QString &psBase, const std::function<bool(ClsIL &)> &trabajo)
{
    if (m_grupo) // already inside one: the outer group decides
        return trabajo(*this);
    auto grupo = std::make_unique<zj::Grupo>();
    grupo->base = psBase;
    if (!m_ado.ConectaADO(grupo->conexion, psBase))
        return false;
    bool hecho = false;
    {
        db::Error e;
        db::Transaction transaccion(grupo->conexion, &e);
        if (!transaccion.active()) {
            m_ado.Informa(e);
        } else {
            m_grupo = std::move(grupo);
            const bool pedido = trabajo(*this);
            // Taken back before the commit, so later calls no longer find a group.
            grupo = std::move(m_grupo);
            if (pedido && !grupo->fallo) {
                hecho = transaccion.commit(&e);
                if (!hecho)
                    m_ado.Informa(e);
            }
        }
    }
    // Released only after the block above has ended the transaction.
    m_ado.DesConectaADO(grupo->conexion);
    return hecho;
}

db::Parent ClsIL::Fila(const T_clsGasto234 &GASTO)
{
    return zj::DBQXILGC().padre(GASTO);
}

db::Parent ClsIL::Fila(const T_clsIngreso &Ingreso)
{
    return zj::DBQXILIN().padre(Ingreso);
}

db::Parent ClsIL::Fila(const T_clsSocioES &SOCIO)
{
    return zj::DBQXESSO().padre(SOCIO);
}

db::Parent ClsIL::Fila(const T_clsContratoFecha &Contrato)
{
    return zj::DBQXILDC().padre(Contrato);
}

db::Parent ClsIL::Fila(const T_clsContratoPosterior &Contrato)
{
    return zj::DBQXILCP().padre(Contrato);
}

db::Parent ClsIL::Fila(const T_clsContrato80 &Contrato)
{
    return zj::DBQX80DC().padre(Contrato);
}
