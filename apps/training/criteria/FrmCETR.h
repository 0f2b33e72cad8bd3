#pragma once
#include "libs/entity/Cod_Retorno.h"
#include "platform/db/KeyedRows.h"

#include <QDialog>

class GridEX;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace kw04 {

struct ModVarCon;

// The work centres where the participants of the current action do their practice: a list, and an
// editor whose municipality and activity codes are checked against the code tables. Every save and
// every deletion is stored at once, and the action with it is no longer validated. A centre is
// changed or deleted only while it is the row the list read (another copy may have deleted it, and
// stored another under its number, since); it opens as it is stored now. Opened only while the
// action is still the one opened (ModVarCon::gcRegistro, asked by its opener), and read again by a
// click only while it still is.
class FrmCETR : public QDialog {
    Q_OBJECT
public:
    FrmCETR(ModVarCon &estado, QWidget *owner);

    // Escape: from the editor back to the list, as its Cancelar; from the list out of the dialog,
    // as its closing button (every change is stored already).
    void reject() override;

    // Stores the centre in the editor; false when a field is missing or the store failed (told).
    bool Graba_Centro();
    // The next line number of the action's centres; 0 after a failed query (told).
    int Siguiente_Numero() const;

private:
    void Carga_Grid();
    void Carga_Textos();
    bool Datos_Completos();
    void Nuevo();
    void Modificar();
    void Borrar();
    void Buscar_Municipio();
    void Buscar_Actividad();
    void Editor(bool enFrente);
    bool Dato_Sale(int indice);
    bool Busca_Municipio(const QString &codigo);
    bool Busca_CNAE(const QString &codigo);
    // The answer of a code's lookup for box `indice`: found passes, not found is refused and told.
    bool Codigo_Hallado(Cod_Retorno r, int indice);
    void Aviso(int titulo, int texto);
    bool Rechazar(int indice, int titulo, int texto);

    ModVarCon &m_estado;
    bool mbNuevo = false;
    int m_linea = 0;     // line number of the centre being changed
    db::Parent m_centro; // the centre being changed, as the list read it
    QStackedWidget *m_marcos;
    GridEX *m_grid;
    QLineEdit *m_dato[8] = {}; // Dato(1) .. Dato(7)
    QLabel *m_municipio, *m_provincia, *m_descripcion;
    QPushButton *m_boton[9] = {};
};

} // namespace kw04
