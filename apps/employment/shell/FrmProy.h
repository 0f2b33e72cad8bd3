#pragma once
#include "apps/employment/shell/Lineas.h"
#include "apps/shared/AccionUsuario.h"
#include "platform/db/KeyedRows.h"

#include <QWidget>
#include <optional>

class BarraQK2;
class ButtonBar;
class GridEX;
class MDISoZJ;
class QLabel;
class QPushButton;
struct T_clsContrato80;
struct T_clsIL;

namespace zj04 {
struct ModVaCo;

// The line chooser and project list: a bar of the programme's four lines and the list of the
// chosen line, from which the user creates, opens, deletes and prints. It is rebuilt from the
// program state each time a line's screen shows it again: same line, and the row last opened or
// stored selected.
class FrmProy : public QWidget {
    Q_OBJECT
public:
    FrmProy(ModVaCo &estado, MDISoZJ &ventana);

    // Chooser items 1 (line 80), 2 (social economy), 3 (insertion, contracting), 4 (insertion).
    void Elegir_Linea(int item);
    // Buttons: 0 Nuevo, 1 Modificar, 2 Borrar, 3 Imprimir Borrador, 4 Pantalla Principal.
    void Boton_Click(int indice);
    // Binds the list to a kind ("ILI", "ILC", "80"), then applies the enabling rule.
    void Carga_Grid(const QString &tipo);
    void Habilita_Boton(int indice, bool habilitado);
    void Carga_Textos();

    GridEX *grid() const { return m_grid; }
    // No line chosen: the chooser alone (a line whose record could not be read, or the line-80
    // application another copy deleted).
    void Sin_Linea();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Mostrar_Lista(bool visible);
    // The stability application as stored into the state; false when it could not be read (told):
    // the chooser then stays alone.
    bool Leer_Proyecto80();
    // Whether the stability application the state holds is still the row read as the line was
    // chosen (or was never stored), asked before its contracts are listed again (`aviso` Leer) or
    // it is printed (Imprimir); one another copy deleted is told (once, by the notice of `aviso`),
    // and the chooser then stays alone (the program's way back, MDISoZJ). One that cannot be read
    // is as RegistroAbierto::Sigue_Tras says.
    bool Solicitud_Guardada(AccionUsuario::Aviso aviso = AccionUsuario::Aviso::Leer);
    // The stability application as its contracts' record: none while it was never stored.
    std::optional<db::Parent> Solicitud() const;
    void Poner_Titulo(int texto);
    void Habilitar();
    std::optional<qint32> idActual() const;
    const Lineas::Abrir &Pantalla_Proyecto() const;

    void Nuevo();
    void Modificar();
    void Borrar();
    // Prints the draft of the current row's project (line 80: of the application) while it is the
    // record the list read.
    void Imprimir();
    // The insertion project of the current row as the list read it, with its row's identity.
    T_clsIL Proyecto_Listado(qint32 id) const;
    // The line-80 contract of the current row as the list read it (its key and its row's identity).
    T_clsContrato80 Contrato_Listado(qint32 id) const;
    void Abrir(const Lineas::Abrir &pantalla);

    ModVaCo &m_estado;
    MDISoZJ &m_ventana;
    ButtonBar *m_barra;
    BarraQK2 *m_titulo;  // BarraQK22: the line's title
    BarraQK2 *m_lista;   // BarraQK21: the list's caption
    GridEX *m_grid;
    QPushButton *m_boton[5];
    QLabel *m_fondo;
    QString m_tipo; // kind of the list shown
    int m_columnaId = 0;        // the list's hidden column of each row's id
};

} // namespace zj04
