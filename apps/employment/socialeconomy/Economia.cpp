/*
 * Gives Pasos what it needs for the company record gtProyectoES: its screens, which of them read
 * rows, and its comparison with the copy gtProyectoESGuardado. De keeps one object for each main
 * window, and Abrir starts a record on it by closing the earlier screens and going to the first
 * one.
 */
#include "apps/employment/socialeconomy/Economia.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/socialeconomy/FrmPNES1.h"
#include "apps/employment/socialeconomy/FrmPNES2.h"
#include "apps/employment/socialeconomy/FrmPNES21.h"
#include "apps/employment/socialeconomy/FrmPNES3.h"
#include "libs/employment/ClsIL.h"

namespace zj04 {

Economia::Economia(ModVaCo &estado, MDISoZJ &ventana) : Pasos(estado, ventana, QStringLiteral("Economia"))
{
}

Economia &Economia::De(ModVaCo &estado, MDISoZJ &ventana)
{
    // The name must match the one passed to Pasos by the constructor; otherwise each call would
    // make another object.
    if (auto *e = ventana.findChild<Economia *>(QStringLiteral("Economia"), Qt::FindDirectChildrenOnly))
        return *e;
    return *new Economia(estado, ventana);
}

void Economia::Abrir(ModVaCo &estado, MDISoZJ &ventana)
{
    Economia &e = De(estado, ventana);
    // Without this, Ir would bring forward the FrmPNES1 already made instead of making a new one.
    e.Cerrar_Todo();
    estado.glUltimoSocio = 0;
    e.Ir(QStringLiteral("FrmPNES1"), QStringLiteral("QXZJ_DNIRESP"));
}

QWidget *Economia::Nueva(const QString &nombre)
{
    if (nombre == u"FrmPNES1")
        return new FrmPNES1(m_estado, *this);
    if (nombre == u"FrmPNES2")
        return new FrmPNES2(m_estado, *this);
    if (nombre == u"FrmPNES21")
        return new FrmPNES21(m_estado, *this);
    if (nombre == u"FrmPNES3")
        return new FrmPNES3(m_estado, *this);
    // Ir and Pantalla pass this null on to their callers and show nothing.
    return nullptr;
}

bool Economia::Leer_Capital()
{
    T_clsES &p = m_estado.gtProyectoES;
    if (p.NUEVO)
        return true;
    const auto leida = ClsIL().Calcular_Totales_ProyectoES(m_estado.Base_ZJ(), p);
    // Returns before the assignment, so a failed read does not put a figure in the record.
    if (!leida)
        return false;
    p.QXZJ_FCAPITALPR = leida->QXZJ_FCAPITALPR;
    return true;
}

bool Economia::Sin_Cambios() const
{
    return ModFunci::Sin_Cambios_ProyectoES(m_estado.gtProyectoES, m_estado.gtProyectoESGuardado);
}

// A company never stored has no row: its partners are the entity's.
std::optional<db::Parent> Economia::Registro() const
{
    if (m_estado.gtProyectoES.NUEVO)
        return std::nullopt;
    return ClsIL::Padre_ProyectoES(m_estado.gtProyectoES);
}

bool Economia::Lee_Filas(const QString &nombre) const
{
    // FrmPNES21 is not named, so Ir shows it without reading rows or checking the record.
    return nombre == u"FrmPNES2" || nombre == u"FrmPNES3";
}

bool Economia::Sin_Lista(const QString &nombre) const
{
    // Asked by Ir only for screens that Lee_Filas accepts, so a name added here must be added
    // there too.
    return nombre == u"FrmPNES3";
}

} // namespace zj04
