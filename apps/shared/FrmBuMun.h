#pragma once
#include "apps/shared/DialogoEleccion.h"

#include <optional>

class QLabel;
class QLineEdit;

// A municipality as the search hands it back.
struct Municipio {
    QString codigo;
    QString nombre;
    QString provincia;
};

// Search of a municipality by part of its name and of its province; the chosen one is the
// dialog's answer. Every program has it, each in its own variant.
class FrmBuMun : public DialogoEleccion {
    Q_OBJECT
public:
    struct Opciones {
        QString base;                                // database holding the municipality table
        QString tabla = QStringLiteral("DBQXMUNI");  // its table
        QString letra = QStringLiteral("C");         // the user's language letter
        QString provincia;                           // text the province box opens with
        bool provinciaLibre = true;                  // false: the province box is locked
        bool buscarAlAbrir = false;                  // the list is filled as the dialog opens
        bool dobleClicElige = false;                 // a double click on a row takes it
        bool avisarSinFilas = true;                  // taking from an empty list is told, else ignored
    };

    FrmBuMun(const Opciones &opciones, QWidget *parent = nullptr);
    void Buscar() override;
    // The municipality taken; none after a cancel.
    const std::optional<Municipio> &elegido() const { return m_elegido; }

    // Shows the dialog modally and answers the municipality taken.
    static std::optional<Municipio> Elegir(const Opciones &opciones, QWidget *parent);

protected:
    void Tomar() override;

private:
    void Formatea_Grid();

    Opciones m_opciones;
    QLineEdit *m_municipio;
    QLineEdit *m_provincia;
    QLabel *m_etiqueta[2];
    std::optional<Municipio> m_elegido;
};
