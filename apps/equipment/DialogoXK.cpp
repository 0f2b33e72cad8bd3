/*
 * Gives the row dialogs their common frame, their modal run and their way of writing. A derived
 * class fills its controls in its constructor, calling Numero_Al_Abrir there if a new row needs a
 * number, and the caller then uses Mostrar, which refuses to open if that number was not read. The
 * accept button calls the derived Aceptar, which writes through Grabar and, for a numbered new
 * row, calls Prepara_Nueva inside it.
 */
#include "apps/equipment/DialogoXK.h"
#include "apps/equipment/Controles.h"
#include "apps/equipment/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsXK.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QPointer>
#include <QTimer>
#include <QToolButton>

namespace xk04 {

using ModUtil::Carga_Texto;

DialogoXK::DialogoXK(ModVarCon &var, const QString &nombre, int titulo, int subtitulo, int tipo, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_var(var)
{
    setObjectName(nombre);
    setWindowTitle(Carga_Texto(1));
    setFixedSize(520, 300);
    m_barra = new BarraQK2(this);
    m_barra->setObjectName(QStringLiteral("BarraQK21"));
    m_barra->setGeometry(8, 8, 504, 28);
    m_barra->setTitulo(Carga_Texto(titulo));
    if (subtitulo)
        m_barra->setSubtitulo(Carga_Texto(subtitulo));
    // Wide enough for the title strip's texts in either language.
    const int ancho = qMax(640, m_barra->sizeHint().width() + 16);
    // The 16 is a margin of 8 on each side of the strip: a strip asking for 700 gives a dialog 716
    // wide, while one asking for 600 gets the minimum of 640.
    setFixedWidth(ancho);
    m_barra->resize(ancho - 16, m_barra->height());
    Controles::Etiqueta(this, QStringLiteral("LblProyecto"), Carga_Texto(tipo), QRect(8, 40, ancho - 16, 20), true);
    m_boton[0] = Controles::Boton(this, 0, Carga_Texto(9001), QRect(ancho - 128, 238, 120, 52));
    m_boton[1] = Controles::Boton(this, 1, Carga_Texto(9002), QRect(8, 238, 120, 52));
    connect(m_boton[0], &QToolButton::clicked, this, [this] {
        if (Aceptar())
            accept();
    });
    connect(m_boton[1], &QToolButton::clicked, this, &QDialog::reject);
}

bool DialogoXK::Grabar(const std::function<bool()> &escrituras, const std::optional<db::Parent> &fila)
{
    RelojArena reloj;
    return m_var.En_Una_Accion(escrituras, this, fila);
}

bool DialogoXK::Prepara_Nueva(qint32 &numero, Numeracion numerar)
{
    if (!m_var.Asegura_Proyecto())
        return false;
    // Comes after Asegura_Proyecto because the number is looked up under the project key held in
    // m_var. A result of 0 means that no number was obtained.
    numero = Numero_Nueva(numerar);
    return numero != 0;
}

qint32 DialogoXK::Numero_Nueva(Numeracion numerar) const
{
    ClsXK xk;
    return (xk.*numerar)(m_var.baseXK(), m_var.nif(), m_var.discrimi(), m_var.Con_Sus_Filas().QXPRIDPRO);
}

bool DialogoXK::Mostrar()
{
    if (!m_leido)
        return false;
    // The result of exec is not passed on: true means only that the dialog was shown, even if it
    // was cancelled.
    exec();
    return true;
}

QString DialogoXK::Numero_Al_Abrir(Numeracion numerar)
{
    const qint32 numero = Numero_Nueva(numerar);
    m_leido = numero != 0;
    return QString::number(numero);
}

void DialogoXK::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Ventanas::Centrar_En_Pantalla(this);
    // The focus is set once the event loop runs again, after the showing is complete; with the
    // widget as context, the call is dropped if it is destroyed first.
    if (QWidget *w = primerCampo())
        QTimer::singleShot(0, w, [p = QPointer<QWidget>(w)] {
            if (p)
                p->setFocus();
        });
}

} // namespace xk04
