/*
 * Gives a step its frame, its refill on showing and its three moves, and leaves the boxes to the
 * derived class. Values pass between steps only through the project record: Carga_Datos reads it,
 * Recoge_Datos writes it.
 */
#include "apps/employment/insertion/PasoInsercion.h"
#include "apps/employment/insertion/Insercion.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace zj04 {

PasoInsercion::PasoInsercion(ModVaCo &estado, Insercion &insercion, const QString &nombre, const QString &paso,
                             const QString &subtitulo, const Vecino &anterior, const Vecino &siguiente)
    : PantallaLinea(estado, nombre, paso, subtitulo), m_insercion(insercion), m_anterior(anterior),
      m_siguiente(siguiente)
{
    m_marco = new QGroupBox(this);
    m_marco->setObjectName(QStringLiteral("EtiquetaPag1"));
    m_cuerpo->addWidget(m_marco);
}

void PasoInsercion::showEvent(QShowEvent *event)
{
    PantallaLinea::showEvent(event);
    // Not done in the constructor, where the derived class's boxes and its override do not exist
    // yet.
    Carga_Datos();
}

void PasoInsercion::Boton_Click(int indice)
{
    Recoge_Datos();
    switch (indice) {
    case 0:
        m_insercion.Ir(m_siguiente.pantalla, m_siguiente.foco, this);
        break;
    case 1:
        m_insercion.Salir_Si_Acepta(this, 191);
        break;
    case 2:
        m_insercion.Ir(m_anterior.pantalla, m_anterior.foco, this);
        break;
    default:
        break;
    }
}

} // namespace zj04
