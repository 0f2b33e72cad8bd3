#pragma once
// The user's steps in the submission dialog, for the tests of the package build and of the prints.
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

// Selects in the dialog's list, with Ctrl and the mouse as a user does, the rows of these (code,
// number) pairs, or every group row when `grupos` is set. False when a pair has no row.
inline bool seleccionarSolicitudes(QWidget *dialogo, const QList<QPair<QString, QString>> &filas,
                                   bool grupos = false)
{
    auto *grid = dialogo->findChild<GridEX *>(QStringLiteral("Grid"));
    QList<QModelIndex> indices;
    if (grupos) {
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            indices << grid->model()->index(r, 0);
    } else {
        for (int f = 1; f <= grid->filas(); ++f) {
            if (filas.contains(qMakePair(grid->valor(f, 2).toString(), grid->valor(f, 5).toString()))) {
                grid->setFilaActual(f);
                indices << grid->currentIndex().siblingAtColumn(3);
            }
        }
    }
    grid->clearSelection();
    for (const QModelIndex &i : std::as_const(indices)) {
        grid->scrollTo(i);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, grid->visualRect(i).center());
    }
    return grupos || indices.size() == filas.size();
}

// Answers the medium dialog that the next click opens: 0 diskette, 1 send folder, -1 cancel.
inline void responderMedio(int opcion)
{
    QTimer::singleShot(0, [opcion] {
        QWidget *d = QApplication::activeModalWidget();
        QVERIFY(d);
        QCOMPARE(d->objectName(), QStringLiteral("FrmTiEnv"));
        if (opcion >= 0)
            d->findChild<QRadioButton *>(QStringLiteral("TipoGen(%1)").arg(opcion))->click();
        const QString boton = opcion >= 0 ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(1)");
        QTest::mouseClick(d->findChild<QPushButton *>(boton), Qt::LeftButton);
    });
}
