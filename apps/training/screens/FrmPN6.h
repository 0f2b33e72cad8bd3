#pragma once
#include "apps/training/screens/PantallaKW.h"
#include "apps/training/shell/ModNav.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QTabWidget;
class UCFecha;

namespace kw04 {

// Action page 3/3: the modalities the action uses with their hours, schedules and dates, its
// participants and its amounts. Its buttons store the action: Next after the rules of the type,
// the breakdown buttons on their way to the budget and the financing, save-and-exit on the way
// back to the action list.
class FrmPN6 : public PantallaKW {
    Q_OBJECT
public:
    FrmPN6(ModVarCon &estado, MDISoKaw &principal);

    // The stored wizard answers of the action; those of the wizard while the action has none. None
    // is judged while they could not be read (another program held the file): they are read again
    // as the page's checks run.
    bool Solo_Empleados() const { return m_respuestas && m_respuestas->gbOp22S; }
    bool Empleados_Y_Desempleados() const { return m_respuestas && m_respuestas->gbOp23S; }
    bool Matricula_Obligatoria() const;

private:
    void Accion_A_Pantalla();
    void Pantalla_A_Accion();
    void Inicializa_Pantalla();
    void Calcula_Fecha_Inicio();
    void Calcula_Fecha_Fin();
    void Calcula_Horas();
    void Calcula_Participantes();
    void Calcula_Diferencia();
    bool Valida_Pantalla();
    // The action's wizard answers as stored; without a stored row, the wizard's while they are a
    // new action's not stored yet, else none. No answer when they could not be read (told once,
    // or the wait for the file declined).
    std::optional<ModNav::Respuestas> Lee_Respuestas() const;
    // The participant groups the type and the wizard answers allow (the answers' part once they
    // are read).
    void Grupos_Permitidos();
    void Cerrar_Grupo(int grupo);

    // Shows the number box of a ticked check box, or hides it at "0".
    void Mostrar_Caja(QLineEdit *caja, bool marcado);
    void DH_Click(int i, bool marcado);
    void FI_Click(int i, bool marcado);
    void FF_Click(int i, bool marcado);
    void NP_Click(int i, bool marcado);
    bool Dato_Sale(int indice);
    bool Fecha_Sale(int indice);

    void Anterior();
    void Siguiente();
    void Desglose(const QString &pantalla);
    void Grabar_Y_Salir();
    bool Criterios_B() const;

    int m_tipo = 0;
    std::optional<ModNav::Respuestas> m_respuestas;
    QLineEdit *m_dato[14] = {}; // Dato(0), Dato(3) .. Dato(13) at their index
    QCheckBox *m_dh[3] = {}, *m_fi[3] = {}, *m_ff[3] = {}, *m_np[2] = {};
    UCFecha *m_fecha[6] = {};
    QLineEdit *m_duho, *m_fein, *m_fefi, *m_nupa;
    QLabel *m_dif;
    QTabWidget *m_datac;
};

} // namespace kw04
