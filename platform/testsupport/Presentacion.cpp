#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/LayoutCheck.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QDialog>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

namespace qxtest {

void Revision::mirar(QWidget *ventana, const QString &pantalla)
{
    QApplication::processEvents();
    for (const QString &f : layoutFaults(ventana))
        m_fallos << pantalla + QStringLiteral(": ") + f;
    if (MensajesPrueba::activo()) {
        const QStringList fuera = MensajesPrueba::fueraDeLaVentana();
        for (qsizetype i = m_mensajesVistos; i < fuera.size(); ++i)
            m_fallos << pantalla + QStringLiteral(": message box ") + fuera[i];
        m_mensajesVistos = int(fuera.size());
    }
    m_vistas << pantalla.section(u' ', 0, 0);
    if (ventana->isModal())
        m_modales << pantalla.section(u' ', 0, 0);
    if (!m_programa.isEmpty())
        QVERIFY(saveScreenshot(ventana, QStringLiteral("%1-%2-%3").arg(m_programa, pantalla, Sufijo(m_letra))
                                            .replace(u' ', u'-')));
}

void Revision::mirarDialogo(QDialog *dialogo, const QString &pantalla)
{
    dialogo->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialogo));
    mirar(dialogo, pantalla);
    dialogo->hide();
}

void Revision::mirarModal(QWidget *dialogo, const QString &pantalla, const QString &cancelar)
{
    mirar(dialogo, pantalla);
    const QString queda = Dejar(dialogo, cancelar);
    if (!queda.isEmpty())
        m_fallos << pantalla + QStringLiteral(": ") + queda;
    else
        m_dejados << pantalla.section(u' ', 0, 0);
}

QStringList Revision::sinMirar(const QStringList &carpetas, const QStringList &ademas) const
{
    // A form is a class of that name, or a window or dialog given that object name.
    static const QRegularExpression clase(QStringLiteral("^class ((?:Frm|MDI)[A-Za-z0-9]+)\\b[^;]*$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression nombre(QStringLiteral("\"((?:Frm|MDI)[A-Za-z0-9]+)\""));
    QSet<QString> formas(ademas.cbegin(), ademas.cend());
    const QString raiz = qEnvironmentVariable("QX_SOURCE_DIR");
    for (const QString &carpeta : carpetas) {
        QDirIterator it(raiz + u'/' + carpeta, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            if (ruta.contains(QLatin1String("/tests/")) || ruta.contains(QLatin1String("/bench/")))
                continue;
            QFile f(ruta);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString texto = QString::fromUtf8(f.readAll());
            for (const QRegularExpression *re : {&clase, &nombre})
                for (auto m = re->globalMatch(texto); m.hasNext();)
                    formas << m.next().captured(1);
        }
    }
    QStringList faltan;
    for (const QString &f : std::as_const(formas))
        if (!m_vistas.contains(f))
            faltan << f;
    for (const QString &d : m_modales)
        if (!m_dejados.contains(d))
            faltan << d + QStringLiteral(" not left");
    faltan.sort();
    return faltan;
}

QString Revision::informe() const
{
    for (const QString &f : m_fallos)
        qWarning().noquote() << f;
    return QStringLiteral("%1 layout faults, listed above").arg(m_fallos.size());
}

void Idiomas()
{
    QTest::addColumn<QString>("letra");
    QTest::newRow("castellano") << QStringLiteral("C");
    QTest::newRow("euskera") << QStringLiteral("E");
}

QString Sufijo(const QString &letra)
{
    return letra == u"C" ? QStringLiteral("es") : QStringLiteral("eu");
}

} // namespace qxtest
