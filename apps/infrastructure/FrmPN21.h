#pragma once
#include "apps/infrastructure/Consultas.h"
#include "libs/small/T_clsJZ.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace jz04 {

struct ModVarCon;

// One eligible item of the open project: its class and its amounts for 2004 and 2005. Storing
// it stores the project first when the project has no row yet, and refreshes the project's items
// total.
class FrmPN21 : public QDialog {
    Q_OBJECT
public:
    // modo: "NUEVO" or "MODIFICAR"; hs: the item as it stands.
    FrmPN21(ModVarCon &estado, const QString &modo, const T_clsHS &hs, QWidget *parent);
    // 0 Grabar y Salir, 1 Salir.
    void Pulsar_Boton(int i);
    // Escape leaves as Salir does, asking first when the amounts changed.
    void reject() override;
    // The code of the item stored; none when the dialog closed without storing.
    const std::optional<QString> &grabado() const { return m_grabado; }

    // Shows the dialog modally and answers the code of the item stored.
    static std::optional<QString> Editar(ModVarCon &estado, const QString &modo, const T_clsHS &hs, QWidget *parent);

private:
    void pm_Carga_Textos();
    void pm_Carga_Datos();
    void pm_Carga_Hechos(const QString &categoria);
    void pm_Recoge_Datos();
    bool mbDatosObligatorios();
    // An amount box left: its amount with two decimals and the total, or the refusal told.
    bool Comprueba_Importe(QLineEdit *caja);
    void Aviso(int titulo, int texto);

    ModVarCon &m_estado;
    QString gsModoHS;
    T_clsHS gtHS;
    const T_clsHS gtHSGuardado;
    Consultas::Entradas m_hechos; // the entries of HECHO, in its order
    QComboBox *m_hecho;
    QLineEdit *m_imp2004;
    QLineEdit *m_imp2005;
    QLineEdit *m_total;
    QPushButton *m_salir;
    std::optional<QString> m_grabado;
};

} // namespace jz04
