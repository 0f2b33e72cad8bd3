#include "platform/sys/ProcessStart.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include "platform/testsupport/TestMain.h"

class TstProcessStart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void avisaUnaVezAlTerminar();
    void sigueSinQuienLoVigilaba();
    void programaAusente();

private:
    // Starts a shell that marks "empezado", waits for the file "fin" in its folder and then marks
    // "hecho"; counts the notices of its end.
    bool iniciar(QObject *contexto);
    void terminar();
    bool hay(const char *fichero) const { return QFile::exists(m_dir->filePath(QLatin1String(fichero))); }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_avisos = 0;
};

void TstProcessStart::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_avisos = 0;
}

bool TstProcessStart::iniciar(QObject *contexto)
{
    const QString guion = QStringLiteral("touch empezado; while [ ! -e fin ]; do sleep 0.05; done; touch hecho");
    return Procesos::Iniciar(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), guion}, m_dir->path(), contexto,
                             [this] { ++m_avisos; });
}

void TstProcessStart::terminar()
{
    QFile f(m_dir->filePath(QStringLiteral("fin")));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

void TstProcessStart::avisaUnaVezAlTerminar()
{
    QObject contexto;
    QVERIFY(iniciar(&contexto));
    QTRY_VERIFY_WITH_TIMEOUT(hay("empezado"), 10000);
    QCoreApplication::processEvents();
    QCOMPARE(m_avisos, 0); // it runs on
    terminar();
    QTRY_COMPARE_WITH_TIMEOUT(m_avisos, 1, 10000);
    QVERIFY(hay("hecho"));
    QCoreApplication::processEvents();
    QCOMPARE(m_avisos, 1);
}

// The starting side gone (its window closed), the program goes on to its end, and nobody is told.
void TstProcessStart::sigueSinQuienLoVigilaba()
{
    auto contexto = std::make_unique<QObject>();
    QVERIFY(iniciar(contexto.get()));
    QTRY_VERIFY_WITH_TIMEOUT(hay("empezado"), 10000);
    contexto.reset();
    terminar();
    QTRY_VERIFY_WITH_TIMEOUT(hay("hecho"), 10000);
    QCoreApplication::processEvents();
    QCOMPARE(m_avisos, 0);
}

void TstProcessStart::programaAusente()
{
    QObject contexto;
    QVERIFY(!Procesos::Iniciar(m_dir->filePath(QStringLiteral("NOHAY")), {}, m_dir->path(), &contexto,
                               [this] { ++m_avisos; }));
    QCoreApplication::processEvents();
    QCOMPARE(m_avisos, 0);
}

QX_TEST(TstProcessStart)
#include "tst_processstart.moc"
