#pragma once
#include <QColor>
#include <QFont>
#include <QStyledItemDelegate>

class GridModelo;

// How the list grid (GridEX.h) draws and edits a cell: the colours of the selected row, rows tall
// enough for accents and descenders, and the input limit of a column's in-place editor (on typing
// only: a cell's own text is never cut).
class GridDelegado : public QStyledItemDelegate {
public:
    GridDelegado(const GridModelo *modelo, QObject *parent);

    // Background of the selected row; the text keeps its colour when `texto` is not valid.
    void setColoresSeleccion(const QColor &fondo, const QColor &texto);

    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;

private:
    const GridModelo *m_modelo;
    QColor m_seleccionFondo;
    QColor m_seleccionTexto;
    mutable QFont m_letraMedida;
    mutable int m_altoMinimo = 0;
};
