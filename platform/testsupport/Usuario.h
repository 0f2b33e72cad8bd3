#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>

namespace qxtest {

// A user's hands on a program's window: finds controls by name as the user sees them, types into
// boxes, clicks buttons and moves the focus on, each in its own turn of the event loop as a
// user's actions come.
class Usuario {
public:
    explicit Usuario(QWidget *ventana = nullptr) : m_ventana(ventana) {}
    void setVentana(QWidget *ventana) { m_ventana = ventana; }
    QWidget *ventana() const { return m_ventana; }

    // The control of that name on the window the user sees: a visible one first, then any.
    template <typename T = QWidget>
    T *w(const QString &nombre) const
    {
        const QList<T *> todos = m_ventana->findChildren<T *>(nombre);
        for (T *x : todos) {
            if (x->window() == m_ventana && Visible(x))
                return x;
        }
        return todos.isEmpty() ? nullptr : todos.first();
    }
    // False when a hidden child window of the main window holds the control.
    static bool Visible(QWidget *x);

    // Clicks an enabled, visible button.
    void click(const QString &nombre) const;
    // Types into a box: focus, select all, type (the box's key filter applies); an empty text
    // clears it.
    void escribir(const QString &nombre, const QString &texto) const;
    QString texto(const QString &nombre) const;
    // The window active again (a modal dialog may have taken it), as the user's next click would
    // make it.
    void activar() const;
    // Moves the focus to another control, so the box that had it is left.
    void enfocar(const QString &nombre) const;

private:
    QWidget *m_ventana;
};

// Runs the user's steps on the modal dialog that the next action opens, as soon as it shows; the
// test fails when none opens within about three seconds. A dialog the steps leave open is
// cancelled, so no test waits for ever.
void EnDialogo(std::function<void(QWidget *)> pasos);

} // namespace qxtest
