#include "platform/ui/BarraQK2.h"

#include <QHBoxLayout>
#include <QLabel>

BarraQK2::BarraQK2(QWidget *parent)
    : QWidget(parent), m_titulo(new QLabel(this)), m_subtitulo(new QLabel(this))
{
    setObjectName(QStringLiteral("BarraQK2"));
    m_titulo->setObjectName(QStringLiteral("Titulo"));
    m_subtitulo->setObjectName(QStringLiteral("Subtitulo"));
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(8, 3, 8, 3);
    l->addWidget(m_titulo);
    l->addSpacing(12);
    l->addWidget(m_subtitulo, 1);
    QFont f = m_titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    m_titulo->setFont(f);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setEstilo(Estilo::Azul);
}

QString BarraQK2::Titulo() const { return m_titulo->text(); }
void BarraQK2::setTitulo(const QString &t) { m_titulo->setText(t); }
QString BarraQK2::Subtitulo() const { return m_subtitulo->text(); }
void BarraQK2::setSubtitulo(const QString &t) { m_subtitulo->setText(t); }

void BarraQK2::setTituloNegrita(bool negrita)
{
    QFont f = m_titulo->font();
    f.setBold(negrita);
    m_titulo->setFont(f);
}

void BarraQK2::setEstilo(Estilo e)
{
    m_estilo = e;
    QColor fondo, texto;
    switch (e) {
    case Estilo::Azul: fondo = QColor(0, 0, 128); texto = Qt::white; break;
    case Estilo::Claro: fondo = QColor(214, 226, 244); texto = QColor(0, 0, 128); break;
    case Estilo::Gris: fondo = QColor(212, 208, 200); texto = Qt::black; break;
    }
    QPalette p = palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, texto);
    setPalette(p);
}

void BarraQK2::Ajustar_Ancho()
{
    if (QWidget *p = parentWidget())
        resize(p->width() - x(), height());
}
