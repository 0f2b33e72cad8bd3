#pragma once
#include "apps/employment/shell/Validacion.h"
#include "apps/shared/AccionUsuario.h"
#include "platform/db/KeyedRows.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class GridEX;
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
    // control `foco` gets the focus, and `desde` (the screen left) is hidden. A screen that shows
    // the record's rows (Lee_Filas) reads them first (PantallaLinea::Leer_Filas), in one read with
    // the check that the record is still stored, and shows once that read is over: nothing it
    // does as it is made and shown (a notice, the focus leaving a box) falls inside the read,
    // where it would make another copy's store wait on the user. Null when it is not shown (its
    // record gone, or its figures not read: Sin_Lista).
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

    // Asked before the rows of the line's record are read again (a list of them, the totals they
    // give: `aviso` Leer) or one of them is opened (Abrir), over the line's Registro()
    // (RegistroAbierto::Sigue): true while the record is still the row its screens read or stored,
    // or was never stored, and, where it could not be read, for a read again only. One another copy
    // of the program deleted meanwhile, perhaps storing another under its number, is told once
    // (the common notice of `aviso`: not again when a write refused for it told it already) and
    // answers false, and the line's screens go back to the project list (the program's way back,
    // MDISoZJ: Registro_Borrado) instead of showing another record's rows as its own.
    bool Sigue_O_Cierra(QWidget *desde, AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer);
    // The same check with the record's rows `leer` reads (a list and the totals beside it, or what
    // a screen about to show shows of them), all in one read of the file (RegistroAbierto::
    // Lee_Junto): another copy's store of the record or its rows never falls between the check, a
    // list and its totals. A record found gone is told as Sigue_O_Cierra tells it once the read is
    // over (no lock is held while the user reads), nothing of it is read, and the answer is false.
    bool Lee_Junto_O_Cierra(QWidget *desde, const std::function<void()> &leer);
    // A row of the line's record, the current row of `grid`, opened from the screen `desde` to be
    // changed as it is stored now (RegistroAbierto::Abre_Fila): in one read with the record's
    // check, `leer` (the screen's own reading of the list and what it shows beside it) reads the
    // list again, the row is found in it by its key columns `clave` and its identity and made
    // current, and `leerFila` reads what the row's dialog shows. Guardado: the dialog opens, filled
    // from that read. Borrado: the row gone (told, the list read again) or the record (told once,
    // and back to the project list). Sin_Leer: nothing opens, nothing more is told.
    AccionUsuario::Estado Abre_Fila(QWidget *desde, GridEX &grid, const QList<int> &clave,
                                    const std::function<void()> &leer, const std::function<bool()> &leerFila = {});
    // The same check for a screen that stays, what it shows and what was typed kept, as after a
    // store refused: asked by a store before it reads the rows its rules judge. Told as a store
    // refused, every time the user stores (a screen that stays after a refusal refuses each later
    // store the same way until it is left).
    bool Registro_Guardado();
    // The line's record found deleted by another copy of the program (told): the screen `desde`
    // (one of the line's or an item's list or dialog in its place; none: the main window asked)
    // and every screen of the line close, and the project list shows, read anew.
    void Registro_Borrado(QWidget *desde);

    QWidget *Pantalla(const QString &nombre) override;
    void Mostrar(QWidget *pantalla) override;
    void Ocultar(QWidget *pantalla) override;

protected:
    Pasos(ModVaCo &estado, MDISoZJ &ventana, const QString &nombre);
    // The screen of a name, new; null for a name the line does not have.
    virtual QWidget *Nueva(const QString &nombre) = 0;
    // The line's record equals its copy as read or last stored.
    virtual bool Sin_Cambios() const = 0;
    // The line's record as its screens read or stored it, the row its rows belong to; none while
    // it was never stored (it has no rows).
    virtual std::optional<db::Parent> Registro() const { return std::nullopt; }
    // Whether the screen of that name shows the record's rows: Ir reads them (Leer_Filas) with the
    // record's check before it shows it.
    virtual bool Lee_Filas(const QString &) const { return false; }
    // Whether the screen of that name (one Lee_Filas names) shows figures its rows give with no
    // list of them, which would say that they could not be read: Ir does not show it once its
    // reads were given up (another program holds the file, the user did not wait), and the user
    // stays where they were.
    virtual bool Sin_Lista(const QString &) const { return false; }
    // Every screen of the line closes.
    void Cerrar_Todo();
    // A screen closed by the line itself is no longer one of its screens.
    void Olvidar(QWidget *pantalla);

    ModVaCo &m_estado;
    MDISoZJ &m_ventana;

private:
    // A screen made (Nueva) shown for the first time, one of the line's screens from then on.
    QWidget *Crear(const QString &nombre, QWidget *w);
    // What the screen `w` of that name shows of the record's rows, read before it shows (as one
    // read of the file: the caller's).
    void Leer(const QString &nombre, QWidget *w) const;
    // The message boxes of a check go over the screen that asked, or the main window.
    QWidget *Propietario(QWidget *desde) const;

    QHash<QString, QPointer<QWidget>> m_pasos;
};

} // namespace zj04
