/*
 * Modal dialog that asks for a description and hands it back only once accepted. Pedir runs it and
 * returns what it holds; both buttons arrive at Pulsar_Boton, which refuses a blank text and
 * leaves the dialog open.
 */
#include "apps/infrastructure/FrmNuPr.h"
#include "apps/shared/Multilinea.h"
#include "apps/infrastructure/Controles.h"
#include "libs/common/Textos.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using ModUtil::Carga_Texto;

namespace jz04 {

FrmNuPr::FrmNuPr(const QString &letra, QWidget *parent) : QDialog(parent), m_letra(letra)
{
    setObjectName(QStringLiteral("FrmNuPr"));
    // Title bar without a close button: the ways out are the two buttons and Esc, which rejects
    // like button 1.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(460, 190);
    Controles::Etiqueta(this, Carga_Texto(702), QRect(12, 10, 436, 20), QStringLiteral("Etiqueta"));
    m_texto = Controles::Caja_Larga(this, QStringLiteral("txtDescrip"), 255, QRect(12, 34, 436, 96),
                                    Campos::Filtro::Mayusculas);
    for (int i = 0; i < 2; ++i) {
        QPushButton *b = Controles::Boton(this, i, 9001 + i, QRect(i == 0 ? 236 : 344, 144, 104, 32));
        connect(b, &QPushButton::clicked, this, [this, i] { Pulsar_Boton(i); });
    }
    pm_Carga_Textos();
    Ventanas::Centrar_En_Propietario(this);
}

void FrmNuPr::pm_Carga_Textos()
{
    setWindowTitle(Carga_Texto(701));
}

std::optional<QString> FrmNuPr::Pedir(const QString &letra, QWidget *parent)
{
    FrmNuPr dialogo(letra, parent);
    dialogo.exec();
    return dialogo.descripcion();
}

void FrmNuPr::Pulsar_Boton(int i)
{
    if (i == 1) {
        reject();
        return;
    }
    const QString texto = Multilinea::Texto(m_texto);
    // Only the test trims: three spaces are refused, while " a " is accepted with its blanks.
    if (texto.trimmed().isEmpty()) {
        clsMensaje(this).Mostrar(Carga_Texto(6004), Carga_Texto(5126), clsMensaje::Exclamacion,
                                 clsMensaje::BotonAceptar, m_letra);
        m_texto->setFocus();
        return;
    }
    // Set before accept() because Pedir reads it as soon as exec() returns.
    m_descripcion = texto;
    accept();
}

} // namespace jz04
