#pragma once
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
    // The applications of the full list whose rows are selected, chosen; group rows and rows
    // without an application in the list are passed over.
    QList<Solicitud> Seleccion(const QList<Solicitud> &completa) const;

    BarraQK2 *m_titulo;
    GridEX *m_grid;
    QLabel *m_mensaje;
    QPushButton *m_boton[3];
};
