#pragma once
#include "apps/shared/DialogoEleccion.h"

#include <optional>

class QLabel;
class QLineEdit;

// A CNAE-93 activity as the search hands it back: code, description and the code's second form.
struct Actividad {
    QString codigo;
    QString texto;
    QString grupo;
};

// Search of a CNAE-93 activity by part of its description; the chosen one is the dialog's answer.
class FrmBuCNAE : public DialogoEleccion {
    Q_OBJECT
public:
    struct Opciones {
        QString base;                         // the general database
        QString letra = QStringLiteral("C");  // the user's language letter
        bool titulosTraducidos = true;        // false: the column titles stay in Spanish
    };

    FrmBuCNAE(const Opciones &opciones, QWidget *parent = nullptr);
    void Buscar() override;
    const std::optional<Actividad> &elegida() const { return m_elegida; }

    // Shows the dialog modally and answers the activity taken.
    static std::optional<Actividad> Elegir(const Opciones &opciones, QWidget *parent);

protected:
    void Tomar() override;

private:
    void Formatea_Grid();

    Opciones m_opciones;
    QLineEdit *m_descripcion;
    QLabel *m_etiqueta;
    std::optional<Actividad> m_elegida;
};
