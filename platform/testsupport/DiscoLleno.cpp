#include "platform/testsupport/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/mount.h>

namespace qxtest {

DiscoLleno::DiscoLleno(qint64 libre) : m_libre(libre)
{
    const QString montaje = m_base.filePath(QStringLiteral("disco"));
    if (!m_base.isValid() || !QDir().mkpath(montaje))
        return;
    // A memory file system counts whole pages, and one of size 0 would have no limit: it gets the
    // pages asked for and one more, which a file outside the folder fills.
    constexpr qint64 pagina = 4096;
    const qint64 paginas = (libre + pagina - 1) / pagina;
    const QByteArray opciones = "size=" + QByteArray::number((paginas + 1) * pagina) + ",mode=0777";
    // QX_DISCO_LLENO=RLIMIT_FSIZE tries the limit where a mount would be allowed.
    m_montado = qEnvironmentVariable("QX_DISCO_LLENO") != QLatin1String("RLIMIT_FSIZE")
        && ::mount("tmpfs", QFile::encodeName(montaje).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                   opciones.constData())
            == 0;
    if (m_montado) {
        QFile relleno(montaje + QStringLiteral("/relleno"));
        if (!relleno.open(QIODevice::WriteOnly) || relleno.write(QByteArray(pagina, 0)) != pagina
            || !relleno.flush())
            return;
    }
    m_ok = QDir().mkpath(dir());
}

DiscoLleno::~DiscoLleno()
{
    if (m_montado)
        ::umount2(QFile::encodeName(m_base.filePath(QStringLiteral("disco"))).constData(), MNT_DETACH);
}

QString DiscoLleno::dir() const
{
    return m_base.filePath(QStringLiteral("disco/lleno"));
}

DiscoLleno::Lleno::Lleno(const DiscoLleno &disco)
{
    if (disco.m_montado)
        return;
    // A write past the limit raises a signal that would end the process; ignored, the write fails.
    m_senal = std::signal(SIGXFSZ, SIG_IGN);
    m_senalCambiada = true;
    getrlimit(RLIMIT_FSIZE, &m_antes);
    rlimit limite = m_antes;
    limite.rlim_cur = rlim_t(disco.m_libre);
    m_limitado = setrlimit(RLIMIT_FSIZE, &limite) == 0;
}

DiscoLleno::Lleno::~Lleno()
{
    if (m_limitado)
        setrlimit(RLIMIT_FSIZE, &m_antes);
    if (m_senalCambiada)
        std::signal(SIGXFSZ, m_senal);
}

} // namespace qxtest
