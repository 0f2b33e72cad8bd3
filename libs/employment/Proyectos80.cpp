// The entity's stability-line application (DBQX80PR).
#include "libs/employment/ClsIL.h"
#include "libs/employment/Filas.h"

namespace {

// The line's name, stored with every save whatever the record holds.
const QString kNombreCastellano = QStringLiteral("Fomento de la estabilidad y mejora de la calidad en el empleo");
const QString kNombreEuskera = QStringLiteral("Enpleguan egonkortasuna sustatzea eta kalitatea hobetzea");

} // namespace

// A missing application comes back as a new keyed record with NUEVO true, but no row is added
// until Graba_Proyecto80. Check m_lecturaFallida before using an empty result.
T_cls80 ClsIL::Recupera_Proyecto80(const QString &psBase, const QString &psNif, const QString &psDISCRIMI,
                                   const QString &Servicio, const QString &Tipo, const QString &SUBTIPO,
                                   const QString &Anio)
{
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    m_proyecto80 = zj::recuperaONuevo(a, zj::DBQX80PR(), psNif, psDISCRIMI, Servicio, Tipo, SUBTIPO, Anio, m_lecturaFallida);
    return m_proyecto80;
}

// There is no mode to pass: with nuevo false, zj::graba changes the row or adds it when missing,
// which covers both first and later saves. The names are set on m_proyecto80, so the caller's
// record does not show them.
bool ClsIL::Graba_Proyecto80(const QString &psBase, const T_cls80 &PROYECTO)
{
    m_proyecto80 = PROYECTO;
    m_proyecto80.QXZJ_DESC_CAS = kNombreCastellano;
    m_proyecto80.QXZJ_DESC_EUS = kNombreEuskera;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::graba(a, zj::DBQX80PR(), m_proyecto80, false);
}

// Touches QXZJ_VALIDADO alone, so it fails for an application that has not been saved yet.
bool ClsIL::Validar_Proyecto80(const QString &psBase, const T_cls80 &PROYECTO)
{
    m_proyecto80 = PROYECTO;
    zj::Acceso a(m_ado, m_grupo.get(), psBase);
    return zj::actualiza(a, zj::DBQX80PR(), m_proyecto80, {QStringLiteral("QXZJ_VALIDADO")});
}

db::Parent ClsIL::Padre_Proyecto80(const T_cls80 &PROYECTO)
{
    return zj::DBQX80PR().padre(PROYECTO);
}
