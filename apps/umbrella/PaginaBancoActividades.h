#pragma once
#include "apps/umbrella/PaginaDatos.h"

#include <QSet>

class EditorFilas;
class QCheckBox;

// Page 3 of the general-data screen: the bank account with its check digits, and the entity's
// activities (the list `GridCNAE` and its editor `FrameCNAE`, written to DBQXCNAE as they are
// accepted) with the principal one shown below the list.
class PaginaBancoActividades : public PaginaDatos {
    Q_OBJECT
public:
    explicit PaginaBancoActividades(QWidget *parent = nullptr);

    void Carga_Textos() override;
    std::optional<Hueco> Primer_Hueco() override;

    // The entity's activities into the list, and the principal one into `Etiqueta(49)` and
    // `Etiqueta(50)`.
    void Carga_Grid_CNAE();
    void Carga_Actividad_Principal();
    // The activities read again as stored, the principal one with them (none shown when none is
    // marked); the current row stays on its code.
    void Releer_Actividades();
    // The activity search of the editor (`Boton(4)`).
    void Buscar_Actividad();
    // The editor's buttons: 0 new, 1 change, 2 delete, 3 accept, 4 cancel.
    void Pulsar_BotCNAE(int indice);

private:
    bool Comprueba_Banco(int indice);
    bool Comprueba_CNAE();
    // The activity's group and text into `Etiqueta(50)` (principal, after its code) or into the
    // editor's `Etiqueta(16)`; false when the code is unknown, told when `avisar`, or could not be
    // read (told once by the read).
    bool Busca_CNAE(const QString &codigo, bool principal, bool avisar = true);
    // The list's current row into the editor; an unknown code told when `avisar`.
    void Copiar_Fila(bool avisar);
    // True the first time a code of the list is looked up.
    bool Primera_Vez(const QString &codigo);
    void Fila_Cambiada();
    void Preparar_Editor(bool nueva);
    bool Aceptar_Actividad();
    // The principal mark moves to the activity (or leaves it), inside the row's user action.
    bool Marca_Principal(const QString &codigo, bool principal);

    GridEX *m_grid;
    QGroupBox *m_subventana;
    QCheckBox *m_principal;
    EditorFilas *m_editor;
    // The codes of the list looked up since the screen opened: an unknown one is told the first
    // time only, whether its row becomes current or shows as the principal activity.
    QSet<QString> m_vistos;
};
