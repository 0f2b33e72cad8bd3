#pragma once
#include "apps/shared/DialogoEleccion.h"

#include <optional>

class QLineEdit;

namespace zj04 {
struct ModVaCo;

// A code chosen in one of the code tables, with its description in the user's language.
struct CodigoElegido {
    QString codigo;
    QString descripcion;
};

// Search of a code of the programme's code tables by part of its description. One design for the
// five tables; the occupation codes come from the auxiliary database grouped by code, and the
// target groups always offer the group "9" (others).
class FrmBuCodigo : public DialogoEleccion {
    Q_OBJECT
public:
    enum class Tabla {
        Titulaciones,  // FrmBuTA: academic qualifications
        Ocupaciones,   // FrmBuCNO: occupations (C.N.O.)
        Categorias,    // FrmBuSS: professional categories (contribution groups)
        Colectivos,    // FrmBuCO: target groups of contracts, and "9" others
        TiposContrato, // FrmBuTC: contract types
    };

    FrmBuCodigo(const ModVaCo &estado, Tabla tabla, QWidget *parent = nullptr);
    void Buscar() override;
    const std::optional<CodigoElegido> &elegido() const { return m_elegido; }

    // Shows the dialog modally and answers the code taken; none after a cancel.
    static std::optional<CodigoElegido> Elegir(const ModVaCo &estado, Tabla tabla, QWidget *parent);

    // Description of the group "9" in the language of the letter ("C" Spanish).
    static QString Otros(const QString &letra);

protected:
    void Tomar() override;

private:
    void Formatea_Grid();

    const ModVaCo &m_estado;
    Tabla m_tabla;
    QLineEdit *m_descripcion;
    std::optional<CodigoElegido> m_elegido;
};

} // namespace zj04
