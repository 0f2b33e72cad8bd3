/*
 * Puts files into states that make a program's reads or writes fail (no room left, not writable,
 * damaged) and builds the sentences expected for them. The two classes change the file in the
 * constructor and undo it in the destructor, so the object must live as long as the code under
 * test needs the fault, and ok() has to be asked first.
 */
#include "platform/testsupport/FicherosAveriados.h"
#include "platform/base/Textos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace qxtest {

namespace {

// True when the process can open the file for writing; for a folder, make a file in it.
bool escribible(const QString &ruta)
{
    if (QFileInfo(ruta).isDir()) {
        // Making a real file is the test; QTemporaryFile deletes it again when it goes out of
        // scope.
        QTemporaryFile prueba(ruta + QStringLiteral("/escribible-XXXXXX"));
        return prueba.open();
    }
    // Without O_CREAT or O_TRUNC the attempt leaves the file as it was.
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool chattr(const QString &opcion, const QString &ruta)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("chattr"), {opcion, ruta});
    // waitForFinished() is also false when chattr could not be started, so a system without it
    // counts as a refusal.
    return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

BaseEnDiscoLleno::BaseEnDiscoLleno(const QString &ruta) : m_ruta(ruta)
{
    // The file fills the disk: its size is a whole number of pages, which is what the disk holds.
    m_disco = std::make_unique<DiscoLleno>(QFileInfo(ruta).size());
    if (!m_disco->ok())
        return;
    if (!m_disco->soloLaCarpeta()) {
        // A file-size limit instead: no write at all, in place or not, while a Lleno lives.
        m_disco = std::make_unique<DiscoLleno>(0);
        // `m_movida` stays empty here, which tells the destructor that no file was moved.
        m_ok = m_disco->ok();
        return;
    }
    m_movida = m_disco->dir() + u'/' + QFileInfo(ruta).fileName();
    m_ok = QFile::copy(ruta, m_movida) && QFile::remove(ruta) && QFile::link(m_movida, ruta);
}

BaseEnDiscoLleno::~BaseEnDiscoLleno()
{
    if (!m_ok || m_movida.isEmpty())
        return;
    // QFile::copy() does not overwrite, so the link has to go first; removing it leaves the file
    // it points to.
    QFile::remove(m_ruta);
    QFile::copy(m_movida, m_ruta);
}

int BaseEnDiscoLleno::motivo() const
{
    return m_disco->soloLaCarpeta() ? ENOSPC : EFBIG;
}

QString BaseEnDiscoLleno::descripcion(const QString &letra) const
{
    const bool lleno = m_disco->soloLaCarpeta();
    return Frase_De_Fichero(10, letra, m_ruta)
           + (lleno ? QStringLiteral(" (database or disk is full)") : QStringLiteral(" (disk I/O error)"));
}

QString BaseEnDiscoLleno::error(const QString &letra) const
{
    return (m_disco->soloLaCarpeta() ? QStringLiteral("13 - ") : QStringLiteral("778 - ")) + descripcion(letra);
}

SoloLectura::SoloLectura(const QString &ruta) : m_ruta(ruta), m_permisos(QFile::permissions(ruta))
{
    // Read only, a folder still entered and listed.
    const QFile::Permissions entrar = QFileInfo(ruta).isDir()
        ? QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther
        : QFile::Permissions();
    QFile::setPermissions(ruta, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther | entrar);
    if (!escribible(ruta)) {
        m_ok = true;
        return;
    }
    m_forma = Forma::Inmutable;
    // Only a new attempt to write decides, whatever chattr answered.
    if (chattr(QStringLiteral("+i"), ruta) && !escribible(ruta)) {
        m_ok = true;
        return;
    }
    chattr(QStringLiteral("-i"), ruta);
    m_forma = Forma::Montaje;
    const QByteArray r = QFile::encodeName(ruta);
    // Binding the path onto itself makes it a mount of its own, which the remount below can turn
    // read only without touching the rest of the file system. Linux ignores the read-only flag in
    // the first call, hence the two steps.
    if (::mount(r.constData(), r.constData(), nullptr, MS_BIND, nullptr) != 0)
        return;
    ::mount(nullptr, r.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
    m_ok = !escribible(ruta);
}

SoloLectura::~SoloLectura()
{
    if (m_forma == Forma::Inmutable)
        chattr(QStringLiteral("-i"), m_ruta);
    else if (m_forma == Forma::Montaje)
        ::umount2(QFile::encodeName(m_ruta).constData(), MNT_DETACH);
    // Comes last because permissions cannot be changed while the file is immutable or mounted read
    // only.
    QFile::setPermissions(m_ruta, m_permisos | QFile::WriteOwner | QFile::WriteUser);
}

QString Frase_De_Fichero(int n, const QString &letra, const QString &ruta)
{
    return Textos::Texto_Comun(n, letra).arg(QDir::toNativeSeparators(ruta));
}

bool Danar_Base(const QString &ruta)
{
    QFile f(ruta);
    // ReadWrite does not truncate: bytes 100 to 299 change and the rest of the file stays.
    if (!f.open(QIODevice::ReadWrite) || !f.seek(100))
        return false;
    return f.write(QByteArray(200, '\xff')) == 200 && f.flush();
}

} // namespace qxtest
