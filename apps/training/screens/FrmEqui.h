#pragma once
#include "apps/training/screens/EditorCoste.h"

#include <QSet>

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
    // that could not be read. Read again, it stands on the item it stood on.
    void Carga_Lista(GridEX *g, bool propio);
    // The list read again as stored, with the totals.
    void Releer(GridEX *g);
    // After a store, a delete or a refusal in either list (another copy may have changed, deleted
    // or stored an item of either kind since: item numbers run over both), both lists read again as
    // stored with the four totals, in one read, once the list's own handling of the key or click is
    // over. A list holding a row typed and not stored keeps it, and is read once that row is stored
    // (m_releerTrasGrabar); but `descartar`, whose changed row another copy deleted (told), is read
    // as stored, the refused row given up.
    void Releer_Ambas(GridEX *descartar = nullptr);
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
    // Delete on a stored item of either list: asked, then deleted (Borrar_Equipo).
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
    // The last row stored from a list was refused because another copy deleted it, or stored
    // another under its number (told): its list is read again as stored.
    bool m_descartada = false;
    // Releer_Ambas: the reading is due, and the list whose refused row it gives up.
    bool m_releerPendiente = false;
    GridEX *m_descartar = nullptr;
    // The lists to read again once their typed row is stored.
    QSet<GridEX *> m_releerTrasGrabar;
};

} // namespace kw04
