/*
 * Moves the user between the contracting project's screens and runs the transactions that change
 * its contracts. Proyecto and Lista close every screen first; the wizards step with Ir and go back
 * through Lista or Salir_Contrato. gsFormAnterior tells which kind of contract is in hand, and so
 * which pair of records in the state, the contract and its copy as opened, is compared or changed.
 * Changes are prepared on copies, and the state takes the new values only once the transaction was
 * kept.
 */
#include "apps/employment/contracting/Contratacion.h"
#include "apps/employment/contracting/FrmPN2.h"
#include "apps/employment/contracting/FrmPN21.h"
#include "apps/employment/contracting/FrmPN22.h"
#include "apps/employment/contracting/FrmPN23.h"
#include "apps/employment/contracting/FrmPN31.h"
#include "apps/employment/contracting/FrmPN32.h"
#include "apps/employment/contracting/FrmPNC1.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/shell/Responsable.h"
#include "libs/employment/ClsIL.h"

namespace zj04 {

Contratacion::Contratacion(ModVaCo &estado, MDISoZJ &ventana) : Pasos(estado, ventana, QStringLiteral("Contratacion"))
{
}

Contratacion &Contratacion::De(ModVaCo &estado, MDISoZJ &ventana)
{
    // One object serves a window: a child already there under this name is returned. Only direct
    // children are looked at, so a deeper object of the same name is not taken for it.
    if (auto *c = ventana.findChild<Contratacion *>(QStringLiteral("Contratacion"), Qt::FindDirectChildrenOnly))
        return *c;
    return *new Contratacion(estado, ventana);
}

void Contratacion::Abrir(ModVaCo &estado, MDISoZJ &ventana)
{
    De(estado, ventana).Proyecto();
}

// A screen added to the set needs its branch here, as any other name gives nullptr.
QWidget *Contratacion::Nueva(const QString &nombre)
{
    if (nombre == u"FrmPNC1")
        return new FrmPNC1(m_estado, *this);
    if (nombre == u"FrmPN2")
        return new FrmPN2(m_estado, *this);
    if (nombre == u"FrmPN21")
        return new FrmPN21(m_estado, *this);
    if (nombre == u"FrmPN22")
        return new FrmPN22(m_estado, *this);
    if (nombre == u"FrmPN23")
        return new FrmPN23(m_estado, *this);
    if (nombre == u"FrmPN31")
        return new FrmPN31(m_estado, *this);
    if (nombre == u"FrmPN32")
        return new FrmPN32(m_estado, *this);
    return nullptr;
}

void Contratacion::Proyecto()
{
    Cerrar_Todo();
    Ir(QStringLiteral("FrmPNC1"), QStringLiteral("QXZJ_DENCOR"));
}

void Contratacion::Lista(const QString &lista)
{
    Cerrar_Todo();
    // Set before the list is built: the constructor of FrmPN2 reads it for its step, 2/3 or 3/3,
    // its subtitle and whether its first button shows.
    m_estado.gsFormAnterior = lista;
    Ir(QStringLiteral("FrmPN2"), QStringLiteral("GridCO"));
}

void Contratacion::Salir_Contrato(QWidget *desde)
{
    // Only the state's records are compared, so a wizard screen must collect its boxes into them
    // before it calls here.
    const bool sinCambios = m_estado.gsFormAnterior == u"FrmPN2"
        ? ModFunci::Sin_Cambios_ContratoPosterior(m_estado.gtContratoPosterior, m_estado.gtContratoPosteriorGuardado)
        : ModFunci::Sin_Cambios_ContratoFecha(m_estado.gtContratoFecha, m_estado.gtContratoFechaGuardado);
    if (sinCambios || Avisos::Pregunta(m_estado, desde, 277, 191, 3))
        Lista(m_estado.gsFormAnterior);
}

bool Contratacion::Sin_Cambios() const
{
    // The total and the flag, when stored apart from the project screen, go into both of these
    // records, so neither shows up here as a difference.
    return ModFunci::Sin_Cambios_Proyecto(m_estado.gtProyecto, m_estado.gtProyectoGuardado);
}

// A project never stored has no contracts (the list opens only on a stored one).
std::optional<db::Parent> Contratacion::Registro() const
{
    return Proyecto_Guardado(m_estado);
}

bool Contratacion::Lee_Filas(const QString &nombre) const
{
    return nombre == u"FrmPN2";
}

namespace {

// A contract's flag alone stored "not validated" under its own row; once stored, the contract and
// its copy as opened hold it.
template <class C>
void No_Validado(Contratacion &c, QWidget *desde, C &contrato, C &guardado,
                 bool (ClsIL::*validar)(const QString &, const C &))
{
    C n = contrato;
    n.QXZJ_VALIDADO = false;
    const QString base = c.estado().Base_ZJ();
    // The write works on n, so a refused one leaves the state as it was. Once kept, both records
    // take false, and the flag alone makes no difference between them when the wizard is left.
    if (c.Cambiar_Contratos(desde, [&](ClsIL &t) { return (t.*validar)(base, n); }, ClsIL::Fila(n)))
        contrato.QXZJ_VALIDADO = guardado.QXZJ_VALIDADO = false;
}

} // namespace

void Contratacion::Contrato_No_Validado(QWidget *desde)
{
    if (m_estado.gsModoContrato == u"NUEVO")
        return;
    if (m_estado.gsFormAnterior == u"FrmPN2")
        No_Validado(*this, desde, m_estado.gtContratoPosterior, m_estado.gtContratoPosteriorGuardado,
                    &ClsIL::Validar_ContratoPosterior);
    else
        No_Validado(*this, desde, m_estado.gtContratoFecha, m_estado.gtContratoFechaGuardado,
                    &ClsIL::Validar_ContratoFecha);
}

bool Contratacion::Cambiar_Contratos(QWidget *desde, const std::function<bool(ClsIL &)> &cambio,
                                     const std::optional<db::Parent> &fila, AccionUsuario::Resultado *resultado,
                                     AccionUsuario::Aviso aviso)
{
    const db::Parent proyecto = ClsIL::Padre_Proyecto(m_estado.gtProyecto);
    return fila ? Grabar_Fila(desde, m_estado, *fila, proyecto, cambio, resultado, aviso)
                : Grabar_Detalle(desde, m_estado, proyecto, cambio, resultado, aviso);
}

bool Contratacion::Cambiar_Contratos_Fecha(QWidget *desde, const std::function<bool(ClsIL &)> &cambio,
                                           const std::optional<db::Parent> &fila, AccionUsuario::Resultado *resultado,
                                           AccionUsuario::Aviso aviso)
{
    const QString base = m_estado.Base_ZJ();
    T_clsIL p = m_estado.gtProyecto;
    // The total is worked out only after the change went through, and a failure of either makes
    // the whole callback false. p is a copy, so the state's project is untouched until both are
    // kept.
    if (!Cambiar_Contratos(desde, [&](ClsIL &t) { return cambio(t) && t.Actualiza_Totales_Proyecto(base, p); }, fila,
                           resultado, aviso))
        return false;
    // Both fields carry the same figure: with p.QXZJ_TOTAL at 1500, QXZJ_IMPPRE and QXZJ_TOTAL
    // become 1500 here and in the saved copy.
    m_estado.gtProyecto.QXZJ_IMPPRE = m_estado.gtProyecto.QXZJ_TOTAL = p.QXZJ_TOTAL;
    m_estado.gtProyectoGuardado.QXZJ_IMPPRE = m_estado.gtProyectoGuardado.QXZJ_TOTAL = p.QXZJ_TOTAL;
    return true;
}

void Contratacion::Validar_Proyecto()
{
    T_clsIL &p = m_estado.gtProyecto;
    const QString base = m_estado.Base_ZJ();
    // Empty means the contracts could not be read, which is not the same as false: the callback
    // then stops before writing.
    std::optional<bool> valido;
    // Judged on the contracts as stored and written in the same transaction; written into the
    // stored row only: a project never stored has none.
    if (!ClsIL().En_Transaccion(base, [&](ClsIL &t) {
            valido = ModFunci::Es_Valido_ProyectoC(p, Validacion::Contratos_Del_Proyecto(m_estado, p.QXZJ_IDPRO),
                                                   Codigos());
            if (!valido)
                return false;
            T_clsIL q = p;
            q.QXZJ_VALIDADO = *valido;
            t.Validar_Proyecto(base, q);
            return true;
        }))
        return;
    p.QXZJ_VALIDADO = *valido;
    m_estado.gtProyectoGuardado.QXZJ_VALIDADO = p.QXZJ_VALIDADO;
}

ModFunci::Codigos Contratacion::Codigos() const
{
    const ModVaCo &estado = m_estado;
    // The state is held by reference, so the returned function must not outlive it. Fields other
    // than the municipality get 0.
    return [&estado](const ModFunci::Campo &campo, const QString &codigo) {
        return campo.control == u"QXZJ_MUNRES" ? Responsable::Rechazo_Municipio(estado, codigo) : 0;
    };
}

} // namespace zj04
