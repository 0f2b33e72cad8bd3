#pragma once
#include "apps/employment/shell/PantallaLinea.h"
#include "libs/employment/T_clsEstadistica.h"

class QLabel;
class QLineEdit;

namespace zj04 {
class Insercion;

// The participants of one sex and age band of an insertion project, broken down three ways (time
// unemployed, group, studies); the three must count the same persons. It takes the place of the
// participants screen. Storing it stores the project too (new, with its eight statistics rows, the
// first time), with the participants and the share to insert as the stored cells give them and
// the validated flag, all in one transaction.
class FrmPNILI41 : public PantallaLinea {
    Q_OBJECT
public:
    FrmPNILI41(ModVaCo &estado, Insercion &insercion, const QString &strGenero, const QString &strEdad,
               const T_clsEstadistica &estadistica);
    void Recoge_Datos();

private:
    void Totales();
    void Grabar() override;
    void Salir() override;
    void Volver();

    Insercion &m_insercion;
    QString m_genero;
    QString m_edad;
    T_clsEstadistica m_estadistica;
    T_clsEstadistica m_guardada;
    QList<QLineEdit *> m_cajas[3]; // the counts of each breakdown
    QLineEdit *m_total[3];         // TOTAL1, TOTAL2, TOTAL3
};

} // namespace zj04
