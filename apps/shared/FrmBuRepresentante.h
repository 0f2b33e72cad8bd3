#pragma once
#include "apps/shared/DialogoEleccion.h"

#include <QStringList>
#include <optional>

// A legal representative of an entity as a picker hands it back; the contact texts are those of
// the entity's general data, filled when the picker lists them.
struct Representante {
    QString nombre;
    QString dni;
    QString letra;
    QString domicilio;
    QString municipio;
    QString codPostal;
    QString email;
    QString telefono;
    QString fax;
};

// The legal representatives recorded for an entity (table DBQXRELE of the general database),
// ordered by their document number; the chosen one is the dialog's answer. Each program gives its
// variant in the options: names, texts, the columns shown and what a row needs to be taken.
class FrmBuRepresentante : public DialogoEleccion {
    Q_OBJECT
public:
    struct Aviso {
        QString titulo, texto;     // letter "C"
        QString tituloEu, textoEu; // any other letter
    };
    struct Opciones {
        QString base;      // the general database
        QString nif;       // the entity
        QString discrimi;
        QString letra = QStringLiteral("C");
        QString nombre = QStringLiteral("FrmRELE"); // the dialog's name
        QString grid = QStringLiteral("GridRE");
        QSize twips{7575, 4110};
        QString titulo;    // upper strip
        QString cabecera;  // strip over the list
        // Captions and widths (twips) of the name, document number and letter columns. A width of
        // 0 gives the column the rest of the list's width; a width of -n, the list's width less n.
        QStringList titulos;
        QList<int> anchos{4500, 1500, 700};
        bool documentoPrimero = false; // columns number, letter, name instead of name, number, letter
        bool conContacto = false;      // the entity's address and contacts, as hidden columns
        // A row is taken only with a document number (else the name); `sinDato` is told when it
        // lacks it (nothing told when empty).
        bool requiereDni = true;
        std::optional<Aviso> sinDato;
        std::optional<Aviso> sinFilas; // told when taking from an empty list
        bool botonesCastellano = false; // take and cancel keep their Spanish captions
    };

    FrmBuRepresentante(const Opciones &opciones, QWidget *parent = nullptr);
    const std::optional<Representante> &elegido() const { return m_elegido; }

    // Shows the dialog modally and answers the representative taken; none after a cancel.
    static std::optional<Representante> Elegir(const Opciones &opciones, QWidget *parent);

protected:
    void Buscar() override;
    void Tomar() override;

private:
    int columna(int campo) const; // list column of the name (0), number (1) and letter (2)
    void avisar(const std::optional<Aviso> &aviso);

    Opciones m_opciones;
    std::optional<Representante> m_elegido;
};
