#pragma once
#include "apps/shared/AccionUsuario.h"
#include "apps/umbrella/ModVaCo.h"

#include <QDialog>

class BarraQK2;
class GridEX;
class QLabel;
class QPushButton;

// Submission dialog: the validated applications of the current entity in the five programmes,
// grouped by programme. The user selects some of them and builds the submission package, and
// after a build prints what went into it.
class FrmGenDis : public QDialog {
    Q_OBJECT
public:
    explicit FrmGenDis(QWidget *parent = nullptr);

    // 0 closes, 1 builds the package, 2 prints.
    void Boton_Click(int indice);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Carga_Textos();
    void Carga_Grid();
    void Carga_Solicitudes();
    void Seleccion_Cambiada();
    void Generar();
    void Imprimir();
    // Whether the current entity is still the row opened, asked before its applications are
    // built or printed: one another copy deleted is told, and the dialog closes for the entity
    // list (MDIQX04::Sigue_La_Entidad). False too, the dialog staying as it is, when the general
    // database was held by another program and the user cancelled the wait: the build or print is
    // left undone, told only by the question.
    bool Sigue_La_Entidad(AccionUsuario::Aviso aviso);
    // The applications of the full list whose rows are selected, chosen; group rows and rows
    // without an application in the list are passed over.
    QList<Solicitud> Seleccion(const QList<Solicitud> &completa) const;

    BarraQK2 *m_titulo;
    GridEX *m_grid;
    QLabel *m_mensaje;
    QPushButton *m_boton[3];
};
