#include "apps/infrastructure/PaginaJZ.h"
#include "apps/shared/AlRestaurar.h"
#include "apps/infrastructure/Controles.h"
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/ModVarCon.h"
#include "libs/common/Textos.h"
#include "platform/ui/Barras.h"
#include "platform/ui/Ventanas.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using ModUtil::Carga_Texto;

namespace jz04 {

namespace {

constexpr int kSalirSinGrabar = 9011;

} // namespace

PaginaJZ::PaginaJZ(FlujoProyecto &flujo, const QString &nombre, const QString &posicion, int subtitulo)
    : m_flujo(flujo), m_estado(flujo.estado())
{
    setObjectName(nombre);
    resize(788, 504);
    m_barra = Controles::Titulo(this, posicion, Carga_Texto(subtitulo), 772);
    m_proyecto = Controles::Etiqueta_Proyecto(this, 772);
    Mostrar_Proyecto();
    Al_Restaurar(this, [this] { Reaparecer(); });
}

void PaginaJZ::Mostrar_Proyecto()
{
    Controles::Mostrar_Proyecto(m_proyecto, m_estado.gtProyecto);
}

QPushButton *PaginaJZ::Boton(int i, int texto, const QRect &sitio, QWidget *padre)
{
    QPushButton *b = Controles::Boton(padre ? padre : this, i, texto, sitio);
    if (texto == kSalirSinGrabar) {
        m_salir = b;
        Controles::Salida_Libre(b);
    }
    connect(b, &QPushButton::clicked, this, [this, i] {
        RelojArena reloj;
        Pulsar_Boton(i);
    });
    return b;
}

void PaginaJZ::Estado_Boton(int i, bool activo)
{
    if (auto *b = findChild<QPushButton *>(QStringLiteral("Boton(%1)").arg(i)))
        Barras::Estado(b, activo);
}

void PaginaJZ::Salir_Sin_Grabar()
{
    pm_Recoge_Datos();
    if (!m_flujo.Salir_Sin_Grabar() && m_salir)
        Controles::Volver_A_La_Caja(m_salir);
}

void PaginaJZ::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Refilled each time the user goes to the page; as the main window is restored, what was typed
    // stays, and only what the page shows from the stored rows is read again (Reaparecer).
    if (!event->spontaneous()) {
        Mostrar_Proyecto(); // a store may have given the project another number meanwhile
        Activar();
    }
}

} // namespace jz04
