#include "apps/centres/PaginaWQ.h"
#include "apps/centres/ModVarCon.h"
#include "apps/centres/PaginasWQ.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using ModUtil::Carga_Texto;

PaginaWQ::PaginaWQ(int numero, int titulo, PaginasWQ &paginas)
    : g(paginas.g()), m_paginas(paginas), m_numero(numero)
{
    setObjectName(QStringLiteral("FrmPN%1").arg(numero));
    resize(788, 504);
    m_lblProyecto = new QLabel(this);
    m_lblProyecto->setObjectName(QStringLiteral("LblProyecto"));
    m_lblProyecto->setGeometry(12, 4, 600, 20);
    QFont negrita = m_lblProyecto->font();
    negrita.setBold(true);
    m_lblProyecto->setFont(negrita);
    m_lblProyecto->setStyleSheet(QStringLiteral("color: #000080;"));
    m_barra = new BarraQK2(this);
    m_barra->setObjectName(QStringLiteral("BarraQK2"));
    m_barra->setGeometry(0, 26, 788, 34);
    m_barra->setTitulo(QStringLiteral(" %1 / 5 ").arg(numero) + Carga_Texto(titulo));
    m_contenido = new QFrame(this);
    m_contenido->setObjectName(QStringLiteral("EtiquetaPag2"));
    m_contenido->setFrameShape(QFrame::StyledPanel);
    m_contenido->setGeometry(8, 64, 772, 390);
    // Left to right: Anterior, Grabar y Salir, Salir sin Grabar, Siguiente.
    const int textos[4] = {9011, numero == 5 ? 9012 : 9004, 9003, 9008};
    const int x[4] = {372, 624, 8, 200};
    for (int i = 0; i < 4; ++i) {
        QPushButton *b = Boton(i);
        b->setText(Carga_Texto(textos[i]));
        b->setGeometry(x[i], 462, i == 1 && numero == 5 ? 156 : 150, 34);
    }
    Boton(2)->setVisible(numero > 1);
    // Leaving without saving checks nothing: a click on it does not leave the box being typed in.
    Boton(0)->setFocusPolicy(Qt::TabFocus);
}

QPushButton *PaginaWQ::Boton(int indice)
{
    while (m_botones.size() <= indice) {
        const int i = int(m_botones.size());
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Boton(%1)").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] { Boton_Click(i); });
        m_botones << b;
    }
    return m_botones.at(indice);
}

QLabel *PaginaWQ::Etiqueta(int indice, QWidget *padre, const QString &texto)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QStringLiteral("Etiqueta(%1)").arg(indice));
    l->setWordWrap(true);
    return l;
}

void PaginaWQ::Activar()
{
    m_barra->Ajustar_Ancho();
    if (const QString tipo = g.Tipo_Empresa(); !tipo.isEmpty())
        m_lblProyecto->setText(tipo);
    pm_Cargar_Datos();
}

void PaginaWQ::Boton_Click(int indice)
{
    switch (indice) {
    case 0:
        m_paginas.Terminar(this);
        break;
    case 1:
    case 2: {
        RelojArena reloj;
        pm_Recoger_Datos();
        m_paginas.Ir(this, indice == 1 ? m_numero + 1 : m_numero - 1);
        break;
    }
    case 3:
        Grabar_Y_Salir();
        break;
    default:
        break;
    }
}

void PaginaWQ::Grabar_Y_Salir()
{
    RelojArena reloj;
    pm_Recoger_Datos();
    if (g.Grabar_Proyecto(false))
        m_paginas.Terminar(this);
}
