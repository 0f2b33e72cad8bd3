/*
 * First of two steps for registering an entity: the user picks one of thirteen options, and the
 * first letter of its caption becomes the legal form. The choice stays in m_elegida until the user
 * moves forward, when it goes into the ValoresAlta shared with step 2. Coming back with the same
 * values marks the earlier option again.
 */
#include "apps/umbrella/FrmIDen1.h"
#include "apps/umbrella/Asistente.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using ModUtil::Carga_Texto;
using Ventanas::Twips_A_Pixeles;

namespace {

// Index of the last option, stored with an empty legal form. Step 2 takes an empty form as a
// person, who is identified with a check letter.
constexpr int kAutonomos = 12;

} // namespace

FrmIDen1::FrmIDen1(std::shared_ptr<ValoresAlta> valores, QWidget *parent)
    : QWidget(parent), m_valores(std::move(valores))
{
    setObjectName(QStringLiteral("FrmIDen1"));
    setFixedSize(Twips_A_Pixeles(11700), Twips_A_Pixeles(7410));
    m_titulo = new BarraQK2(this);
    m_titulo->setObjectName(QStringLiteral("BarraQK21"));
    m_titulo->setGeometry(Ventanas::Twips(240, 240, 11175, 300));
    m_titulo->setTituloNegrita(true);
    m_indicacion = new BarraQK2(this);
    m_indicacion->setObjectName(QStringLiteral("BarraQK22"));
    m_indicacion->setGeometry(Ventanas::Twips(600, 840, 10455, 240));
    m_indicacion->setEstilo(BarraQK2::Estilo::Claro);
    m_marco = new QGroupBox(this);
    m_marco->setObjectName(QStringLiteral("Frame1"));
    m_marco->setGeometry(Ventanas::Twips(600, 1080, 10455, 4935));
    m_grupo = new QButtonGroup(this);
    for (int i = 0; i < 13; ++i) {
        m_tipo[i] = new QRadioButton(m_marco);
        m_tipo[i]->setObjectName(QStringLiteral("TIPENT(%1)").arg(i));
        m_tipo[i]->setGeometry(Ventanas::Twips(1080, 240 + 360 * i, 8055, 255));
        // The button's id is its index, so idClicked hands over the value m_elegida needs.
        m_grupo->addButton(m_tipo[i], i);
    }
    connect(m_grupo, &QButtonGroup::idClicked, this, [this](int i) { m_elegida = i; });
    const QRect sitios[2] = {Ventanas::Twips(6840, 6360, 2098, 750), Ventanas::Twips(9000, 6360, 2098, 750)};
    const QStyle::StandardPixmap iconos[2] = {QStyle::SP_DialogCancelButton, QStyle::SP_ArrowForward};
    for (int i = 0; i < 2; ++i) {
        m_boton[i] = new QPushButton(this);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setGeometry(sitios[i]);
        m_boton[i]->setIcon(style()->standardIcon(iconos[i]));
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
    Carga_Textos();
    // Outside 0 to 12 nothing is marked and m_elegida stays -1, which Valida_Pantalla refuses. It
    // is set by hand here because setChecked does not emit idClicked.
    if (m_valores->tipoEntidad >= 0 && m_valores->tipoEntidad < 13) {
        m_elegida = m_valores->tipoEntidad;
        m_tipo[m_elegida]->setChecked(true);
    }
}

void FrmIDen1::Carga_Textos()
{
    m_titulo->setTitulo(QStringLiteral("1/2"));
    m_titulo->setSubtitulo(Carga_Texto(1020));
    m_indicacion->setTitulo(Carga_Texto(1021));
    for (int i = 0; i < 13; ++i)
        m_tipo[i]->setText(Carga_Texto(1001 + i));
    m_boton[0]->setText(Carga_Texto(9002));
    m_boton[1]->setText(Carga_Texto(9007));
}

bool FrmIDen1::Valida_Pantalla()
{
    using namespace ModVaCo;
    if (m_elegida < 0) {
        gcMensaje->Mostrar(Carga_Texto(6004), Carga_Texto(5086), clsMensaje::Exclamacion,
                           clsMensaje::BotonAceptar, gtAjustes.letraIdioma);
        return false;
    }
    // The letter comes from the caption, so captions must begin with it in each language: one
    // starting with "G" stores "G".
    m_valores->formaJuridica = m_elegida == kAutonomos ? QString() : m_tipo[m_elegida]->text().left(1);
    return true;
}

void FrmIDen1::Pulsar_Boton(int indice)
{
    if (indice == 0) {
        Asistente::Volver_A_Lista(this);
        return;
    }
    if (!Valida_Pantalla())
        return;
    // Another legal form starts step 2's boxes afresh.
    if (m_elegida != m_valores->tipoEntidad) {
        // These belong to the form chosen before; -1 means no classification selected.
        for (QString *valor : {&m_valores->nif, &m_valores->discrimi, &m_valores->razonSocial,
                               &m_valores->departamento})
            valor->clear();
        m_valores->clasificacion = -1;
    }
    // Stored only after the comparison above, which would otherwise find no change.
    m_valores->tipoEntidad = m_elegida;
    Asistente::Mostrar_Paso2(this, m_valores);
}
