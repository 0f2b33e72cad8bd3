#include "platform/sys/AppRegistry.h"
#include "platform/sys/SystemNames.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int kEsperaMs = 1000;
const QByteArray kActivar = QByteArrayLiteral("ACTIVAR\n");

// Socket names allow neither blanks nor path separators; the user name may carry both.
QString limpio(const QString &texto)
{
    QString r;
    for (QChar c : texto)
        r += (c.isLetterOrNumber() || c == u'-' || c == u'_') ? c : QChar(u'_');
    return r;
}

} // namespace

AppRegistry::AppRegistry(QObject *parent) : QObject(parent) {}

AppRegistry::~AppRegistry()
{
    if (m_server)
        m_server->close();
}

QString AppRegistry::nombreSocket(const QString &titulo)
{
    // QX_SOCKET_SPACE keeps programs started by different test runs from seeing each other.
    const QString espacio = qEnvironmentVariable("QX_SOCKET_SPACE");
    const QString nombre = QStringLiteral("qx-%1-%2%3").arg(limpio(titulo), limpio(NombresSistema::Obtener_Usuario()),
                                                            espacio.isEmpty() ? QString() : u'-' + limpio(espacio));
#ifdef Q_OS_UNIX
    // A plain name is a socket file in the temporary folder, and a socket's address holds at most
    // 107 bytes: under a temporary folder with a longer path the socket goes to the system's /tmp.
    constexpr int kLargoDireccion = 107;
    if (QFile::encodeName(QDir::tempPath() + u'/' + nombre).size() > kLargoDireccion)
        return QStringLiteral("/tmp/") + nombre;
#endif
    return nombre;
}

bool AppRegistry::registrar(const QString &titulo)
{
    if (m_server)
        m_server->close();
    else
        m_server = new QLocalServer(this);
    m_titulo = titulo;
    const QString nombre = nombreSocket(titulo);
    // A live owner answers a connect; a file left by a killed program does not, and is replaced.
    if (Aplicaciones::Aplicacion_Activa(titulo))
        return false;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(nombre)) {
        QLocalServer::removeServer(nombre);
        if (!m_server->listen(nombre))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &AppRegistry::atender,
            Qt::UniqueConnection);
    return true;
}

void AppRegistry::atender()
{
    while (QLocalSocket *s = m_server->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            while (s->canReadLine()) {
                if (s->readLine() == kActivar)
                    emit activacionPedida();
            }
        });
    }
}

namespace Aplicaciones {

bool Aplicacion_Activa(const QString &titulo)
{
    QLocalSocket s;
    s.connectToServer(AppRegistry::nombreSocket(titulo));
    const bool activa = s.waitForConnected(kEsperaMs);
    s.abort();
    return activa;
}

void Activar_Aplicacion(const QString &titulo)
{
    QLocalSocket s;
    s.connectToServer(AppRegistry::nombreSocket(titulo));
    if (!s.waitForConnected(kEsperaMs))
        return;
    s.write(kActivar);
    s.waitForBytesWritten(kEsperaMs);
    s.disconnectFromServer();
    if (s.state() != QLocalSocket::UnconnectedState)
        s.waitForDisconnected(kEsperaMs);
}

} // namespace Aplicaciones
