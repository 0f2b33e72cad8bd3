#pragma once
#include "apps/equipment/DialogoXK.h"

class QLineEdit;
class QPlainTextEdit;

namespace xk04 {

// Another subsidy requested or granted for the same purpose: the year, the body, and the amounts
// requested and granted. The row is written when accepted; before a project's first row the
// project itself is stored.
class FrmSC : public DialogoXK {
    Q_OBJECT
public:
    struct Subvencion {
        qint32 numero = 0;
        QString ejercicio;
        QString organismo;
        double solicitado = 0;
        double concedido = 0;
        db::Identity identidad; // as the list read it
    };
    // `fila`: the row being changed; null for a new one.
    FrmSC(ModVarCon &var, const Subvencion *fila, QWidget *parent);
    // The number of the row written or opened; empty for a new row not written.
    const QString &vgsSubvencion() const { return m_vgs; }

protected:
    bool Aceptar() override;
    QWidget *primerCampo() const override;

private:
    bool fmb_Valida_Datos();

    bool m_nueva;
    db::Identity m_identidad;
    QString m_vgs;
    QLineEdit *m_idsc;
    QLineEdit *m_ejer;
    QPlainTextEdit *m_orga;
    QLineEdit *m_imps;
    QLineEdit *m_impc;
};

} // namespace xk04
