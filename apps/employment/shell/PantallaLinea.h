#pragma once
#include "apps/shared/AccionUsuario.h"

#include <QList>
#include <QWidget>
#include <functional>

class BarraQK2;
class GridEX;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zj04 {
struct ModVaCo;
class Pasos;

// A screen of a line: the line's title strip, the project label (number " - " name of the
// project in gtProyecto, bold dark blue), the step strip (title and subtitle), the screen's own controls, and its buttons along
// the bottom (the array Boton). Captions come from the numbered texts; the header is refreshed each
// time the screen shows.
class PantallaLinea : public QWidget {
    Q_OBJECT
public:
    PantallaLinea(ModVaCo &estado, const QString &nombre, const QString &paso, const QString &subtitulo);

    QPushButton *boton(int indice) const;
    // What the screen's button of that index does (screens whose buttons share one handler).
    virtual void Boton_Click(int) {}
    // What the screen shows that its record's rows give (its lists, the totals beside them, and
    // what it shows with them), read again each time the line brings it to show (Pasos), before it
    // shows: another copy of the program may have changed them meanwhile.
    virtual void Leer_Filas() {}

protected:
    // The button of index `indice`, with a caption and tip of text `texto`; placed at the left
    // (Anterior, Salir of the dialogs) or at the right, in the order they are added.
    QPushButton *Anadir_Boton(int indice, int texto, bool izquierda = false);
    // The buttons of a step, each click going to Boton_Click: `izquierda` (2, at the left:
    // Anterior or Grabar), Salir (1) and `derecha` (0: Siguiente or Validar).
    void Anadir_Pasos(int izquierda, int derecha);
    void showEvent(QShowEvent *event) override;
    // The step's title and subtitle.
    void Poner_Paso(const QString &paso, const QString &subtitulo);
    // Leaving an item: true when nothing changed, or when the user answers yes to question 191.
    bool Salir_Sin_Grabar(bool sinCambios);
    // The list of a screen's items, rows of the record of the line `pasos`, GridEX named `nombre`:
    // a double click opens the row as Modificar does. A list that could not be read is read again,
    // under the hourglass, by `cargar`: the screen's own loading (its columns, totals and buttons),
    // as it first read it, in one read with the check that the record is still its stored row
    // (Pasos::Lee_Junto_O_Cierra: else told once, and back to the project list).
    GridEX *Crear_Lista(QWidget *padre, const QString &nombre, Pasos &pasos, std::function<void()> cargar);
    // The list's current row opened to be changed as it is stored now (Pasos::Abre_Fila): the
    // list read again by its `cargar`, the row found in it by its key columns `clave`, and
    // `leerFila` reading in that same read what the row's dialog shows. Guardado: open it.
    AccionUsuario::Estado Abre_Fila(const QList<int> &clave, const std::function<bool()> &leerFila);
    // The buttons of a list's items under it, left to right Nuevo (5), Modificar (4) and Borrar
    // (3), in a row of their own; each click goes to `Boton_Lista(indice)`.
    QHBoxLayout *Anadir_Botones_Lista();
    // Modificar and Borrar only while the list has rows, Nuevo only while it was read, each with
    // its picture.
    void Habilita_Botones_Lista(const GridEX *lista);
    // A list's buttons, under the hourglass: 3 Borrar, 4 Modificar, 5 Nuevo; none of them beside
    // a list that could not be read.
    void Boton_Lista(int indice);
    virtual void Borrar() {}
    virtual void Modificar() {}
    virtual void Nuevo() {}
    // The buttons of an item dialog: Salir (1) at the left, Grabar (0) at the right.
    void Poner_Grabar_Salir();
    virtual void Grabar() {}
    virtual void Salir() {}

    ModVaCo &m_estado;
    BarraQK2 *m_linea;     // BarraQK22: the line
    QLabel *m_proyecto;    // LblProyecto
    BarraQK2 *m_paso;      // BarraQK21: the step
    QVBoxLayout *m_cuerpo; // the screen's own controls
    QHBoxLayout *m_botones;

private:
    int m_izquierda = 0; // buttons placed at the left
    GridEX *m_lista = nullptr;
    Pasos *m_pasos = nullptr; // the line whose record's rows the list shows
    std::function<void()> m_cargar; // the list's loading, with what the screen shows beside it
};

} // namespace zj04
