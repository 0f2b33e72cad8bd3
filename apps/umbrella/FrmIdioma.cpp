/*
 * Shows two radio buttons, preselected from the language in the settings, and applies the choice
 * on acceptance. Accepting stores the language for the user, then sets it in the running program,
 * closes the dialog and has the main window show its department again. Cancelling changes neither
 * the stored language nor the running one.
 */
#include "apps/umbrella/FrmIdioma.h"
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/MDIQX04.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"
#include "libs/entity/ModIdioma.h"
#include "platform/ui/Ventanas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

FrmIdioma::FrmIdioma(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmIdioma"));
    setWindowTitle(Carga_Texto(304));
    // With CustomizeWindowHint the frame gets just the title asked for and no close button; Escape
    // still rejects the dialog, as Cancel does.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Ventanas::Twips_A_Pixeles(6225), Ventanas::Twips_A_Pixeles(1860));

    m_marco = new QGroupBox(Carga_Texto(303), this);
    m_marco->setObjectName(QStringLiteral("FrameID"));
    m_castellano = new QRadioButton(Carga_Texto(301), m_marco);
    m_castellano->setObjectName(QStringLiteral("Idioma(0)"));
    m_euskara = new QRadioButton(Carga_Texto(302), m_marco);
    m_euskara->setObjectName(QStringLiteral("Idioma(1)"));
    auto *opciones = new QVBoxLayout(m_marco);
    opciones->addWidget(m_castellano);
    opciones->addWidget(m_euskara);

    m_aceptar = new QPushButton(Carga_Texto(9001), this);
    m_aceptar->setObjectName(QStringLiteral("Boton(0)"));
    m_cancelar = new QPushButton(Carga_Texto(9002), this);
    m_cancelar->setObjectName(QStringLiteral("Boton(1)"));
    auto *botones = new QVBoxLayout;
    botones->addWidget(m_aceptar);
    botones->addWidget(m_cancelar);
    botones->addStretch();

    auto *fila = new QHBoxLayout(this);
    fila->addWidget(m_marco, 1);
    fila->addLayout(botones);

    (ModVaCo::gtAjustes.idioma == 1 ? m_castellano : m_euskara)->setChecked(true);
    connect(m_aceptar, &QPushButton::clicked, this, &FrmIdioma::Aceptar);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    Ventanas::Centrar_En_Pantalla(this);
}

void FrmIdioma::Aceptar()
{
    // The buttons share a parent, so they exclude each other, and the constructor checks one;
    // testing the first is enough: 1 when it is checked, otherwise 2.
    const int idioma = m_castellano->isChecked() ? 1 : 2;
    ModIdioma::Grabar_Idioma(ModVaCo::gtAjustes.usuario, idioma, ModVaCo::Base_General());
    Arranque::Fijar_Idioma(idioma);
    accept();
    // The main window is refreshed only if it exists, and after the new language is set.
    if (MDIQX04 *mdi = MDIQX04::instancia())
        mdi->Mostrar_Departamento();
}
