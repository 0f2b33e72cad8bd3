#pragma once
#include "apps/shared/AccionUsuario.h"
#include <QList>
#include <QObject>
#include <QPair>
#include <QVariant>

#include <functional>

class GridEX;
class PaginaDatos;
class QGroupBox;
class QPushButton;
class QWidget;

// The editor of one list of the general-data screen (representatives, activities, de-minimis
// aid): the buttons new (0), change (1) and delete (2) beside the list, and a frame over the list
// and its buttons in which one row is typed, with accept (3) and cancel (4). An accepted row is
// written at once through the list, and a deleted one leaves its table after a question, each as
// one user action made only while the current entity is stored, the very row opened, in which the
// entity's completeness flag is judged again from its rows as stored
// (clsDG::Revisar_Datos_Correctos). A change opens the row as it is stored now (the list read
// again, RegistroAbierto::Abre_Fila), and a row is changed or deleted only while it is the row the
// list showed (its identity, GridEX::filaLeida): one another copy deleted, perhaps storing another
// under its key since, is told by the common notice of what was not done (nothing opened, nothing
// stored, nothing deleted) and the list is read again, a refused change's frame keeping what was
// typed and the row it was opened for, so that every later accept is refused the same way. The
// entity is the program's one open record (ModVaCo::gcRegistro): one another copy deleted, perhaps
// storing another under its key since, is told once and the rows stored under its key are never
// read as the current entity's: a row refused so leaves the frame with what was typed over an
// empty list; a delete refused so, a list read again or a row opened takes the screen back to the
// entity list. A write or delete that fails otherwise leaves the list read again, as the table
// holds it. While the frame is open, the page's controls given and the screen's navigation are
// disabled. Until the list is read, nothing is begun, changed or deleted from it: its buttons are
// off.
class EditorFilas : public QObject {
    Q_OBJECT
public:
    struct Diseno {
        QString botones;     // the buttons' name: "BotRepr" gives BotRepr(0) .. BotRepr(4)
        int arriba;          // top of the list's buttons (twips), beside the list's top
        int ancho;           // their width
        int titulo, texto;   // the delete question
    };
    struct Acciones {
        // Fills the frame's boxes for a new row (true) or from the list's current row.
        std::function<void(bool nueva)> preparar;
        // Checks the frame's boxes and writes the row; false keeps the frame open.
        std::function<bool()> aceptar;
        // The box that gets the focus when the frame opens.
        QWidget *primero = nullptr;
    };

    // Builds the list's buttons and the frame, hidden, at `sitio` (pixels) over the list.
    EditorFilas(PaginaDatos *pagina, GridEX *grid, const Diseno &diseno, const QString &marco, QRect sitio);

    // The frame, to be filled by the page; then its accept and cancel buttons at `fila` (twips).
    QGroupBox *marco() const { return m_marco; }
    void Terminar_Marco(int fila, const Acciones &acciones);
    void setBloqueados(const QList<QWidget *> &controles) { m_bloqueados = controles; }
    // The page's loading of the list, with what the page shows from it: a list that could not be
    // read is read again by it (a click on the list, Enter), and before a row is written through it.
    void setCarga(std::function<void()> cargar);

    // A button's action: 0 new, 1 change, 2 delete, 3 accept, 4 cancel.
    void Pulsar(int indice);
    void Carga_Textos();
    // True when the frame was opened for a new row.
    bool nueva() const { return m_nueva; }

    // Writes the cells into the row the frame was opened for (a new one when it was opened for one)
    // through the list, read first when it could not be read, and then `ademas` (what else the
    // row's store writes), in the same user action. A refused or failed write leaves the list as
    // the table holds it and answers false.
    bool Escribir_Fila(const QList<QPair<int, QVariant>> &celdas, const std::function<bool()> &ademas = {});

    // True while the editor writes through the list or fills its own boxes, so that the list's
    // row changes are not copied into the editor meanwhile.
    bool escribiendo() const { return m_escribiendo; }
    void setEscribiendo(bool escribiendo) { m_escribiendo = escribiendo; }

private:
    QPushButton *Boton(int indice, QWidget *padre, int x, int y, int ancho);
    void Mostrar(bool abierto);
    // `escribir` and then the entity's completeness judged again, as one user action under the
    // current entity and, with `fila`, under that row of it as the list read it (none for a row being
    // added); true when it was kept. A row or entity gone is told by the notice of `aviso`.
    bool En_La_Entidad(const std::optional<db::Parent> &fila, const std::function<bool()> &escribir,
                       AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Grabar);
    // MODIFICAR's opening of the list's current row, as it is stored now (Abre_Fila): true, the
    // list read again standing on it, when it is still the row the list read, and the frame is
    // opened for it; one another copy deleted, perhaps storing another under its key since, is told
    // by the open notice over the list read again, or, gone with the entity, the screen goes back to
    // the entity list; one that could not be read opens nothing (false).
    bool Abrir_Fila();
    // The row of the list that is the row the frame was opened for (its key and identity); 0 when
    // none is.
    int Fila_Abierta() const;
    void Borrar_Fila();
    // The list as the table holds it, by the page's loading, with what the page shows from it, and
    // the entity's flag as stored: what the entity's checks read in one read with them.
    void Leer();
    // Leer in one read with the entity's check; false, nothing read, when another copy deleted the
    // entity (told once, and the screen left for the entity list).
    bool Releer();

    PaginaDatos *m_pagina;
    GridEX *m_grid;
    Diseno m_diseno;
    QGroupBox *m_marco;
    QPushButton *m_botones[5] = {};
    Acciones m_acciones;
    std::function<void()> m_cargar;
    std::function<bool()> m_ademas;
    QList<QWidget *> m_bloqueados;
    // The row a change was opened for, as the list read it (key and identity), while the frame is
    // open for it: every Aceptar writes under that row, or is refused.
    std::optional<db::Parent> m_filaAbierta;
    bool m_nueva = false;
    bool m_escribiendo = false;
};
