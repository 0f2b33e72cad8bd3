#pragma once
#include "apps/umbrella/PaginaDatos.h"

class EditorFilas;

// Page 1 of the general-data screen: the registered address and contacts, and the legal
// representatives who sign the application (the list `GridRele` and its editor `FrameRELE`, whose
// rows are written to DBQXRELE as they are accepted).
class PaginaDomicilio : public PaginaDatos {
    Q_OBJECT
public:
    explicit PaginaDomicilio(QWidget *parent = nullptr);

    void Carga_Textos() override;
    std::optional<Hueco> Primer_Hueco() override;
    // The entity's representatives into the list.
    void Carga_Grid_Rele();
    // The editor's buttons: 0 new, 1 change, 2 delete, 3 accept, 4 cancel.
    void Pulsar_BotRepr(int indice);

private:
    void Preparar_Editor(bool nuevo);
    bool Aceptar_Representante();

    GridEX *m_grid;
    EditorFilas *m_editor;
};
