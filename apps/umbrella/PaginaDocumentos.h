#pragma once
#include "apps/umbrella/PaginaDatos.h"

class QComboBox;
class QTabWidget;

// Page 6 of the general-data screen: the documents already handed in, general and specific, each
// with the year and the programme under which it was; the specific documents listed depend on
// the entity's classification.
class PaginaDocumentos : public PaginaDatos {
    Q_OBJECT
public:
    explicit PaginaDocumentos(QWidget *parent = nullptr);

    void Cargar(const T_clsDG &entidad) override;
    void Guardar(T_clsDG &entidad) const override;
    void Carga_Textos() override;
    std::optional<Hueco> Primer_Hueco() override;
    void Al_Mostrar() override;

private:
    // Shows the items of the specific-documents tab that the classification asks for.
    void Lista_Documentos();
    // A document of a tab at `y`: its number `Label<n>`, its text `Etiqueta(texto)`, its year
    // list `Año(ano)` with its caption (none for -1), and its programme box `Dato(caja)` with its
    // caption. Answers the number's label.
    QLabel *Documento(QWidget *pestana, int y, int n, int texto, int alto, int ano, int etiquetaAno,
                      int etiquetaPrograma, int caja);

    QTabWidget *m_docum;
    QComboBox *m_ano[4];
    QLabel *m_numero[3]; // the numbers of the three specific documents
};
