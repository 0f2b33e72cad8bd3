#pragma once
#include "apps/equipment/DialogoXK.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace xk04 {

// A cost item of an equipment project: acquisition or installation, its description and its
// amount without VAT. The item is written when accepted; before a project's first item the
// project itself is stored.
class FrmAI : public DialogoXK {
    Q_OBJECT
public:
    struct Coste {
        qint32 numero = 0;
        QString tipo;        // "A" or "I"
        QString descripcion;
        double importe = 0;
        db::Identity identidad; // as the list read it
    };
    // `fila`: the item being changed; null for a new one. `tipos`: the entries of the kinds of
    // item, as the page read them (Detalles::Tipos_De_Coste).
    FrmAI(ModVarCon &var, const Coste *fila, const QStringList &tipos, QWidget *parent);

    // The number of the item written, or of the item the dialog was opened for; empty for a new
    // item that was not written.
    const QString &vgsCoste() const { return m_vgsCoste; }

protected:
    bool Aceptar() override;
    QWidget *primerCampo() const override;

private:
    void pm_Carga_Combo(const QStringList &tipos);
    bool fmb_Valida_Datos();

    bool m_nueva;
    db::Identity m_identidad;
    QString m_vgsCoste;
    QComboBox *m_tipos;
    QLineEdit *m_adin;
    QLineEdit *m_idai;
    QPlainTextEdit *m_desc;
    QLineEdit *m_impo;
};

} // namespace xk04
