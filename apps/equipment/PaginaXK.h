#pragma once
#include "apps/equipment/MDISoXK.h"
#include "apps/equipment/Validacion.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <optional>

class BarraQK2;
class GridEX;
class QLabel;
class QLineEdit;
class QToolButton;

namespace xk04 {

struct ModVarCon;

// A page of a project's path: its place in the path on the title strip, the project's kind, and
// the page buttons by index: 0 "Salir sin Grabar", 1 "Siguiente", 2 "Anterior", 3 "Grabar y
// Salir", and on the last page 4 "Validar, Grabar y Salir". A page shows the project as the
// program holds it each time it opens, and gives what was typed back to it when left forward or
// back. A page may hold lists of detail rows, each with its buttons "Nuevo", "Modificar" and
// "Borrar".
class PaginaXK : public QWidget {
    Q_OBJECT
public:
    enum Boton { SalirSinGrabar = 0, Siguiente = 1, Anterior = 2, GrabarYSalir = 3, Validar = 4 };

    // Closes the page without storing, and without any check of the box being typed in.
    void Cerrar();

protected:
    // lugar: "1 / 5" ...; tipo: text of the project's kind (4 equipment, 5 management costs).
    PaginaXK(MDISoXK &mdi, const QString &nombre, const QString &lugar, int tipo);

    // The page buttons, each at its usual place.
    void Anadir_Botones(std::initializer_list<int> indices);
    // A list of the project's rows of `tabla`, each named by its number or code (`clave`, the
    // list's column 9), with its buttons "Nuevo", "Modificar" and "Borrar" at indices primero,
    // primero + 1 and primero + 2, in a row from `sitio` (or a column). `cargar` reads the list as
    // the page first does (and again at a click on it or Enter, while it could not be read);
    // `abrir` opens the row dialog for a new row or the current one, this only while it is still
    // the row the list shows (Abre_La_Listada); `borrar` deletes the current row once the user
    // said yes twice.
    void Anadir_Lista(GridEX *grid, const QString &tabla, const QString &clave, int primero, QPoint sitio,
                      bool columna, std::function<void()> cargar, std::function<void(bool nueva)> abrir,
                      std::function<void()> borrar);
    // Each list's buttons only while it was read; "Modificar" and "Borrar" while it has rows.
    void Estado_Listas();
    // After one of the page's dialogs or deletions, while the project is still stored (otherwise
    // the project list): the list of `grid` read again and, on a page that shows the project's
    // totals, those totals with it in one read (Muestra_Totales_Guardados), so the figures beside
    // the list are those of its rows; then the row whose number or code (column 9) is `clave` is
    // current, or the last row when none is.
    void Relee_Lista(GridEX *grid, const QVariant &clave = {});

    virtual void Boton_Click(int indice);
    // Page into the project record.
    virtual void pm_Recoge_Datos() {}
    // The validation of the last page of a path on the project as it is about to be stored: its
    // first failure, or none.
    virtual std::optional<Validacion::Fallo> fmb_Valida_Proyecto(const T_clsXK &) { return std::nullopt; }
    // The project's totals as the working record holds them, on a page that shows any.
    virtual void Muestra_Totales() {}
    // The stored totals of the project read again and shown: when the page opens, after one of its
    // dialogs or deletions, after a store that stored nothing, and once a list of the page that
    // could not be read is read. Totals that could not be read, or beside a list of the page that
    // could not be read, are not shown: their boxes stay empty; after a store that stored nothing
    // (`SinLeer::Como_Estaban`), totals that cannot be read (the user chose not to wait for the
    // file) leave the boxes as they stood, with the list they were read with. A project never
    // stored shows the totals its working record holds.
    enum class SinLeer { Vacias, Como_Estaban };
    void Muestra_Totales_Guardados(SinLeer sinLeer = SinLeer::Vacias);
    // The boxes of the totals the page shows, emptied while they are not known.
    void setCajasTotales(QList<QLineEdit *> cajas) { m_cajasTotales = std::move(cajas); }
    // The neighbouring pages; Proyectos where there is none.
    virtual MDISoXK::Pantalla anterior() const { return MDISoXK::Pantalla::Proyectos; }
    virtual MDISoXK::Pantalla siguiente() const { return MDISoXK::Pantalla::Proyectos; }

    // The control that has the focus when the page opens.
    void setPrimerCampo(QWidget *campo) { m_primerCampo = campo; }
    void showEvent(QShowEvent *event) override;

    // Closes the page and opens another; answers it.
    QWidget *Ir_A(MDISoXK::Pantalla pantalla);
    // Asked before the page reads the project's rows again (after one of its dialogs or deletions,
    // or a list read again): true while the project is still stored; otherwise, another copy having
    // deleted it (told once), the page goes back to the project list.
    bool Sigue_El_Proyecto();
    // Collects the page and stores the project, as validated only when `validado` and the
    // validation passes on the project with its totals as its rows give them, in the store's own
    // user action; once stored, goes back to the list. A store that fails, or a validation that
    // does not pass (its failure offered for correction), keeps the page with what was typed and
    // shows the totals as stored.
    bool Grabar_Y_Salir(bool validado);

    MDISoXK &m_mdi;
    ModVarCon &m_var;
    BarraQK2 *m_barra;
    QLabel *m_lblProyecto;

private:
    struct Lista {
        GridEX *grid;
        QString tabla;
        QString clave;
        int primero;
        std::function<void()> cargar;
        std::function<void(bool)> abrir;
        std::function<void()> borrar;
        QToolButton *botones[3];
    };
    // Whether the current row of the list, about to be opened in its dialog, is still the row the
    // list shows, under the project still stored: a row another copy of the program deleted, or
    // deleted and stored again under its number or code since, is told (the common notice of an
    // open refused) and the list is read again, with the totals beside it; a project it deleted,
    // told once, leaves for the project list. A row only changed in place is the same row. While
    // another program holds the file and the user chose not to wait, nothing opens either.
    bool Abre_La_Listada(const Lista &l);
    // The failure's notice and the offer to put it right now, with the page and field concerned.
    void Ofrecer_Correccion(const Validacion::Fallo &fallo);

    // The list of `grid` read again with the totals beside it, under the project still stored, as
    // one read (ModVarCon::Lee_Junto); false, the project another copy deleted told once, when the
    // page went back to the project list.
    bool Lee_Lista(GridEX *grid);
    // Whether every list of the page was read.
    bool Listas_Leidas() const;
    void Borra_Totales();

    QList<Lista> m_listas;
    QList<QLineEdit *> m_cajasTotales;
    QWidget *m_primerCampo = nullptr;
    bool m_mostrandose = false;
};

} // namespace xk04
