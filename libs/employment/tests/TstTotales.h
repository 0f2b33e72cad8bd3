#pragma once
#include <QObject>

// The sums (Calcular_) and the stores of named columns (Actualiza_, Validar_): what each sums,
// what each writes and every field it leaves untouched; the columns every store of a project or
// of the company works out from their rows, and the flag judged on the record so completed.
class TstTotales : public QObject {
    Q_OBJECT
private slots:
    void actualizaSoloSusColumnas_data();
    void actualizaSoloSusColumnas();
    void sinFilaNoAnadeNada_data();
    void sinFilaNoAnadeNada();
    void gastosPorTipo();
    void tipoDeGastoIncorrecto_data();
    void tipoDeGastoIncorrecto();
    void lineaCambiaDeTipo();
    void ingresos();
    void retribucion();
    void capitalPropio();
    void sumaFallidaNoDaCero_data();
    void sumaFallidaNoDaCero();
    void grabaLoQueDanSusFilas_data();
    void grabaLoQueDanSusFilas();
    void juicioSobreElRegistroCompleto();
    void actualizaTotales();
    void capitalDeSusSocios();
};
