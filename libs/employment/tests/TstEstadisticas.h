#pragma once
#include <QObject>

// The eight statistics cells of a project and the participants of one sex.
class TstEstadisticas : public QObject {
    Q_OBJECT
private slots:
    void ochoFilasEnOrden();
    void proyectoConFilasNoRecibeMas();
    void fallaAMitadNoDejaFilas();
    void celdaGrabadaYLeida();
    void participantesDeUnSexo_data();
    void participantesDeUnSexo();
};
