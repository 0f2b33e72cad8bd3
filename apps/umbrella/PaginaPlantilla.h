#pragma once
#include "apps/umbrella/PaginaDatos.h"

// Page 4 of the general-data screen: the staff by sex and contract with their totals, and the
// employees with a recognised disability by degree.
class PaginaPlantilla : public PaginaDatos {
    Q_OBJECT
public:
    explicit PaginaPlantilla(QWidget *parent = nullptr);

    void Limpiar() override;
    void Cargar(const T_clsDG &entidad) override;
    void Guardar(T_clsDG &entidad) const override;
    void Carga_Textos() override;
    std::optional<Hueco> Primer_Hueco() override;

private:
    // Leaving a count box: the totals follow when the four staff counts are numbers; a box that
    // is not a number is refused.
    bool Comprueba_Cuenta(int indice);
    void Calcula_Totales();

    QLabel *m_suma;
    QLabel *m_sumaFijos;
    QLabel *m_sumaTemporales;
};
