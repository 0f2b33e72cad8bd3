#include "apps/equipment/PaginaXK.h"
#include "apps/equipment/Controles.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QToolButton>

using ModUtil::Carga_Texto;

PaginaXK::PaginaXK(MDISoXK &mdi, const QString &nombre, const QString &lugar, int tipo)
    : m_mdi(mdi), m_var(mdi.var())
{
    setObjectName(nombre);
    m_barra = new BarraQK2(this);
    m_barra->setObjectName(QStringLiteral("BarraQK21"));
    m_barra->setGeometry(8, 8, 772, 28);
    m_barra->setTitulo(lugar);
    m_lblProyecto = Controles::Etiqueta(this, QStringLiteral("LblProyecto"), Carga_Texto(tipo), QRect(8, 40, 772, 22), true);
}

QToolButton *PaginaXK::Anadir_Boton(int indice)
{
    // Leaving and storing at the left, moving through the path at the right.
    static const struct { int texto; QRect sitio; } botones[] = {
        {9011, QRect(8, 440, 130, 44)},   // Salir sin Grabar
        {9004, QRect(650, 440, 130, 44)}, // Siguiente
        {9003, QRect(512, 440, 130, 44)}, // Anterior
        {9008, QRect(146, 440, 130, 44)}, // Grabar y Salir
        {9012, QRect(650, 440, 130, 44)}, // Validar, Grabar y Salir
    };
    QToolButton *b = Controles::Boton(this, indice, Carga_Texto(botones[indice].texto), botones[indice].sitio);
    connect(b, &QToolButton::clicked, this, [this, indice] { Boton_Click(indice); });
    return b;
}

QToolButton *PaginaXK::Anadir_Boton_Lista(int indice, int texto, const QString &icono, QRect sitio)
{
    QToolButton *b = Controles::Boton(this, indice, Carga_Texto(texto), sitio, icono);
    connect(b, &QToolButton::clicked, this, [this, indice] { Boton_Click(indice); });
    return b;
}

void PaginaXK::Boton_Click(int indice)
{
    switch (indice) {
    case SalirSinGrabar:
        Ir_A(MDISoXK::Pantalla::Proyectos);
        break;
    case Siguiente:
    case Anterior: {
        RelojArena reloj;
        pm_Recoge_Datos();
        Ir_A(indice == Siguiente ? siguiente() : anterior());
        break;
    }
    case GrabarYSalir:
        Grabar_Y_Salir();
        break;
    default:
        break;
    }
}

QWidget *PaginaXK::Ir_A(MDISoXK::Pantalla pantalla)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    return m_mdi.Mostrar(pantalla);
}

bool PaginaXK::Grabar_Y_Salir(bool validado)
{
    RelojArena reloj;
    if (!validado) {
        m_var.gtProyecto.QXPRVALIDADO = false;
        pm_Recoge_Datos();
    }
    m_var.gtProyecto.QXPRVALIDADO = validado;
    if (!m_var.Graba_Proyecto()) {
        m_var.gtProyecto.QXPRVALIDADO = false;
        return false;
    }
    Ir_A(MDISoXK::Pantalla::Proyectos);
    return true;
}
