#include "apps/umbrella/FrmDept.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/Lanzador.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/report/FormulaLanguage.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"

#include <QVBoxLayout>

using ModUtil::Carga_Texto;
using Ventanas::Twips_A_Pixeles;

FrmDept::FrmDept(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDept"));
    setFixedSize(Twips_A_Pixeles(1905), Twips_A_Pixeles(7710));

    // The general-data bar on top, as high as its captions need (at least its designed 2415
    // twips); the launcher below it down to the bottom edge.
    auto *capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    m_barra = new ButtonBar(this);
    m_barra->setObjectName(QStringLiteral("Barra"));
    m_barra->setMinimumHeight(Twips_A_Pixeles(2415));
    m_barra->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    capas->addWidget(m_barra);
    m_barra->anadirGrupo(Carga_Texto(101));
    m_barra->anadirElemento(0, Carga_Texto(191), Iconos::Icono(QStringLiteral("DATOSGEN")),
                            QStringLiteral("Barra(1,1)"));
    m_barra->anadirElemento(0, Carga_Texto(192), Iconos::Icono(QStringLiteral("IMPRIMIR")),
                            QStringLiteral("Barra(1,2)"));

    m_barra2 = new ButtonBar(this);
    m_barra2->setObjectName(QStringLiteral("Barra2"));
    capas->addWidget(m_barra2, 1);
    m_barra2->anadirGrupo(Carga_Texto(102));
    const char *const imagen[5] = {"AYUDA1", "AYUDA1", "AYUDA2", "AYUDA3", "AYUDA1"};
    for (int i = 0; i < 5; ++i)
        m_barra2->anadirElemento(0, Carga_Texto(193 + i), Iconos::Icono(QLatin1String(imagen[i])),
                                 QStringLiteral("Barra2(1,%1)").arg(i + 1));

    connect(m_barra, &ButtonBar::elementoPulsado, this,
            [this](int g, int e) { Pulsar_Barra(g + 1, e + 1); });
    connect(m_barra2, &ButtonBar::elementoPulsado, this,
            [this](int g, int e) { Pulsar_Barra2(g + 1, e + 1); });
    Carga_Textos();
}

void FrmDept::Carga_Textos()
{
    m_barra->setTituloGrupo(0, Carga_Texto(101));
    m_barra->setTituloElemento(0, 0, Carga_Texto(191));
    m_barra->setTituloElemento(0, 1, Carga_Texto(192));
    m_barra2->setTituloGrupo(0, Carga_Texto(102));
    for (int i = 0; i < 5; ++i)
        m_barra2->setTituloElemento(0, i, Carga_Texto(193 + i));
}

bool FrmDept::Existe_Entidad()
{
    return !ModVaCo::gtEntidad.DG_NIF.isEmpty();
}

namespace {

// DG_DATOSCOR of the current entity's row: true only when the row exists and the flag is set; no
// answer when the row cannot be read (told once).
std::optional<bool> datosCompletos()
{
    using namespace ModVaCo;
    QVariantList fila;
    const Cod_Retorno r = gcAdo->Busca(Base_General(),
                                       QStringLiteral("SELECT DG_DATOSCOR FROM DBQXDAGE WHERE DG_NIF = ? AND DG_DISCRIMI = ?"),
                                       {gtEntidad.DG_NIF, gtEntidad.DG_DISCRIMI}, &fila);
    if (r == Cod_Retorno::Error)
        return std::nullopt;
    return r == Cod_Retorno::Existe && fila.value(0).toLongLong() != 0;
}

} // namespace

std::optional<bool> FrmDept::Datos_Entidad_Correctos()
{
    return datosCompletos();
}

std::optional<bool> FrmDept::Datos_Correctos()
{
    return datosCompletos();
}

bool FrmDept::Imprimir_Datos_Generales(bool provisional)
{
    using namespace ModVaCo;
    const QString marca = provisional ? QStringLiteral("B") : QString();
    report::ReportControl informe;
    informe.Reset();
    informe.ReportFileName(gsRutaInformesDG + gsDatGen);
    informe.DataFiles(0, Base_General());
    informe.SelectionFormula(QStringLiteral("{DBQXDAGE.DG_NIF}=") + report::quoted(gtEntidad.DG_NIF) +
                             QStringLiteral(" AND {DBQXDAGE.DG_DISCRIMI}=") + report::quoted(gtEntidad.DG_DISCRIMI));
    informe.Formulas(0, QStringLiteral("BORRADOR= '%1'").arg(marca));
    const int subinformes = informe.GetNSubreports();
    int error = informe.LastError();
    for (int i = 0; error == 0 && i < subinformes; ++i) {
        error = informe.SubreportToChange(informe.GetNthSubreportName(i));
        const int tablas = (i == 1 || i == 3 || i == 5 || i == 6) ? 1 : i == 2 ? 2 : i == 4 ? 4 : 0;
        for (int t = 0; t < tablas; ++t)
            informe.DataFiles(t, Base_General());
    }
    // The last subreport addressed stays addressed: the destination and settings are the run's.
    informe.Destination(report::ToPrinter);
    informe.Setting(67, 2);
    informe.Setting(16, 1);
    if (error == 0)
        error = informe.Action(1);
    if (error != 0) {
        gcMensaje->Mostrar(Carga_Texto(6008), Carga_Texto(5100), clsMensaje::Informacion, clsMensaje::BotonAceptar,
                           gtAjustes.letraIdioma);
        return false;
    }
    return true;
}

bool FrmDept::Puede_Actuar()
{
    if (Arranque::Leer_Idioma())
        Carga_Textos();
    return !Lanzador::YA_ACTIVA();
}

void FrmDept::Pulsar_Barra(int grupo, int elemento)
{
    using namespace ModVaCo;
    if (!Puede_Actuar() || grupo != 1)
        return;
    if (elemento == 1) {
        if (!Existe_Entidad()) {
            gcMensaje->Mostrar(Carga_Texto(6004), Carga_Texto(5004), clsMensaje::Exclamacion,
                               clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
            return;
        }
        // The general data and their rows are read only for the very entity chosen: one another
        // copy of the program deleted, perhaps storing another under its key since, is told and
        // the entity list shows the entities stored (once this side bar's click is over).
        if (!MDIQX04::Sigue_La_Entidad(this, AccionUsuario::Aviso::Leer))
            return;
        if (MDIQX04 *mdi = MDIQX04::instancia())
            mdi->Estado_Barra(false);
        m_barra->setEnabled(false);
        m_barra2->setEnabled(false);
        emit Abrir_Datos_Generales();
    } else if (elemento == 2) {
        // Printed only for the very entity chosen, as its general data are opened.
        if (Existe_Entidad() && !MDIQX04::Sigue_La_Entidad(this, AccionUsuario::Aviso::Imprimir))
            return;
        const std::optional<bool> correctos = Datos_Correctos();
        if (!correctos)
            return; // unread: told once
        if (*correctos) {
            RelojArena reloj;
            Imprimir_Datos_Generales(true);
        } else {
            gcMensaje->Mostrar(Carga_Texto(6008), Carga_Texto(5048), clsMensaje::Exclamacion,
                               clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
        }
    }
}

void FrmDept::Pulsar_Barra2(int grupo, int elemento)
{
    using namespace ModVaCo;
    if (!Puede_Actuar() || grupo != 1)
        return;
    if (!Existe_Entidad()) {
        gcMensaje->Mostrar(Carga_Texto(6009), Carga_Texto(5049), clsMensaje::Exclamacion,
                           clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
        return;
    }
    // A programme opens only for the very entity chosen.
    if (!MDIQX04::Sigue_La_Entidad(this, AccionUsuario::Aviso::Abrir))
        return;
    const std::optional<bool> correctos = Datos_Entidad_Correctos();
    if (!correctos)
        return; // unread: told once
    if (!*correctos) {
        gcMensaje->Mostrar(Carga_Texto(6008), Carga_Texto(5048), clsMensaje::Exclamacion,
                           clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
        return;
    }
    if (elemento >= 1 && elemento <= 5)
        Lanzador::Lanzar(elemento);
}

void FrmDept::Activar_Barras()
{
    m_barra->setEnabled(true);
    m_barra2->setEnabled(true);
}
