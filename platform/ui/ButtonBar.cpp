#include "platform/ui/ButtonBar.h"

#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

ButtonBar::ButtonBar(QWidget *parent) : QWidget(parent), m_caja(new QToolBox(this))
{
    setObjectName(QStringLiteral("Barra"));
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_caja);
}

int ButtonBar::anadirGrupo(const QString &titulo)
{
    auto *pagina = new QWidget;
    auto *l = new QVBoxLayout(pagina);
    l->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    l->addStretch();
    m_caja->addItem(pagina, titulo);
    m_botones.append(QList<QToolButton *>());
    return int(m_botones.size()) - 1;
}

int ButtonBar::anadirElemento(int grupo, const QString &titulo, const QIcon &imagen,
                              const QString &clave)
{
    if (grupo < 0 || grupo >= m_botones.size())
        return -1;
    auto *b = new QToolButton;
    b->setText(titulo);
    b->setIcon(imagen);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (!clave.isEmpty())
        b->setObjectName(clave);
    const int elemento = int(m_botones[grupo].size());
    connect(b, &QToolButton::clicked, this, [this, grupo, elemento] {
        emit elementoPulsado(grupo, elemento);
    });
    auto *l = static_cast<QVBoxLayout *>(m_caja->widget(grupo)->layout());
    l->insertWidget(l->count() - 1, b);
    m_botones[grupo] << b;
    return elemento;
}

int ButtonBar::grupos() const { return int(m_botones.size()); }

int ButtonBar::elementos(int grupo) const
{
    return grupo >= 0 && grupo < m_botones.size() ? int(m_botones[grupo].size()) : 0;
}

void ButtonBar::setTituloGrupo(int grupo, const QString &titulo)
{
    m_caja->setItemText(grupo, titulo);
}

QToolButton *ButtonBar::boton(int grupo, int elemento) const
{
    if (grupo < 0 || grupo >= m_botones.size() || elemento < 0
        || elemento >= m_botones[grupo].size())
        return nullptr;
    return m_botones[grupo][elemento];
}

void ButtonBar::setTituloElemento(int grupo, int elemento, const QString &titulo)
{
    if (QToolButton *b = boton(grupo, elemento))
        b->setText(titulo);
}

QString ButtonBar::tituloElemento(int grupo, int elemento) const
{
    QToolButton *b = boton(grupo, elemento);
    return b ? b->text() : QString();
}

void ButtonBar::setElementoActivo(int grupo, int elemento, bool activo)
{
    if (QToolButton *b = boton(grupo, elemento))
        b->setEnabled(activo);
}

void ButtonBar::setGrupoActual(int grupo) { m_caja->setCurrentIndex(grupo); }
int ButtonBar::grupoActual() const { return m_caja->currentIndex(); }
