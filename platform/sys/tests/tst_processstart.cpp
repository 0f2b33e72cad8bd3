#include "platform/sys/ProcessStart.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <optional>
#include "platform/testsupport/TestMain.h"

class TstProcessStart : public QObject {
    Q_OBJECT
private slots:
    void init();
    void avisaUnaVezAlTerminar_data() { Con_Y_Sin_Descriptor(); }
    void avisaUnaVezAlTerminar();
    void sigueSinQuienLoVigilaba_data() { Con_Y_Sin_Descriptor(); }
    void sigueSinQuienLoVigilaba();
    void terminaEnSeguida_data() { Con_Y_Sin_Descriptor(); }
    void terminaEnSeguida();
    void yaTerminado_data();
    void yaTerminado();
    void programaAusente();

private:
    // Rows that follow the program with a process descriptor, and without one, as where the
    // system refuses it (column `descriptor`).
    static void Con_Y_Sin_Descriptor();
    // The descriptor refused while the row asks for it.
    void Descriptor();
    // Starts a shell that marks "empezado", waits for the file "fin" in its folder and then marks
    // "hecho"; counts the notices of its end.
    bool iniciar(QObject *contexto);
    void terminar();
    bool hay(const char *fichero) const { return QFile::exists(m_dir->filePath(QLatin1String(fichero))); }
    // No further notice comes for a while: several looks of the poll.
    void Esperar_Otro_Aviso() const { QTest::qWait(6 * Procesos::kSondeoMs); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::optional<Procesos::SinDescriptor> m_sinDescriptor;
    int m_avisos = 0;
};

void TstProcessStart::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_avisos = 0;
    m_sinDescriptor.reset();
}

void TstProcessStart::Con_Y_Sin_Descriptor()
{
    QTest::addColumn<bool>("descriptor");
    QTest::newRow("descriptor") << true;
    QTest::newRow("no descriptor") << false;
}

void TstProcessStart::Descriptor()
{
    QFETCH(bool, descriptor);
    if (!descriptor)
        m_sinDescriptor.emplace();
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
    Descriptor();
    QObject contexto;
    QVERIFY(iniciar(&contexto));
    QTRY_VERIFY_WITH_TIMEOUT(hay("empezado"), 10000);
    Esperar_Otro_Aviso();
    QCOMPARE(m_avisos, 0); // it runs on
    terminar();
    QTRY_COMPARE_WITH_TIMEOUT(m_avisos, 1, 10000);
    QVERIFY(hay("hecho"));
    Esperar_Otro_Aviso();
    QCOMPARE(m_avisos, 1);
}

// The starting side gone (its window closed), the program goes on to its end, and nobody is told.
void TstProcessStart::sigueSinQuienLoVigilaba()
{
    Descriptor();
    auto contexto = std::make_unique<QObject>();
    QVERIFY(iniciar(contexto.get()));
    QTRY_VERIFY_WITH_TIMEOUT(hay("empezado"), 10000);
    contexto.reset();
    terminar();
    QTRY_VERIFY_WITH_TIMEOUT(hay("hecho"), 10000);
    Esperar_Otro_Aviso();
    QCOMPARE(m_avisos, 0);
}

// A program that ends as soon as it starts, perhaps before it is followed: one notice.
void TstProcessStart::terminaEnSeguida()
{
    Descriptor();
    QObject contexto;
    QVERIFY(Procesos::Iniciar(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")},
                              m_dir->path(), &contexto, [this] { ++m_avisos; }));
    QTRY_COMPARE_WITH_TIMEOUT(m_avisos, 1, 10000);
    Esperar_Otro_Aviso();
    QCOMPARE(m_avisos, 1);
}

// A process followed once it has ended: one notice, whether it is gone or still waits for its
// parent to collect it (a zombie, which the system still counts as a process).
void TstProcessStart::yaTerminado_data()
{
    QTest::addColumn<bool>("descriptor");
    QTest::addColumn<bool>("zombi");
    QTest::newRow("gone, descriptor") << true << false;
    QTest::newRow("gone, no descriptor") << false << false;
    QTest::newRow("zombie, descriptor") << true << true;
    QTest::newRow("zombie, no descriptor") << false << true;
}

void TstProcessStart::yaTerminado()
{
    QFETCH(bool, zombi);
    Descriptor();
    auto estado = [](qint64 pid) {
        QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        const QByteArray linea = f.readAll();
        return linea.mid(linea.lastIndexOf(')') + 2, 1);
    };
    qint64 padre = 0;
    qint64 pid = 0;
    const auto sinPadre = qScopeGuard([&padre] {
        if (padre > 0)
            ::kill(pid_t(padre), SIGTERM);
    });
    if (zombi) {
        // A shell starts a child that ends at once, then becomes a program that never collects it.
        const QString guion = QStringLiteral("sh -c 'exit 0' & echo $! > hijo; exec sleep 30");
        QVERIFY(QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), guion}, m_dir->path(), &padre));
        auto hijo = [this] {
            QFile f(m_dir->filePath(QStringLiteral("hijo")));
            return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toLongLong() : 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT((pid = hijo()) > 0, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(estado(pid), QByteArray("Z"), 10000);
        QCOMPARE(::kill(pid_t(pid), 0), 0); // the system still answers for it
    } else {
        QVERIFY(QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")},
                                        m_dir->path(), &pid));
        QTRY_VERIFY_WITH_TIMEOUT(::kill(pid_t(pid), 0) != 0, 10000);
    }
    QObject contexto;
    Procesos::Seguir(pid, &contexto, [this] { ++m_avisos; });
    QTRY_COMPARE_WITH_TIMEOUT(m_avisos, 1, 10000);
    Esperar_Otro_Aviso();
    QCOMPARE(m_avisos, 1);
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
