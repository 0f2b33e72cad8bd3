#pragma once
#include <QIcon>
#include <QWidget>

class QPushButton;
class QToolButton;
class QVBoxLayout;

// Side bar of groups, each a column of items with a picture and a caption. Only the current
// group shows its items, under its title; the titles of the other groups follow at the bottom.
// A click on an item reports its group and its index (both from 0). Captions that are wider than
// the bar break into lines between words, so they always show whole; nothing scrolls.
class ButtonBar : public QWidget {
    Q_OBJECT
public:
    explicit ButtonBar(QWidget *parent = nullptr);

    int anadirGrupo(const QString &titulo);
    // The item's button gets `clave` as objectName (when given) so tests and screens find it.
    int anadirElemento(int grupo, const QString &titulo, const QIcon &imagen = QIcon(),
                       const QString &clave = QString());
    int grupos() const;
    int elementos(int grupo) const;
    void setTituloGrupo(int grupo, const QString &titulo);
    QString tituloGrupo(int grupo) const;
    void setTituloElemento(int grupo, int elemento, const QString &titulo);
    QString tituloElemento(int grupo, int elemento) const;
    void setElementoActivo(int grupo, int elemento, bool activo);
    QToolButton *boton(int grupo, int elemento) const;
    void setGrupoActual(int grupo);
    int grupoActual() const { return m_actual; }

signals:
    void elementoPulsado(int grupo, int elemento);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Grupo {
        QString titulo;
        QPushButton *cabecera = nullptr;
        QWidget *pagina = nullptr;
        QStringList titulos;
        QList<QToolButton *> botones;
    };
    // Every caption broken into the lines the bar's width allows.
    void Partir_Titulos();
    // Each item drawn as under the pointer only where the pointer now stands: what an item's
    // click opened (a modal dialog) may have kept the item from hearing that the pointer left,
    // so an item it no longer stands on is told so by its leave events.
    void Marcar_Bajo_El_Raton();

    QVBoxLayout *m_capas;
    QList<Grupo> m_grupos;
    int m_actual = 0;
};
