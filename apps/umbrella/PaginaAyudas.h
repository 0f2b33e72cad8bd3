#pragma once
#include "apps/umbrella/PaginaDatos.h"

class EditorFilas;

// Page 5 of the general-data screen: the de-minimis aid received in the last three years (the
// list `GridMINI` and its editor `FrameMini`, written to DBQXMINI as they are accepted). No field
// of the entity lies on this page.
class PaginaAyudas : public PaginaDatos {
    Q_OBJECT
public:
    explicit PaginaAyudas(QWidget *parent = nullptr);

    void Carga_Textos() override;

    // The entity's aid into the list.
    void Carga_Grid_Mini();
    // The editor's buttons: 0 new, 1 change, 2 delete, 3 accept, 4 cancel.
    void Pulsar_BotMini(int indice);

private:
    void Preparar_Editor(bool nueva);
    bool Aceptar_Ayuda();
    // The amount typed into the list's cell before the row is written: a positive number.
    bool Valida_Importe();

    GridEX *m_grid;
    EditorFilas *m_editor;
};
