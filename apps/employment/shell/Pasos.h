#pragma once
#include "apps/employment/shell/Validacion.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class MDISoZJ;

namespace zj04 {
struct ModVaCo;

// The screens of one line's record, by name, in the main window: each made the first time it is
// asked for (Nueva) and kept, hidden while another shows, until the line closes them. They are the
// screens the line's validation leads the user through.
class Pasos : public QObject, public PantallasLinea {
    Q_OBJECT
public:
    ModVaCo &estado() const { return m_estado; }
    MDISoZJ &ventana() const { return m_ventana; }

    // A screen, made and shown the first time it is asked for, brought forward otherwise; its
    // control `foco` gets the focus, and `desde` (the screen left) is hidden.
    QWidget *Ir(const QString &nombre, const QString &foco = {}, QWidget *desde = nullptr);

    // The screen `desde` closes and `nombre` takes its place, made anew (a list and the item
    // dialog it opens replace each other).
    QWidget *Cambiar(QWidget *desde, const QString &nombre, const QString &foco = {});

    // The user leaves the line's record: every screen of the line closes and the project list
    // shows.
    void Salir();
    // The leave action of the line's screens: nothing changed since the record was read or last
    // stored, or the user's yes to the question `pregunta` under title 277, leaves.
    bool Salir_Si_Acepta(QWidget *desde, int pregunta = 191);

    QWidget *Pantalla(const QString &nombre) override;
    void Mostrar(QWidget *pantalla) override;
    void Ocultar(QWidget *pantalla) override;

protected:
    Pasos(ModVaCo &estado, MDISoZJ &ventana, const QString &nombre);
    // The screen of a name, new; null for a name the line does not have.
    virtual QWidget *Nueva(const QString &nombre) = 0;
    // The line's record equals its copy as read or last stored.
    virtual bool Sin_Cambios() const = 0;
    // Every screen of the line closes.
    void Cerrar_Todo();
    // A screen closed by the line itself is no longer one of its screens.
    void Olvidar(QWidget *pantalla);

    ModVaCo &m_estado;
    MDISoZJ &m_ventana;

private:
    QWidget *Crear(const QString &nombre);

    QHash<QString, QPointer<QWidget>> m_pasos;
};

} // namespace zj04
