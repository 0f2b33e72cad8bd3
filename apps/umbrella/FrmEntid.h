#pragma once
#include "platform/db/KeyedRows.h"

#include <QWidget>

class GridEX;
class BarraQK2;
class QToolButton;

// Entity list: choose the current entity, start a new one, delete one, or go back.
class FrmEntid : public QWidget {
    Q_OBJECT
public:
    explicit FrmEntid(QWidget *parent = nullptr);

    // Where the list stands once its rows are read: on the row it stood on before, or on the
    // current entity (the one the status bar names). When that row is not listed, on the other;
    // when neither is, on the first row.
    enum class Situar { Fila_Marcada, Entidad_Actual };

    // Each time the list becomes the active window its rows are read again, and it stays on the
    // row it stood on.
    void Activar();
    // Reads the rows and stands as `situar` says; a list that could not be read is read with the
    // user's language, which could not be read with it either, and the screens follow the
    // language read.
    void Carga_Grid(Situar situar = Situar::Fila_Marcada);
    bool Seleccionar_Entidad();
    void Borrar_Entidad();
    void Pulsar_Boton(int indice);

    // Starts reading the entity rows while the program is still building its windows.
    static void Leer_Por_Adelantado();

    // Entity text of the status bar for the current entity.
    static QString Texto_Entidad();
    // The same text for an entity given by its legal form, number, name and department.
    static QString Texto_Entidad(const QString &forma, const QString &nif, const QString &nombre,
                                 const QString &departamento);

private:
    void Inicializa_Pantalla();
    // The entity of the list's current row as the list read it, with its row's identity.
    db::Parent Listada() const;
    // The row of the entity of that number and discriminator; 0 when it is not listed.
    int Fila_De(const QString &nif, const QString &discri) const;
    void Carga_Textos();

    BarraQK2 *m_titulo;
    GridEX *m_entidades;
    BarraQK2 *m_pie;
    QToolButton *m_boton[5];
};
