#pragma once
#include <QObject>

// The deletes of a project and of one row of a record, under the identities their lists read: a
// project, a row or the record a row belongs to that another connection deleted and stored again
// under its key deletes nothing; a row nobody touched goes alone.
class TstBorrados : public QObject {
    Q_OBJECT
private slots:
    void proyectoReCreado();
    void fila_data();
    void fila();
};
