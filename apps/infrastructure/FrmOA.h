#pragma once
#include "libs/small/T_clsJZ.h"
#include "platform/db/KeyedRows.h"

#include <QDialog>
#include <QVariant>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace jz04 {

struct ModVarCon;

// Another aid of the project as stored: its number within the project and its four values, and
// its row as the list read it (with its identity), which its change must find still stored.
struct Ayuda {
    qint32 numero = 0;
    QString anio;
    QString programa;
    QVariant solicitado; // Null when never stored
    QVariant concedido;
    db::Parent fila;
};

// One other aid of the open project: year, aid programme, amount requested and amount granted,
// stored at once when accepted, whatever becomes of the project afterwards.
class FrmOA : public QDialog {
    Q_OBJECT
public:
    // modo: "NUEVA" or "MODIFICAR" (the aid `actual`).
    FrmOA(ModVarCon &estado, const QString &modo, const Ayuda &actual, QWidget *parent);
    // 0 Aceptar, 1 Cancelar.
    void Pulsar_Boton(int i);
    // Number of the aid stored; none when nothing was stored.
    const std::optional<qint32> &grabada() const { return m_grabada; }

    static std::optional<qint32> Editar(ModVarCon &estado, const QString &modo, const Ayuda &actual, QWidget *parent);

private:
    void pm_Carga_Textos();
    void pm_Carga_Datos();
    bool mbDatosObligatorios();
    bool Graba_Ayuda(const T_clsJZ &p, qint32 numero);

    ModVarCon &m_estado;
    QString gsModoAyuda;
    Ayuda m_actual;
    QLineEdit *m_anio;
    QPlainTextEdit *m_programa;
    QLineEdit *m_solicitado;
    QLineEdit *m_concedido;
    std::optional<qint32> m_grabada;
};

} // namespace jz04
