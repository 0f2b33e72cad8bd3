#pragma once
#include "apps/training/criteria/CentrosAccion.h"
#include "apps/training/criteria/ReglasCriterios.h"
#include "apps/training/criteria/PantallaCriterios.h"
#include "libs/training/T_clsValA.h"

#include <QMap>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

namespace kw04 {

// The assessment criteria of an ordinary (type-A) action, on three pages: lists and ticks, each
// backed by the texts of its detail dialog. Next on the last page checks every answer, scores the
// criteria and stores them; back from the first page stores them with score 0; cancel stores
// nothing.
class FrmCri : public PantallaCriterios {
    Q_OBJECT
public:
    FrmCri(ModVarCon &estado, MDISoKaw &principal);

    int pagina() const { return m_pagina; }
    const T_clsValA &valoracion() const { return m_val; }

    // Opens the detail dialog of a criterion (the index of its detail button) on box `foco`, when
    // its choice or tick asks for one.
    void CmdDat_Click(int indice, int foco = 0);
    // Clears the detail data of a criterion; false when the user kept the work centres.
    bool Limpia_Valoracion(int indice);
    // Whether the action has real work practice; whether it has work centres.
    // What the checks read: no answer when it could not be read (told once).
    std::optional<bool> Practicas() const;
    std::optional<bool> Existen_Centros() const;

private:
    void Inicializa_Pantalla();
    void Muestra_Pagina();
    void Carga_Datos();
    void Recoge_Datos();
    ReglasCriterios::RespuestasA Respuestas() const;
    bool Valida_Pantalla();
    // A check that failed, after its notice: its page, and the focus on its control or its detail
    // dialog opened on the box that lacks data.
    void Mostrar_Fallo(const ReglasCriterios::FalloA &fallo);
    double Calcula_Valoracion() const;

    void Boton_Click(int indice);
    void Valora_Click(int lista);
    void Casilla_Click(int indice, bool marcada);
    void V5_Click(bool marcada);
    bool Grabar(double puntos) override;

    QGroupBox *Pagina(int n);
    QWidget *Casilla(const QString &nombre, int etiqueta, int texto, int boton);
    QWidget *Fila_Lista(int lista, int boton);

    T_clsValA m_val;
    // The action's work centres as this page read them (as it opened, after their dialog, after a
    // refused delete); none when they could not be read.
    std::optional<CentrosAccion::Leidos> m_centros;
    int m_pagina = 0;
    QGroupBox *m_ventana[3] = {};
    QMap<int, QComboBox *> m_valora;   // Valora(0), (1), (3), (4)
    QMap<int, QCheckBox *> m_casilla;  // by the index of its detail button; V5 at 5
    QMap<int, QPushButton *> m_cmd;    // CmdDat(n)
    QMap<int, QLabel *> m_etiqueta;    // Etiqueta(n)
    QLineEdit *m_numpar, *m_numhor;
    QPlainTextEdit *m_explica;
};

} // namespace kw04
