#pragma once
#include "apps/equipment/DialogoXK.h"
#include "apps/equipment/Detalles.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace xk04 {

// The family row dialog of both paths: a professional family of the project with its number of
// students (equipment) or of courses (management costs, where the family's annex-2 mark goes
// with it). The row is written when accepted; before a project's first row the project itself is
// stored.
class DialogoFamilia : public DialogoXK {
    Q_OBJECT
public:
    // The family of the row written, or of the row the dialog was opened for; empty for a new row
    // that was not written.
    const QString &codigo() const { return m_codigo; }

protected:
    struct Forma {
        QString nombre;   // FrmF1, FrmF2
        QString tabla;    // DBQXXKF1, DBQXXKF2
        int tipo;         // text of the project's kind
        QString caja;     // QXPRNALU, QXPRNCUR
        int etiqueta;     // text of the number's label
        int longitud;     // digits the number takes
        bool anexo2;      // shows the annex-2 mark
    };
    // `fila`: the row being changed; null for a new row. `familias`: the entries of the families
    // the row may take, as the page read them (Detalles::Familias_Disponibles).
    DialogoFamilia(const Forma &forma, ModVarCon &var, const Detalles::Familia *fila, const QStringList &familias,
                   QWidget *parent);

    bool Aceptar() override;
    QWidget *primerCampo() const override;

private:
    void cmboQXPRIDFA_Click(int indice);
    void Mostrar_Otra(bool visible);
    bool fmb_Valida_Datos();

    Forma m_forma;
    bool m_nueva;
    QString m_propia; // the family of the row being changed
    db::Identity m_identidad; // and the identity its list read it with
    QString m_codigo;
    QComboBox *m_familias;
    QLineEdit *m_idfa;
    QLabel *m_etiquetaOtra;
    QPlainTextEdit *m_otra;
    QLineEdit *m_numero;
    QCheckBox *m_anexo2 = nullptr;
};

} // namespace xk04
