#pragma once
#include <QObject>

// Numbering of every numbered family: first number, deletions in the middle and at the end,
// scopes, a numbering that cannot read the database, and two programs adding records at once.
class TstNumeracion : public QObject {
    Q_OBJECT
private slots:
    void secuencia_data();
    void secuencia();
    void ambitos_data();
    void ambitos();
    void fallaSinNumeroCero_data();
    void fallaSinNumeroCero();
    void dosProgramasALaVez_data();
    void dosProgramasALaVez();
    void proyectosDeAmbasModalidadesCompartenSecuencia();
    void proyectoPasaLasFilasHuerfanas_data();
    void proyectoPasaLasFilasHuerfanas();
};
