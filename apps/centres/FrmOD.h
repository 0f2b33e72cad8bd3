#pragma once
#include "platform/db/KeyedRows.h"

#include <QDialog>

class GridEX;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace wq04 {

struct ModVarCon;

// The description of one other document of the application, new ("NUEVA") or the list's current
// one ("MODIFICAR"); accepted, it is written at once through the list of page 5. A new document of
// an application never stored stores the application first.
class FrmOD : public QDialog {
    Q_OBJECT
public:
    FrmOD(ModVarCon &g, const QString &modo, GridEX &grid, QWidget *parent = nullptr);

    // The number of the document edited or written; empty after a new one was cancelled.
    QString documento() const { return m_otraDOC; }
    // What the dialog shows could be read: a new document's number (not when the file could not
    // be read: told, or the wait for it declined).
    bool leido() const { return m_leido; }
    void Pulsar_Boton(int indice);

    // Longest description.
    static constexpr int kLongitud = 255;

private:
    void pm_Inicializar_Pantalla();
    void pm_Cargar_Datos();
    bool mbDatosObligatorios();
    void Aceptar();
    // The new or changed row written through the list; false when it was not.
    bool Escribir_Fila(bool nueva);

    ModVarCon &g;
    QString m_modo;
    GridEX &m_grid;
    QString m_otraDOC;
    QLabel *m_lblProyecto;
    QPlainTextEdit *m_descripcion;
    QString m_guardada;  // the stored description of the document being changed
    QString m_mostrada;  // and as the box showed it
    db::Parent m_fila;   // its row as the list read it, which its change must find still stored
    QLineEdit *m_numero;
    bool m_leido = true;
    // A write was refused because another copy of the program deleted the application (told).
    bool m_solicitudBorrada = false;
};

} // namespace wq04
