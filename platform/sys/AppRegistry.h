#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

// Each program of the suite listens on a local socket named after its application title and the
// user, so another program can ask whether it is running and bring it to the front.
class AppRegistry : public QObject {
    Q_OBJECT
public:
    explicit AppRegistry(QObject *parent = nullptr);
    ~AppRegistry() override;

    // Starts listening under the title. A socket file left by a program that died is taken over;
    // false when a live program already holds the title or the socket cannot be made.
    bool registrar(const QString &titulo);
    QString titulo() const { return m_titulo; }

    // Name of the local socket of a title for the current user: a name in the temporary folder,
    // or a path in /tmp when the temporary folder's path is too long for a socket's address.
    static QString nombreSocket(const QString &titulo);

signals:
    // Another program asked this one to show itself maximised and come to the front.
    void activacionPedida();

private:
    void atender();

    QLocalServer *m_server = nullptr;
    QString m_titulo;
};

namespace Aplicaciones {

// True when a program with this application title runs for the current user.
bool Aplicacion_Activa(const QString &titulo);
// Asks the program with this title to show its main window maximised and raise it; nothing
// happens when none runs.
void Activar_Aplicacion(const QString &titulo);

} // namespace Aplicaciones
