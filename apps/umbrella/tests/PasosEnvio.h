#pragma once
// The user's steps in the submission dialog, for the tests of the package build and of the prints.
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"

#include <QTest>

// Chooses in the dialog's list, with the mouse and Ctrl as a user does, the rows of these (code,
// number) pairs, or every group row when `grupos` is set: the first with a click of its own, the
// others with Ctrl held. False when a pair has no row.
inline bool seleccionarSolicitudes(QWidget *dialogo, const QList<QPair<QString, QString>> &filas,
                                   bool grupos = false)
{
    const qxtest::Usuario u(dialogo);
    auto *grid = u.w<GridEX>(QStringLiteral("Grid"));
    int elegidas = 0;
    if (grupos) {
        for (int g = 1; g <= grid->model()->rowCount(); ++g)
            u.cabeceraDeGrupo(QStringLiteral("Grid"), g, g == 1 ? Qt::NoModifier : Qt::ControlModifier);
        return !QTest::currentTestFailed();
    }
    for (int f = 1; f <= grid->filas(); ++f) {
        if (filas.contains(qMakePair(grid->valor(f, 2).toString(), grid->valor(f, 5).toString()))) {
            u.celda(QStringLiteral("Grid"), f, 4, elegidas == 0 ? Qt::NoModifier : Qt::ControlModifier);
            ++elegidas;
        }
    }
    return !QTest::currentTestFailed() && elegidas == filas.size();
}

// Answers the medium dialog that the next click opens: 0 diskette, 1 send folder, -1 cancel.
inline void responderMedio(int opcion)
{
    qxtest::EnDialogo([opcion](QWidget *d) {
        QCOMPARE(d->objectName(), QStringLiteral("FrmTiEnv"));
        const qxtest::Usuario u(d);
        if (opcion >= 0)
            u.click(QStringLiteral("TipoGen(%1)").arg(opcion));
        u.click(opcion >= 0 ? QStringLiteral("Boton(0)") : QStringLiteral("Boton(1)"));
    });
}
