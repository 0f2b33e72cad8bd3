/*
 * Offers two media as radio buttons with wrapped captions and answers the one accepted. The
 * constructor lays out the controls, loads the texts and then enlarges the dialog if the second
 * caption needs more height. Boton_Click settles m_medio before closing, and Elegir reads it after
 * the modal run; closing with Escape leaves it at Ninguno.
 */
#include "apps/umbrella/FrmTiEnv.h"
#include "apps/umbrella/ModXML.h"
#include "libs/common/Textos.h"
#include "platform/ui/Ventanas.h"

#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using ModUtil::Carga_Texto;
using Ventanas::Twips;
using Ventanas::Twips_A_Pixeles;

FrmTiEnv::FrmTiEnv(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmTiEnv"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips_A_Pixeles(7935), Twips_A_Pixeles(3120));
    auto *marco = new QGroupBox(this);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(Twips(120, 60, 7695, 2280));
    const QStyle::StandardPixmap imagen[2] = {QStyle::SP_DriveFDIcon, QStyle::SP_DriveHDIcon};
    for (int i = 0; i < 2; ++i) {
        m_tipo[i] = new QRadioButton(marco);
        m_tipo[i]->setObjectName(QStringLiteral("TipoGen(%1)").arg(i));
        m_tipo[i]->setIcon(style()->standardIcon(imagen[i]));
        m_tipo[i]->setIconSize(QSize(32, 32));
        // The second choice starts at 180 + 1020 = 1200 twips, 60 below the end of the first,
        // which is 180 + 960 = 1140.
        m_tipo[i]->setGeometry(Twips(120, 180 + i * 1020, 7455, 960));
    }
    m_tipo[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        m_boton[i] = new QPushButton(this);
        m_boton[i]->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        m_boton[i]->setGeometry(Twips(i == 0 ? 4920 : 6480, 2460, 1335, 495));
        connect(m_boton[i], &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
    }
    m_boton[0]->setDefault(true);
    // The texts must be in place before the size hint is read below, since the caption's line
    // count decides it.
    Carga_Textos();
    // A long send folder takes more lines than the choice's height: the choice, its frame and the
    // dialog grow by what it lacks, the buttons below it.
    const int falta = m_tipo[1]->sizeHint().height() - m_tipo[1]->height();
    // If the hint is 90 pixels and the choice is 64 high, 26 are added to the choice, the frame
    // and the dialog, and the buttons move down 26. A zero or negative difference changes nothing.
    if (falta > 0) {
        m_tipo[1]->resize(m_tipo[1]->width(), m_tipo[1]->height() + falta);
        marco->resize(marco->width(), marco->height() + falta);
        for (QPushButton *b : m_boton)
            b->move(b->x(), b->y() + falta);
        setFixedSize(width(), height() + falta);
    }
}

FrmTiEnv::Medio FrmTiEnv::Elegir(QWidget *parent)
{
    FrmTiEnv dialogo(parent);
    dialogo.exec();
    return dialogo.medio();
}

void FrmTiEnv::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centring waits until the dialog is shown, when the constructor has already settled its final
    // height.
    Ventanas::Centrar_En_Propietario(this);
}

void FrmTiEnv::Carga_Textos()
{
    m_boton[0]->setText(Carga_Texto(9019));
    m_boton[1]->setText(Carga_Texto(9018));
    // Both choices are equally wide, so one wrap width serves both; 80 pixels are held back from
    // the text, which shares the row with the indicator and the 32-pixel icon.
    const int ancho = m_tipo[0]->width() - 80;
    m_tipo[0]->setText(Ventanas::Partir_Lineas(Carga_Texto(5089), m_tipo[0]->fontMetrics(), ancho));
    m_tipo[1]->setText(Ventanas::Partir_Lineas(Carga_Texto(5087) + QDir::toNativeSeparators(ModXML::Carpeta_Envio())
                                  + Carga_Texto(5088),
                              m_tipo[1]->fontMetrics(), ancho));
}

void FrmTiEnv::Boton_Click(int indice)
{
    if (indice == 0) {
        m_medio = m_tipo[0]->isChecked() ? Medio::Disquete : Medio::CarpetaEnvio;
        accept();
    } else {
        m_medio = Medio::Ninguno;
        reject();
    }
}
