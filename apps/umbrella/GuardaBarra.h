#pragma once
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;

// The second press of a double click whose first click ended a programme program: its window
// and the main window lie at the same place, so that press would reach the toolbar button under
// the one that ended it. A press on a guarded button within the desktop's double-click interval
// after a program this one started has ended does nothing, nor do its double click and release;
// so does a press still held when the end is learned (the window went before its program ended).
class GuardaBarra : public QObject {
public:
    explicit GuardaBarra(QObject *parent);

    void vigilar(QAbstractButton *boton);
    // A programme program this one started has ended.
    void Programa_Terminado();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QList<QPointer<QAbstractButton>> m_botones;
    QDeadlineTimer m_hasta;
    bool m_ignorando = false; // until every mouse button is up again
};
