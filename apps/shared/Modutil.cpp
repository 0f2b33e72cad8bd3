/*
 * Colours a grid by a true/false column in two ways: conditions paint the rows, while the
 * selection colours belong to the whole grid and are set again whenever the current row changes.
 */
#include "apps/shared/Modutil.h"
#include "platform/ui/GridEX.h"

namespace Modutil {

namespace {

const QColor kBlanco{255, 255, 255};
const QColor kVerde{0, 128, 64};
const QColor kRojo{216, 5, 27};

} // namespace

Estilo Colorea_Estilo(const QString &nombre)
{
    const QString n = nombre.toUpper();
    if (n == u"COMPLETADO")
        return {kBlanco, kVerde};
    if (n == u"NOCOMPLETADO")
        return {kBlanco, kRojo};
    // The selected-row styles are the row styles with background and text swapped.
    if (n == u"RESCOM")
        return {kVerde, kBlanco};
    if (n == u"RESNOCOM")
        return {kRojo, kBlanco};
    return {Qt::black, Qt::black};
}

void Define_Estilos_Grid(GridEX *grid, int col)
{
    grid->limpiarCondiciones();
    const Estilo completado = Colorea_Estilo(QStringLiteral("Completado"));
    const Estilo noCompletado = Colorea_Estilo(QStringLiteral("NoCompletado"));
    grid->anadirCondicion(col, true, completado.fondo, completado.texto);
    grid->anadirCondicion(col, false, noCompletado.fondo, noCompletado.texto);
    // One follower of the current row per grid, replaced when the styles are defined again.
    delete grid->findChild<QObject *>(QStringLiteral("EstiloFilaSeleccionada"), Qt::FindDirectChildrenOnly);
    // The grid owns this object, and it is the connection's context: deleting it also disconnects
    // the lambda, so a second call leaves no follower reading the old column.
    auto *seguidor = new QObject(grid);
    seguidor->setObjectName(QStringLiteral("EstiloFilaSeleccionada"));
    QObject::connect(grid, &GridEX::filaCambiada, seguidor, [grid, col](int fila) {
        if (fila > 0)
            Estilo_Fila_Seleccionada(grid, grid->valor(fila, col).toBool());
    });
    // The signal only reports later changes, so a row that is already current is coloured here.
    if (grid->filaActual() > 0)
        Estilo_Fila_Seleccionada(grid, grid->valor(col).toBool());
}

void Estilo_Fila_Seleccionada(GridEX *grid, bool validado)
{
    // The highlighted styles carry white text; the selected row keeps it on their background.
    const Estilo e = Colorea_Estilo(validado ? QStringLiteral("ResCom") : QStringLiteral("ResNoCom"));
    grid->setColoresSeleccion(e.fondo, e.texto);
}

} // namespace Modutil
