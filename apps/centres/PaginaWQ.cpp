#include "apps/centres/PaginaWQ.h"
#include "apps/centres/ModVarCon.h"
#include "apps/centres/PaginasWQ.h"
#include "libs/common/Textos.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using ModUtil::Carga_Texto;

namespace wq04 {

PaginaWQ::PaginaWQ(int numero, int titulo, PaginasWQ &paginas)
    : g(paginas.g()), m_paginas(paginas), m_numero(numero)
{
    setObjectName(QStringLiteral("FrmPN%1").arg(numero));
    resize(788, 504);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(8, 4, 8, 8);
    columna->setSpacing(6);
    m_lblProyecto = new QLabel(this);
    m_lblProyecto->setObjectName(QStringLiteral("LblProyecto"));
    QFont negrita = m_lblProyecto->font();
    negrita.setBold(true);
    m_lblProyecto->setFont(negrita);
    m_lblProyecto->setStyleSheet(QStringLiteral("color: #000080;"));
    columna->addWidget(m_lblProyecto);
    m_barra = new BarraQK2(this);
    m_barra->setFixedHeight(30);
    m_barra->setTitulo(QStringLiteral(" %1 / 5 ").arg(numero) + Carga_Texto(titulo));
    columna->addWidget(m_barra);
    m_contenido = new QFrame(this);
    m_contenido->setObjectName(QStringLiteral("EtiquetaPag2"));
    m_contenido->setFrameShape(QFrame::StyledPanel);
    columna->addWidget(m_contenido, 1);
    // Left to right: Anterior, Grabar y Salir, Salir sin Grabar, Siguiente.
    auto *fila = new QHBoxLayout;
    columna->addLayout(fila);
    const int textos[4] = {9011, numero == 5 ? 9012 : 9004, 9003, 9008};
    for (int i : {2, 3, 0, 1}) {
        QPushButton *b = Boton(i);
        b->setText(Carga_Texto(textos[i]));
        b->setMinimumSize(150, 34);
        fila->addWidget(b);
        if (i != 1)
            fila->addStretch(1);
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

void PaginaWQ::showEvent(QShowEvent *evento)
{
    // Before the main window gives the shown page its first focus.
    Botones_Al_Final();
    QWidget::showEvent(evento);
}

void PaginaWQ::Activar()
{
    if (const QString tipo = g.Tipo_Empresa(); !tipo.isEmpty())
        m_lblProyecto->setText(tipo);
    pm_Cargar_Datos();
    // Enter typed before anything else must not reach a button, least of all "Salir sin Grabar".
    if (QWidget *foco = QApplication::focusWidget(); foco && m_contenido->isAncestorOf(foco))
        return;
    for (QWidget *w = m_contenido->nextInFocusChain(); w != m_contenido && m_contenido->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void PaginaWQ::Botones_Al_Final()
{
    // The buttons were made before the content: the last control of the chain that takes the
    // focus by Tab and is not one of them is the content's last.
    QWidget *ultimo = nullptr;
    for (QWidget *w = nextInFocusChain(); w != this && isAncestorOf(w); w = w->nextInFocusChain()) {
        const qsizetype i = m_botones.indexOf(qobject_cast<QPushButton *>(w));
        if ((i < 0 || i > 3) && (w->focusPolicy() & Qt::TabFocus))
            ultimo = w;
    }
    if (!ultimo)
        return;
    for (int i : {2, 3, 0, 1}) {
        QWidget::setTabOrder(ultimo, Boton(i));
        ultimo = Boton(i);
    }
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

void PaginaWQ::closeEvent(QCloseEvent *evento)
{
    if (m_cierre)
        evento->accept();
    else
        evento->ignore();
}

void PaginaWQ::Grabar_Y_Salir()
{
    RelojArena reloj;
    pm_Recoger_Datos();
    if (g.Grabar_Proyecto(false, this))
        m_paginas.Terminar(this);
}

} // namespace wq04
