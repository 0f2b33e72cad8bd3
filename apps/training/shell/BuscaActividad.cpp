/*
 * Opens the shared activity-code search on the general database and returns the activity picked,
 * if any.
 */
#include "apps/training/shell/BuscaActividad.h"
#include "apps/training/shell/ModVarCon.h"

namespace kw04 {

std::optional<Actividad> Busca_Actividad(const ModVarCon &estado, QWidget *parent)
{
    return FrmBuCNAE::Elegir({estado.baseGeneral(), estado.letra(), false}, parent);
}

} // namespace kw04
