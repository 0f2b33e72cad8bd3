#pragma once
#include "apps/training/screens/EditorCoste.h"

namespace kw04 {

// The equipment whose cost the action carries, in two lists edited in place: the entity's own
// equipment (book value, depreciation, imputed amount) and other equipment (imputed amount).
// Every row is checked as it is stored; Aceptar stores the row being edited and hands the sum of
// both imputed totals to the budget.
class FrmEqui : public EditorCoste {
    Q_OBJECT
public:
    FrmEqui(ModVarCon &estado, MDISoKaw &principal);

private:
    void Inicializa_Pantalla();
    void Prepara_Lista(GridEX *g, bool propio);
    // Reads the list and sets its columns: the editor's loading, and the reading again of a list
    // that could not be read.
    void Carga_Lista(GridEX *g, bool propio);
    // The list read again as stored, with the totals.
    void Releer(GridEX *g);
    // After a row of `g` was found gone (another copy deleted it, and may have stored an item of
    // either kind under its number since): both lists read again as stored, with the totals; `g`
    // only when `tambienEsta` (a change refused keeps its row typed until it is left, Dejada); the
    // other list not while it holds a row typed and not stored, which is kept: that list is read
    // once its row is stored (m_releerTrasGrabar).
    void Releer_Tras_Rechazo(GridEX *g, bool tambienEsta);
    void Totales();
    void Muestra_Totales();
    int Obten_Numero_Equipo();
    bool Valida_Equipo_Propio();
    bool Valida_Equipo_Otro();
    // A cell as typed: a date or an amount that is none is refused and told.
    void Valida_Celda(bool propio, int col, const QVariant &valor, bool &cancelar);
    // Before a row is stored: its checks and a new row's action.
    void Antes_De_Grabar(GridEX *g, bool propio, bool &cancelar);
    bool Escribir_Equipo(GridEX *g, const std::function<bool()> &escribir, const std::optional<db::Parent> &fila);
    // The user leaves a row of `g`, or the screen (no `g`), after the action was told gone from
    // either list: the action's screens give way to the action list (true). After a changed row was
    // told gone (m_filaPerdida), its list is read again as stored instead, and the user stays (true
    // for that list or the screen; what is done in the other list goes on).
    bool Dejada(const GridEX *g = nullptr);
    // Delete on a stored item of either list: asked, then deleted (Borrar_Equipo); Escape on the
    // row told gone, or in the list whose action was told gone, leaves it (Dejada).
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void Borrar_Equipo(GridEX *g);
    bool Falla(GridEX *g, int col, int titulo, const QString &texto);
    void Aceptar();

    GridEX *m_prop;
    GridEX *m_otr;
    QLineEdit *m_dato1[4] = {};
    // Own items' book value, depreciation and imputed amount, other items' imputed amount; none
    // when its list or its sum could not be read.
    std::optional<double> m_total[4];
    // The last row stored from a list was refused by its checks.
    bool m_rechazada = false;
    // The list whose changed row another program deleted, or stored again under its number (told):
    // the row stays as typed, for the user to copy, until it is left.
    GridEX *m_filaPerdida = nullptr;
    // The list to read again once its typed row is stored, after a refusal in the other list.
    GridEX *m_releerTrasGrabar = nullptr;
    // A list is being read (Carga_Lista).
    bool m_leyendo = false;
};

} // namespace kw04
