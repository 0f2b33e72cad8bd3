#pragma once
#include <QObject>

// The one-per-entity records (social-economy company, line-80 application), the delete of a
// project with its rows, grouped operations, and what is never stored.
class TstProyectos : public QObject {
    Q_OBJECT
private slots:
    void linea80NombresFijos();
    void linea80ValidarSinFila();
    void proyectoESNuevoHastaGrabarse();
    void totalesDelRegistroNoSeGuardan();
    void borrarProyectoConSusFilas();
    void borrarProyectoFallidoNoBorraNada();
    void lineaYTotalesEnUnaTransaccion();
    void transaccionDeshechaNoDejaNada();
    void identidadDeLosRegistros_data();
    void identidadDeLosRegistros();
};
