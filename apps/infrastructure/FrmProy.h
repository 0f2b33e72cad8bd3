#pragma once
#include "apps/shared/SitioLista.h"
#include "platform/db/KeyedRows.h"
#include "platform/report/ReportControl.h"

#include <QWidget>

class BarraQK2;
class GridEX;
class MDISoJZ;
class QToolButton;

namespace jz04 {

struct ModVarCon;

// The entity's infrastructure projects, each with its number, short description and whether it
// passed validation: the way into a project's pages, to a new project, to deleting a project and
// to the printed draft.
class FrmProy : public QWidget {
    Q_OBJECT
public:
    explicit FrmProy(MDISoJZ &ventana);

    // Reads the list and stands on the row of project `registro` when it is listed, else where
    // `sitio` says (SitioLista::Situar).
    void Cargar(const SitioLista &sitio, const QVariant &registro = {});
    // 0 Nuevo, 1 Modificar, 2 Borrar, 3 Pantalla Principal, 4 Imprimir Borrador.
    void Pulsar_Boton(int i);
    GridEX *grid() const { return m_grid; }

private:
    void pm_Carga_Textos();
    void Carga_Grid();
    void pm_Estado_Botones();
    void Habilita_Boton(int i, bool activo);
    void pm_Estado_Filas();
    void Nuevo();
    void Modificar();
    void Borrar();
    // Prints the draft of the current row's project while it is the project the list read.
    void mtImprimir();
    // The current row's project as the list read it: its key and the identity of its row.
    db::Parent Leido() const;

    MDISoJZ &m_ventana;
    ModVarCon &m_estado;
    BarraQK2 *m_titulo;
    GridEX *m_grid;
    QToolButton *m_boton[5];
    report::ReportControl m_rptInforme;
};

} // namespace jz04
