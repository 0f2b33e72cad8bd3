#pragma once
#include "platform/testsupport/Presentacion.h"

#include <QHash>
#include <QList>
#include <QStringList>

class QWidget;

namespace qxtest {

// A window's tab order as a person meets it, pressing Tab with the user's hands from the control
// that has the focus when the window opens.
//
// Boxes are the controls that take what the user types or chooses (boxes that are not read-only,
// drop-down lists, spin boxes, tick boxes and options, lists); a stop where typing goes nowhere is
// a button or a read-only box. The window's order is sound when:
// - it opens with the focus in the box that reads first (rows left to right, top to bottom, a
//   frame read as a whole);
// - Tab goes through the boxes as they read on screen, from that one round to it again;
// - Tab never stops where typing goes nowhere between two boxes one types into (a row's button
//   after a tick or a list is a choice of its own, and the buttons after the last box are the
//   screen's way on).
// A form whose own order is given (its boxes, buttons included where they belong to it, as object
// names in order, the first one where it opens) is checked against that order instead.
class OrdenTab {
public:
    // The controls Tab stops on, from the one that has the focus, until the focus comes back to it
    // or leaves the window; a control that Tab does not leave (a check refusing to let its box
    // go) ends the list twice over, and a null ends it when Tab goes round without the first.
    static QList<QWidget *> Paradas(QWidget *ventana, int maximo = 200);
    // The faults of the shown window's order, each a line naming the controls.
    // `abierta`: the window has just opened (false: it stood there already, a tab or a page of it
    // chosen, so the focus is where the user left it and only the order counts).
    static QStringList Fallos(QWidget *ventana, const QStringList &propio = {}, bool abierta = true);

    // Forms with an order of their own: the screen's name (as given to mirar) and the order.
    explicit OrdenTab(QHash<QString, QStringList> propios = {}) : m_propios(std::move(propios)) {}
    // Looks at a shown window (the faults headed by the screen's name) and counts it as seen;
    // mirarModal then leaves the modal dialog as Revision::mirarModal does.
    void mirar(QWidget *ventana, const QString &pantalla, bool abierta = true);
    void mirarModal(QWidget *dialogo, const QString &pantalla, const QString &cancelar = {}, bool abierta = true);
    // The forms of the sources never looked at (Revision::sinMirar).
    QStringList sinMirar(const QStringList &carpetas, const QStringList &ademas = {}) const
    {
        return m_revision.sinMirar(carpetas, ademas);
    }
    const QStringList &fallos() const { return m_fallos; }
    // The forms looked at against an order of their own, and those given one never looked at.
    QStringList propiosVistos() const { return m_propiosVistos; }
    QStringList propiosSinMirar() const;
    // Every fault as a warning; answers the line a failed check shows.
    QString informe() const;

private:
    void revisar(QWidget *ventana, const QString &pantalla, bool abierta);

    QHash<QString, QStringList> m_propios;
    QStringList m_propiosVistos;
    QStringList m_fallos;
    Revision m_revision;
};

} // namespace qxtest
