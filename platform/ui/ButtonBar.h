#pragma once
#include <QIcon>
#include <QWidget>

class QToolBox;
class QToolButton;

// Side bar of groups, each a column of items with a picture and a caption. Only the current
// group shows its items; a click on an item reports its group and its index (both from 0).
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
    void setTituloElemento(int grupo, int elemento, const QString &titulo);
    QString tituloElemento(int grupo, int elemento) const;
    void setElementoActivo(int grupo, int elemento, bool activo);
    QToolButton *boton(int grupo, int elemento) const;
    void setGrupoActual(int grupo);
    int grupoActual() const;

signals:
    void elementoPulsado(int grupo, int elemento);

private:
    QToolBox *m_caja;
    QList<QList<QToolButton *>> m_botones;
};
