// How the boxes of the fact-data page behave as the user enters, types in and leaves them.
#include "apps/centres/FrmPN3.h"
#include "apps/centres/ModVarCon.h"
#include "apps/centres/ReglasCampos.h"
#include "libs/common/Textos.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/Campos.h"
#include "platform/ui/ComprobacionSalida.h"
#include "platform/ui/clsMensaje.h"

#include <QLineEdit>

namespace wq04 {

void FrmPN3::Instalar_Reglas(QLineEdit *caja, const Fila &fila, int seccion)
{
    if (fila.info)
        m_textoInfo.insert(caja, seccion * 1000 + fila.info);
    switch (fila.clase) {
    case Clase::Cuenta:
        CajaCifra::Instalar(caja, CajaCifra::Clase::Cuenta, fila.longitud);
        return;
    case Clase::Importe:
        CajaCifra::Instalar(caja, CajaCifra::Clase::Importe, fila.longitud);
        return;
    case Clase::Texto:
        Campos::Filtrar(caja, Campos::Filtro::Cualquiera, fila.longitud);
        Campos::Resaltar(caja);
        return;
    case Clase::Fecha:
        ComprobacionSalida::Instalar(caja, [this, caja] { return Comprobar_Fecha(caja); });
        break;
    case Clase::Anio:
        ComprobacionSalida::Instalar(caja, [this, caja] { return Comprobar_Anio(caja); });
        break;
    case Clase::Codigo: {
        const int m = seccion - 1;
        ComprobacionSalida::Instalar(caja, [this, m] { return Comprobar_Codigo(m); });
        break;
    }
    }
    // The length limits what is typed; a stored text longer than that is shown whole.
    Campos::Filtrar(caja, Campos::Filtro::Cualquiera, fila.longitud);
    caja->setAlignment(Qt::AlignCenter);
    Campos::Resaltar(caja);
}

bool FrmPN3::Comprobar_Fecha(QLineEdit *caja)
{
    if (caja->text().isEmpty())
        return true;
    if (const auto fecha = ReglasCampos::Fecha_Regional(caja->text())) {
        caja->setText(*fecha);
        return true;
    }
    g.Mostrar(6005, 5009, clsMensaje::Exclamacion, clsMensaje::BotonAceptar, this);
    return false;
}

bool FrmPN3::Comprobar_Anio(QLineEdit *caja)
{
    if (ReglasCampos::Anio_Correcto(caja->text()))
        return true;
    g.Mostrar(6005, 5015, clsMensaje::Exclamacion, clsMensaje::BotonAceptar, this);
    return false;
}

void FrmPN3::Foco_Cambiado(QWidget *antes, QWidget *ahora)
{
    if (m_total && (antes == Caja(QStringLiteral("QXPR53IFA")) || antes == Caja(QStringLiteral("QXPR53IFO"))))
        Calcular_Total();
    // The information row tells about the box that has the focus, and goes when it is left; a
    // click into the row's own box, to copy its text, keeps it until that box is left too.
    const auto fila = [this](QWidget *w) {
        for (int s = 0; s < 3; ++s)
            if (w && w == m_info[s])
                return s;
        return -1;
    };
    if (const int info = m_textoInfo.value(ahora)) {
        m_info[info / 1000]->setText(ModUtil::Carga_Texto(info % 1000));
        m_filaInfo[info / 1000]->show();
    } else if (fila(ahora) >= 0) {
        return;
    } else if (const int antiguo = m_textoInfo.value(antes)) {
        m_filaInfo[antiguo / 1000]->hide();
    } else if (fila(antes) >= 0) {
        m_filaInfo[fila(antes)]->hide();
    }
}

void FrmPN3::Calcular_Total()
{
    m_total->setText(ReglasCampos::Texto_Total(Caja(QStringLiteral("QXPR53IFA"))->text(),
                                               Caja(QStringLiteral("QXPR53IFO"))->text()));
}

} // namespace wq04
