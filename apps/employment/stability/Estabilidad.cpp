/*
 * Keeps one controller per main window for the two screens of a line-80 contract, builds each
 * screen by name, and compares the contract being edited with its saved copy to tell whether
 * anything changed.
 */
#include "apps/employment/stability/Estabilidad.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/stability/FrmPN802.h"
#include "apps/employment/stability/FrmPN803.h"
#include "libs/common/Textos.h"

namespace zj04 {

QString Titulo_Contrato80(const ModVaCo &estado)
{
    return ModUtil::Carga_Texto(estado.gsModoContrato == u"NUEVO" ? 273 : 274);
}

Estabilidad::Estabilidad(ModVaCo &estado, MDISoZJ &ventana) : Pasos(estado, ventana, QStringLiteral("Estabilidad"))
{
}

Estabilidad &Estabilidad::De(ModVaCo &estado, MDISoZJ &ventana)
{
    // Finds the object an earlier call made. The name must match the one the constructor hands to
    // Pasos, or a second controller would be created.
    if (auto *e = ventana.findChild<Estabilidad *>(QStringLiteral("Estabilidad"), Qt::FindDirectChildrenOnly))
        return *e;
    return *new Estabilidad(estado, ventana);
}

void Estabilidad::Abrir(ModVaCo &estado, MDISoZJ &ventana)
{
    Estabilidad &e = De(estado, ventana);
    e.Cerrar_Todo();
    e.Ir(QStringLiteral("FrmPN802"), QStringLiteral("QXZJ_DNI"));
}

QWidget *Estabilidad::Nueva(const QString &nombre)
{
    if (nombre == u"FrmPN802")
        return new FrmPN802(m_estado, *this);
    if (nombre == u"FrmPN803")
        return new FrmPN803(m_estado, *this);
    // Only the two names above have a screen here; another gives null.
    return nullptr;
}

bool Estabilidad::Sin_Cambios() const
{
    return ModFunci::Sin_Cambios_Contrato80(m_estado.gtContrato80, m_estado.gtContrato80Guardado);
}

} // namespace zj04
