#pragma once
#include <QObject>

// Every record family: the table's columns against the field list, round trips of every field,
// Null reads, emptied dates, keys with apostrophes, records that cannot be stored, and the
// store of a record's validated flag alone.
class TstRegistros : public QObject {
    Q_OBJECT
private slots:
    void columnasDeLaTabla_data();
    void columnasDeLaTabla();
    void tablasDeCodigosYPlantilla();
    void idaYVuelta_data();
    void idaYVuelta();
    void nullSeLeeComoVacio_data();
    void nullSeLeeComoVacio();
    void fechaVaciadaSeGuardaNull_data();
    void fechaVaciadaSeGuardaNull();
    void fechaQueNoEsFechaNoSeGraba_data();
    void fechaQueNoEsFechaNoSeGraba();
    void registroSinClaveNoSeGraba_data();
    void registroSinClaveNoSeGraba();
    void lecturaFallidaNoSeGraba();
    void nuevoConClaveExistenteFalla();
    void clavesConApostrofe();
    void soloElIndicadorValidado_data();
    void soloElIndicadorValidado();
};
