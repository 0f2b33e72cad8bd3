#pragma once
#include "apps/equipment/DialogoXK.h"

class QLineEdit;
class QPlainTextEdit;

namespace xk04 {

// A company that takes part in or supports the project: its tax number, name, contact person and
// phone, taken as typed. The row is written when accepted; before a project's first row the
// project itself is stored.
class FrmEP : public DialogoXK {
    Q_OBJECT
public:
    struct Empresa {
        qint32 numero = 0;
        QString cif;
        QString nombre;
        QString persona;
        QString telefono;
        db::Identity identidad; // as the list read it
    };
    // `fila`: the row being changed; null for a new one.
    FrmEP(ModVarCon &var, const Empresa *fila, QWidget *parent);
    // The number of the row written or opened; empty for a new row not written.
    const QString &vgsEmpresa() const { return m_vgs; }

protected:
    bool Aceptar() override;
    QWidget *primerCampo() const override;

private:
    bool m_nueva;
    db::Identity m_identidad;
    QString m_vgs;
    QLineEdit *m_idep;
    QLineEdit *m_cif;
    QPlainTextEdit *m_nombre;
    QPlainTextEdit *m_persona;
    QLineEdit *m_telefono;
};

} // namespace xk04
