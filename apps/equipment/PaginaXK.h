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

    // Whether the page shows anything of the project's stored rows: a list of them, or the totals
    // they give.
    bool Muestra_Guardado() const { return !m_listas.isEmpty() || !m_cajasTotales.isEmpty(); }
    // What the page shows of the project's stored rows read: its lists (only that of `grid`, when
    // given) and then the totals beside them (Muestra_Totales_Guardados). Made only inside one read
    // with the project's check (RegistroAbierto::Lee_Junto), and nothing else is. False where the
    // page is not to be shown so: totals with no list beside them to say they could not be read
    // (5/5), which were not read or whose file the user chose not to wait for.
    bool Lee_Guardado(GridEX *grid = nullptr);

protected:
    // lugar: "1 / 5" ...; tipo: text of the project's kind (4 equipment, 5 management costs).
    PaginaXK(MDISoXK &mdi, const QString &nombre, const QString &lugar, int tipo);

    // The page buttons, each at its usual place.
    void Anadir_Botones(std::initializer_list<int> indices);
    // A list of the project's rows, each named by its number or code (the list's column 9), with its
    // buttons "Nuevo", "Modificar" and "Borrar" at indices primero, primero + 1 and primero + 2, in a
    // row from `sitio` (or a column). `cargar` reads the list (as the page opens, and again at a
    // click on it or Enter while it could not be read); `abrir` opens the row dialog for a new row or
    // for the current one, this once it was found stored as it is now (Modificar); `leerFila`, when
    // given, reads in that same read what the dialog shows of the row beyond the list, false when it
    // could not be read (told); `borrar` deletes the current row once the user said yes twice.
    void Anadir_Lista(GridEX *grid, int primero, QPoint sitio, bool columna, std::function<void()> cargar,
                      std::function<void(bool nueva)> abrir, std::function<void()> borrar,
                      std::function<bool()> leerFila = {});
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
    // stored shows the totals its working record holds. True when they were read.
    enum class SinLeer { Vacias, Como_Estaban };
    bool Muestra_Totales_Guardados(SinLeer sinLeer = SinLeer::Vacias);
    // The boxes of the totals the page shows, emptied while they are not known.
    void setCajasTotales(QList<QLineEdit *> cajas) { m_cajasTotales = std::move(cajas); }
    // The neighbouring pages; Proyectos where there is none.
    virtual MDISoXK::Pantalla anterior() const { return MDISoXK::Pantalla::Proyectos; }
    virtual MDISoXK::Pantalla siguiente() const { return MDISoXK::Pantalla::Proyectos; }

    // The control that has the focus when the page opens.
    void setPrimerCampo(QWidget *campo) { m_primerCampo = campo; }
    void showEvent(QShowEvent *event) override;
    // Each time the page shows again as the main window is restored, with what was typed in it
    // kept: what it shows of the stored rows, which another copy may have changed meanwhile.
    virtual void Reaparecer() {}

    // Opens another screen in place of the page (MDISoXK::Mostrar), the page staying until that
    // one was read; answers it, or null where the user stays on the page.
    QWidget *Ir_A(MDISoXK::Pantalla pantalla);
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
        int primero;
        std::function<void()> cargar;
        std::function<void(bool)> abrir;
        std::function<void()> borrar;
        std::function<bool()> leerFila;
        QToolButton *botones[3];
    };
    // Modificar: the current row of the list opened in its dialog as it is stored now
    // (RegistroAbierto::Abre_Fila: the list and the totals beside it read again in one read with
    // the project's check, and the row found in it by its number or code and identity). A row
    // another copy deleted, or deleted and stored again under its number or code since, is told as
    // an open refused over the list read again; a project it deleted, told once, leaves for the
    // project list; while the file cannot be read (another program holds it and the user chose not
    // to wait), nothing opens.
    void Modificar(const Lista &l);
    // The failure's notice and the offer to put it right now, with the page and field concerned.
    void Ofrecer_Correccion(const Validacion::Fallo &fallo);

    // The list of `grid` read again with the totals beside it, under the project still stored, as
    // one read (Lee_Guardado inside RegistroAbierto::Lee_Junto); false, the project another copy
    // deleted told once, when the page went back to the project list.
    bool Lee_Lista(GridEX *grid);
    // The row of `grid` whose number or code (column 9) is `clave` made current, or the last row
    // when none is.
    static void Situar(GridEX *grid, const QVariant &clave);
    // Whether every list of the page was read.
    bool Listas_Leidas() const;
    void Borra_Totales();

    QList<Lista> m_listas;
    QList<QLineEdit *> m_cajasTotales;
    QWidget *m_primerCampo = nullptr;
    bool m_mostrandose = false;
};

} // namespace xk04
