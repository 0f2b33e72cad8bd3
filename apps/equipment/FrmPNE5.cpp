#include "apps/equipment/FrmPNE5.h"
#include "apps/equipment/Avisos.h"
#include "apps/equipment/Calculos.h"
#include "apps/equipment/Controles.h"
#include "apps/shared/CajaModCad.h"
#include "libs/common/Textos.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/Ventanas.h"

#include <QCheckBox>
#include <QLineEdit>

namespace xk04 {

using ModUtil::Carga_Texto;

FrmPNE5::FrmPNE5(MDISoXK &mdi) : PaginaXK(mdi, QStringLiteral("FrmPNE5"), QStringLiteral("5 / 5"), 4)
{
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(4)"), Carga_Texto(101), QRect(8, 66, 300, 22), true);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(10)"), Carga_Texto(106), QRect(364, 88, 200, 22));
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(9)"), Carga_Texto(107), QRect(570, 88, 210, 22));
    // Rows: own funds, the subsidy requested, other subsidies, and the total.
    for (int fila = 0; fila < 4; ++fila) {
        const int y = 112 + 32 * fila + (fila == 3 ? 8 : 0);
        Controles::Etiqueta(this, QStringLiteral("Etiqueta(%1)").arg(5 + fila), Carga_Texto(102 + fila),
                            QRect(8, y + 2, 180, 22));
        const int importe = fila < 3 ? 2 * fila : 7;
        if (fila < 3) {
            m_dato[importe] = Controles::Caja(this, QStringLiteral("Dato(%1)").arg(importe), QRect(190, y, 150, 26));
            m_dato[importe + 1] =
                Controles::Calculada(this, QStringLiteral("Dato(%1)").arg(importe + 1), QRect(364, y, 80, 26));
            Controles::Etiqueta(this, QStringLiteral("Porciento(%1)").arg(fila), QStringLiteral("%"),
                                QRect(448, y + 2, 16, 22));
        } else {
            m_dato[7] = Controles::Calculada(this, QStringLiteral("Dato(7)"), QRect(190, y, 150, 26));
            Controles::Etiqueta(this, QStringLiteral("Asterisco"), QStringLiteral("(*)"), QRect(364, y + 2, 30, 22));
        }
        Controles::Etiqueta(this, QStringLiteral("Euro(%1)").arg(fila), QStringLiteral("€"), QRect(344, y + 2, 16, 22));
    }
    m_dato[6] = Controles::Calculada(this, QStringLiteral("Dato(6)"), QRect(570, 144, 150, 26));
    Controles::Etiqueta(this, QStringLiteral("Euro(4)"), QStringLiteral("€"), QRect(724, 146, 16, 22));
    m_dato[6]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The maximum subsidy comes from the stored cost items' total.
    setCajasTotales({m_dato[6]});
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(11)"), Carga_Texto(112), QRect(8, 250, 772, 22));
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(0)"), Carga_Texto(39), QRect(8, 280, 772, 22), true);
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(1)"), Carga_Texto(40), QRect(8, 304, 772, 36));
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(2)"), Carga_Texto(41), QRect(8, 342, 772, 36));
    Controles::Etiqueta(this, QStringLiteral("Etiqueta(3)"), Carga_Texto(60), QRect(8, 400, 772, 22), true);
    // The document flags go through the page unchanged.
    m_doSu = new QCheckBox(this);
    m_doSu->setObjectName(QStringLiteral("QXPRDOSU"));
    m_doSu->setVisible(false);
    m_doEm = new QCheckBox(this);
    m_doEm->setObjectName(QStringLiteral("QXPRDOEM"));
    m_doEm->setVisible(false);

    for (int i : {0, 4})
        CajaModCad::Instalar(m_dato[i], {9, true, true, [this] { pm_Calcular_Financiacion(); }});
    // The subsidy requested is written and recomputed only once it keeps within the maximum; above
    // it the user is told and the focus stays, with the text as typed.
    CajaModCad::Instalar(m_dato[2], {9, true, true, [this] { pm_Calcular_Financiacion(); },
                                     [this] { return Comprueba_Subvencion(); }});
    Anadir_Botones({SalirSinGrabar, Anterior, GrabarYSalir, Validar});
    setPrimerCampo(m_dato[0]);
    pm_Carga_Datos();
}

void FrmPNE5::pm_Carga_Datos()
{
    const T_clsXK &p = m_var.gtProyecto;
    m_doSu->setChecked(p.QXPRDOSU);
    m_doEm->setChecked(p.QXPRDOEM);
    // The amounts as stored, without thousands dots until the box is entered and left.
    m_dato[0]->setText(CajaCifra::Texto_Plano(p.QXPRFIFP));
    m_dato[2]->setText(CajaCifra::Texto_Plano(p.QXPRFISD));
    m_dato[4]->setText(CajaCifra::Texto_Plano(p.QXPRFIOS));
    // The maximum of the working record until the stored one is read (Lee_Guardado).
    Muestra_Totales();
    pm_Calcular_Financiacion();
}

void FrmPNE5::Muestra_Totales()
{
    m_dato[6]->setText(Calculos::Maximo_Subvencion(m_var.gtProyecto.QXPRTOAI));
}

void FrmPNE5::Reaparecer()
{
    // In one read with the project's check: of a project another copy deleted, the project list
    // (told once). Where the user chose not to wait for the file, the maximum stays as it stood,
    // and the subsidy typed is judged against it.
    m_var.gcRegistro.Lee_Junto(this, [this] { Muestra_Totales_Guardados(SinLeer::Como_Estaban); });
}

void FrmPNE5::pm_Calcular_Financiacion()
{
    for (int i : {0, 2, 4}) {
        if (m_dato[i]->text().isEmpty())
            m_dato[i]->setText(QStringLiteral("0"));
    }
    const Calculos::Financiacion f = Calculos::Calcula_Financiacion(
        Calculos::Leer(m_dato[0]->text()), Calculos::Leer(m_dato[2]->text()), Calculos::Leer(m_dato[4]->text()));
    m_dato[7]->setText(f.total);
    for (int i = 0; i < 3; ++i)
        m_dato[2 * i + 1]->setText(f.porcentaje[i]);
}

bool FrmPNE5::Comprueba_Subvencion()
{
    if (m_dato[2]->text().isEmpty())
        m_dato[2]->setText(QStringLiteral("0"));
    if (Calculos::Dentro_Del_Maximo(Calculos::Leer(m_dato[2]->text()), m_var.gtProyecto.QXPRTOAI))
        return true;
    Avisos::Aviso(m_var, 6005, 5012, this);
    return false;
}

void FrmPNE5::pm_Recoge_Datos()
{
    pm_Calcular_Financiacion();
    T_clsXK &p = m_var.gtProyecto;
    p.QXPRFIFP = Calculos::Leer(m_dato[0]->text());
    p.QXPRFPFP = Calculos::Leer(m_dato[1]->text());
    p.QXPRFISD = Calculos::Leer(m_dato[2]->text());
    p.QXPRFPSD = Calculos::Leer(m_dato[3]->text());
    p.QXPRFIOS = Calculos::Leer(m_dato[4]->text());
    p.QXPRFPOS = Calculos::Leer(m_dato[5]->text());
    p.QXPRDOSU = m_doSu->isChecked();
    p.QXPRDOEM = m_doEm->isChecked();
}

std::optional<Validacion::Fallo> FrmPNE5::fmb_Valida_Proyecto(const T_clsXK &p)
{
    return Validacion::Equipamiento(p, Calculos::Leer(m_dato[7]->text()));
}

} // namespace xk04
