// The start of the five programme programs: the argument, the entity, the language, the window.
#include "apps/shared/Argumento.h"
#include "apps/tests/Programas.h"
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/MDIQX04.h"
#include "libs/common/Textos.h"
#include "libs/entity/ModIdioma.h"
#include "platform/base/Textos.h"
#include "platform/db/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/LockWait.h"
#include "platform/ui/Bloqueos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/Presentacion.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"
#include "platform/testsupport/Usuario.h"

using ModUtil::Carga_Texto;
using qxtest::EntidadPrueba;

namespace {

QList<int> numeros(std::initializer_list<int> n)
{
    return QList<int>(n);
}

QStringList textos(const QList<int> &numeros)
{
    QStringList t;
    for (int n : numeros)
        t << Carga_Texto(n);
    return t;
}

// The start of QX04 or of a programme program for the test entity, as its main() makes it.
std::unique_ptr<QWidget> Abrir_Programa(const QString &titulo, const qxtest::Escenario &e, Sesion &sesion)
{
    if (titulo == u"QX04")
        return Arranque::Abrir(e.dir());
    return programas::Abrir(titulo, e.dir(), EntidadPrueba::Argumento(), sesion);
}

// One program's start in a scenario; the window is shown as the program's main() shows it.
struct Comienzo {
    Comienzo(const QString &titulo, const QString &argumento, const qxtest::Escenario &e)
    {
        ventana = programas::Abrir(titulo, e.dir(), argumento, sesion);
        fin = std::make_unique<QSignalSpy>(ventana.get(), &VentanaPrograma::finPrograma);
    }
    Sesion sesion;
    std::unique_ptr<VentanaPrograma> ventana;
    std::unique_ptr<QSignalSpy> fin;
};

// What the user sees when the program asks about a locked file: the windows painted by then,
// still shown, and whether the pointer over them is the hourglass. `entretanto` runs before the
// answer is given.
class AlPreguntar : public QObject {
public:
    explicit AlPreguntar(std::function<void()> entretanto) : m_entretanto(std::move(entretanto))
    {
        qApp->installEventFilter(this);
        Bloqueos::Instalar();
        m_programa = db::LockWait::install({});
        db::LockWait::install({m_programa.waiting, m_programa.ended, [this](const QString &ruta) {
                                   for (QWidget *w : QApplication::topLevelWidgets())
                                       if (w->isVisible() && m_pintadas.contains(w))
                                           ventanas << w->windowTitle();
                                   const QCursor *c = QApplication::overrideCursor();
                                   reloj = !ventanas.isEmpty() && c && c->shape() == Qt::WaitCursor;
                                   m_entretanto();
                                   return m_programa.tryAgain(ruta);
                               }});
    }
    ~AlPreguntar() override { db::LockWait::install(m_programa); }

    QStringList ventanas; // titles of the windows painted and shown when the question came
    bool reloj = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            m_pintadas.insert(static_cast<QWidget *>(o));
        return false;
    }

private:
    std::function<void()> m_entretanto;
    db::LockWait::Ui m_programa;
    QSet<QWidget *> m_pintadas;
};

// The lines of a program's trace file.
QStringList Lineas_De_Traza(const QString &fichero)
{
    QFile f(fichero);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// Whether a program's trace tells that its window showed.
bool Mostrada(const QString &fichero)
{
    return Lineas_De_Traza(fichero).indexOf(QRegularExpression(QStringLiteral("^mostrada=\\d+$"))) >= 0;
}

// What a program's trace holds at two moments of its start: as its main window is first painted,
// and as each screen shows in it.
class MomentosDeTraza : public QObject {
public:
    explicit MomentosDeTraza(const QString &fichero) : m_fichero(fichero) { qApp->installEventFilter(this); }

    bool mostradaAlPintarse = false; // "mostrada" was written before the window's first paint
    QStringList pantallas;           // each screen shown, with " before mostrada" when it came first

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_pintada && qobject_cast<VentanaPrograma *>(o)) {
            m_pintada = true;
            mostradaAlPintarse = Mostrada(m_fichero);
        } else if (e->type() == QEvent::Show && o->isWidgetType()
                   && qobject_cast<QMdiSubWindow *>(static_cast<QWidget *>(o)->parentWidget())) {
            pantallas << o->objectName() + (Mostrada(m_fichero) ? QString() : QStringLiteral(" before mostrada"));
        }
        return false;
    }

private:
    QString m_fichero;
    bool m_pintada = false;
};

} // namespace

class TstArranque : public QObject {
    Q_OBJECT
private slots:
    void argumento_data();
    void argumento();
    void inicio_data();
    void inicio();
    void idioma_data();
    void idioma();
    void ajustes();
    void tamanoFijo();
    void sinCerrarNiMaximizar_data();
    void sinCerrarNiMaximizar();
    void barra_data();
    void barra();
    void salir();
    void entidadConNulos();
    void baseGeneralIlegible();
    void sinEntidad_data();
    void sinEntidad();
    void carpetaQueNoSePuedeHacer_data();
    void carpetaQueNoSePuedeHacer();
    void baseGeneralBloqueada_data();
    void baseGeneralBloqueada();
    void baseDelProgramaBloqueada();
    void trazaAlPintarse_data();
    void trazaAlPintarse();
};

void TstArranque::argumento_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<QString>("nif");
    QTest::addColumn<QString>("discrimi");
    QTest::newRow("nine characters") << "A12345678,01" << true << "A12345678" << "01";
    QTest::newRow("leading blank kept") << " 12345674,ZZ" << true << " 12345674" << "ZZ";
    QTest::newRow("leading blank lost") << "12345674,ZZ" << true << " 12345674" << "ZZ";
    QTest::newRow("seven characters padded to nine") << "1234567,01" << true << "  1234567" << "01";
    QTest::newRow("longer kept whole") << "1234567890,ZZ" << true << "1234567890" << "ZZ";
    QTest::newRow("last two characters") << "12345678Z,ABC" << true << "12345678Z" << "BC";
    QTest::newRow("comma in discriminator") << "A12345678,5" << true << "A12345678" << ",5";
    QTest::newRow("two commas") << "A12345678,X,01" << true << "A12345678" << "01";
    QTest::newRow("empty") << "" << false << "" << "";
    QTest::newRow("no comma") << "A12345678" << false << "" << "";
    QTest::newRow("empty tax number") << ",01" << false << "" << "";
    QTest::newRow("blank tax number") << "   ,01" << false << "" << "";
}

void TstArranque::argumento()
{
    QFETCH(QString, texto);
    QFETCH(bool, valido);
    QFETCH(QString, nif);
    QFETCH(QString, discrimi);
    const Argumento a = Argumento::Partir(texto);
    QCOMPARE(a.valido, valido);
    QCOMPARE(a.nif, nif);
    QCOMPARE(a.discrimi, discrimi);
}

void TstArranque::inicio_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("argumento");
    QTest::addColumn<bool>("corre");
    QTest::addColumn<QList<int>>("mensajes");
    for (const QString &t : programas::Titulos()) {
        const bool kw = t == u"KW04";
        const QByteArray p = t.toLatin1() + ": ";
        QTest::newRow(p + "entity found") << t << EntidadPrueba::Argumento() << true << QList<int>{};
        QTest::newRow(p + "leading blank lost") << t << EntidadPrueba::Argumento().mid(1) << true << QList<int>{};
        QTest::newRow(p + "no argument") << t << QString() << false << (kw ? numeros({5001}) : QList<int>{});
        QTest::newRow(p + "no comma") << t << QStringLiteral("12345674") << false
                                      << (kw ? numeros({5001}) : QList<int>{});
        QTest::newRow(p + "empty tax number") << t << QStringLiteral(",ZZ") << false
                                              << (kw ? numeros({5001}) : QList<int>{});
        // KW04 goes on without its entity (sinEntidad); the others end silently.
        if (!kw)
            QTest::newRow(p + "unknown entity") << t << QStringLiteral("B99999999,00") << false << QList<int>{};
    }
}

void TstArranque::inicio()
{
    QFETCH(QString, titulo);
    QFETCH(QString, argumento);
    QFETCH(bool, corre);
    QFETCH(QList<int>, mensajes);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Comienzo a(titulo, argumento, e);
    QCOMPARE(e.textos(), textos(mensajes));
    if (!mensajes.isEmpty())
        QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6002));
    QCOMPARE(a.ventana->terminaAlActivar(), !corre);
    if (!corre) {
        // The program ends at the window's first activation, and nothing is shown of it.
        QTRY_COMPARE(a.fin->count(), 1);
        QVERIFY(a.ventana->barra()->actions().isEmpty());
        return;
    }
    QCOMPARE(a.ventana->windowTitle(), Carga_Texto(1));
    QVERIFY(a.ventana->windowTitle() != QStringLiteral("???"));
    QCOMPARE(a.ventana->textoPanel(3), QStringLiteral("A 12345674 Talleres Ondarra"));
    QCOMPARE(a.ventana->textoPanel(1), QString());
    QCOMPARE(a.sesion.nif, EntidadPrueba::NIF);
    QCOMPARE(a.sesion.entidad.DG_NIF, EntidadPrueba::NIF);
    QCOMPARE(a.sesion.entidad.DG_DISCRIMI, EntidadPrueba::DISCRIMI);
    QVERIFY(QTest::qWaitForWindowActive(a.ventana.get()));
    QTest::qWait(20);
    QCOMPARE(a.fin->count(), 0);
    // No program writes anything of its own at start in the general database, but the user's
    // language row.
    QCOMPARE(e.cuenta("BASGEN", "SELECT count(*) FROM DBQXDAGE"), 1);
}

void TstArranque::idioma_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QVariant>("letra");
    QTest::addColumn<int>("idioma");
    for (const QString &t : programas::Titulos()) {
        const QByteArray p = t.toLatin1() + ": ";
        QTest::newRow(p + "C") << t << QVariant(QStringLiteral("C")) << 1;
        QTest::newRow(p + "c") << t << QVariant(QStringLiteral("c")) << 2;
        QTest::newRow(p + "E") << t << QVariant(QStringLiteral("E")) << 2;
        QTest::newRow(p + "empty letter") << t << QVariant(QString(u""_qs)) << 2;
        QTest::newRow(p + "Null letter") << t << QVariant() << 1;
        QTest::newRow(p + "no row") << t << QVariant(QStringLiteral("-")) << 1;
    }
}

void TstArranque::idioma()
{
    QFETCH(QString, titulo);
    QFETCH(QVariant, letra);
    QFETCH(int, idioma);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    const QString usuario = ModIdioma::Obtener_Usuario();
    const bool sinFila = letra.toString() == u"-";
    if (!sinFila)
        QVERIFY(e.ejecutar("BASGEN", "INSERT INTO CONFIGURA (USUARIO, IDIOMA, NEGRITA) VALUES (?, ?, 1)",
                           {usuario, letra.isNull() ? QVariant(QMetaType::fromType<QString>()) : letra}));
    Comienzo a(titulo, EntidadPrueba::Argumento(), e);
    QCOMPARE(a.sesion.ajustes.idioma, idioma);
    QCOMPARE(ModUtil::Idioma(), idioma);
    QCOMPARE(a.ventana->windowTitle(), ModUtil::Texto_Numero(idioma * 10000 + 1));
    QCOMPARE(a.ventana->accion(QStringLiteral("SALIR"))->toolTip(), ModUtil::Texto_Numero(idioma * 10000 + 8001));
    if (sinFila) {
        // A user without a row gets one, in Spanish.
        QCOMPARE(e.valor("BASGEN", "SELECT IDIOMA || '/' || NEGRITA FROM CONFIGURA WHERE USUARIO = ?", {usuario}),
                 QStringLiteral("C/0"));
    }
}

// Each program reads its own settings; the databases lie in the program folder's Bases folder.
void TstArranque::ajustes()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Comienzo kw(QStringLiteral("KW04"), EntidadPrueba::Argumento(), e);
    const Ajustes &a = kw.sesion.ajustes;
    QCOMPARE(a.base(QStringLiteral("BASKW")), e.carpeta().base(QStringLiteral("BASKW")));
    QCOMPARE(a.baseGeneral(), e.carpeta().general());
    QVERIFY(a.rutaBases.endsWith(QStringLiteral("/Bases/")));
    QCOMPARE(a.codigo(QStringLiteral("SUBKW")), QStringLiteral("KW"));
    QCOMPARE(a.codigo(QStringLiteral("AÑO")), QStringLiteral("2004"));
    QCOMPARE(a.codigo(QStringLiteral("SUBIL")), QString()); // another program's key is not read
    kw.ventana.reset();
    Comienzo zj(QStringLiteral("ZJ04"), EntidadPrueba::Argumento(), e);
    QCOMPARE(zj.sesion.ajustes.codigo(QStringLiteral("SUB80")), QStringLiteral("80"));
    QCOMPARE(zj.sesion.ajustes.base(QStringLiteral("BASAX")), e.carpeta().base(QStringLiteral("BASAX")));
}

// Maximised or stretched, a main window comes back to 800 x 600 pixels, centred; minimised it
// stays minimised.
void TstArranque::tamanoFijo()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QString &t : programas::Titulos()) {
        Comienzo a(t, EntidadPrueba::Argumento(), e);
        VentanaPrograma *v = a.ventana.get();
        QVERIFY(QTest::qWaitForWindowExposed(v));
        QCOMPARE(v->size(), QSize(800, 600));
        v->showMaximized();
        QTRY_VERIFY(!(v->windowState() & Qt::WindowMaximized));
        QTRY_COMPARE(v->size(), QSize(800, 600));
        QTRY_VERIFY(qAbs(v->frameGeometry().center().x() - pantalla.center().x()) <= 1);
        v->resize(1000, 700);
        QTRY_COMPARE(v->size(), QSize(800, 600));
        v->showMinimized();
        QTest::qWait(20);
        QVERIFY(v->windowState() & Qt::WindowMinimized);
    }
}

void TstArranque::sinCerrarNiMaximizar_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::newRow("QX04") << "QX04";
    for (const QString &t : programas::Titulos())
        QTest::newRow(qPrintable(t)) << t;
}

// Each main window asks the window manager for a title bar with its menu and a minimise button
// only: no close button (the close command is removed) and no maximise button (its size is fixed),
// also once another copy of the suite has asked for it to be shown in front.
void TstArranque::sinCerrarNiMaximizar()
{
    QFETCH(QString, titulo);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Sesion sesion;
    std::unique_ptr<QWidget> ventana = Abrir_Programa(titulo, e, sesion);
    QVERIFY(ventana);
    QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
    for (int vez = 0; vez < 2; ++vez) {
        const Qt::WindowFlags f = ventana->windowFlags();
        QVERIFY(f & Qt::CustomizeWindowHint);
        QVERIFY(f & Qt::WindowTitleHint);
        QVERIFY(f & Qt::WindowMinimizeButtonHint);
        QVERIFY2(!(f & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)), qPrintable(QString::number(f, 16)));
        Ventanas::Mostrar_Al_Frente(ventana.get());
        QTRY_COMPARE(ventana->size(), QSize(800, 600));
        QVERIFY(ventana->isVisible());
    }
}

void TstArranque::barra_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("claves");
    QTest::addColumn<QStringList>("visibles");
    QTest::addColumn<QStringList>("disponibles"); // buttons whose screens the program has
    QTest::newRow("KW04") << "KW04"
                          << QStringList{"SALIR", "", "ASIST", "", "ACCIO", "", "CALID", "", "AUTOR", "", "DISQU",
                                         "IMPRI", "", "INFOR"}
                          << QStringList{"SALIR", "ASIST", "ACCIO", "CALID", "AUTOR", "INFOR"}
                          << QStringList{"SALIR", "ASIST", "ACCIO", "CALID", "AUTOR", "INFOR"};
    QTest::newRow("ZJ04") << "ZJ04" << QStringList{"SALIR", "", "PROYECTOS"} << QStringList{"SALIR", "PROYECTOS"}
                          << QStringList{"SALIR", "PROYECTOS"};
    QTest::newRow("XK04") << "XK04" << QStringList{"SALIR", "", "PROYECTOS"} << QStringList{"SALIR", "PROYECTOS"}
                          << QStringList{"SALIR", "PROYECTOS"};
    QTest::newRow("JZ04") << "JZ04" << QStringList{"SALIR", "", "PROYECTOS"} << QStringList{"SALIR", "PROYECTOS"}
                          << QStringList{"SALIR", "PROYECTOS"};
    QTest::newRow("WQ04") << "WQ04" << QStringList{"SALIR", "", "PROYECTOS", "", "IMPRIMIR"}
                          << QStringList{"SALIR", "PROYECTOS", "IMPRIMIR"}
                          << QStringList{"SALIR", "PROYECTOS", "IMPRIMIR"};
}

// The toolbar's positions in order; a disabled toolbar is wholly disabled, and a button whose
// screen is not there stays disabled when the toolbar is enabled again.
void TstArranque::barra()
{
    QFETCH(QString, titulo);
    QFETCH(QStringList, claves);
    QFETCH(QStringList, visibles);
    QFETCH(QStringList, disponibles);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Comienzo a(titulo, EntidadPrueba::Argumento(), e);
    const QList<QAction *> acciones = a.ventana->barra()->actions();
    QStringList nombres, vistos;
    for (QAction *x : acciones) {
        nombres << x->objectName();
        if (x->isVisible() && !x->isSeparator())
            vistos << x->objectName();
    }
    QCOMPARE(nombres, claves);
    QCOMPARE(vistos, visibles);
    for (QAction *x : acciones)
        QVERIFY(x->isSeparator() || !x->toolTip().isEmpty());
    QVERIFY(a.ventana->boton(QStringLiteral("SALIR"))->isEnabled());
    a.ventana->Estado_Barra(false);
    for (QAction *x : acciones)
        QVERIFY(!x->isEnabled());
    a.ventana->Estado_Barra(true);
    // Only the buttons whose screens the program has are enabled again.
    // (A hidden position, as KW04's diskette, report and their separator, is never enabled.)
    for (QAction *x : acciones)
        QCOMPARE(x->isEnabled(), (x->isSeparator() && x->isVisible()) || disponibles.contains(x->objectName()));
}

void TstArranque::salir()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    // KW04 opens on its questionnaire, toolbar off, until the entity has answered it and named its
    // training manager.
    QVERIFY(e.sql(QStringLiteral("BASKW"),
                  QStringLiteral("INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI) VALUES (' 12345674', 'ZZ');"
                                 "INSERT INTO DBQXKWAU (QXAUNIF, QXAUDISCRIMI) VALUES (' 12345674', 'ZZ');")));
    for (const QString &t : programas::Titulos()) {
        Comienzo a(t, EntidadPrueba::Argumento(), e);
        a.ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.ventana.get()));
        qxtest::Usuario(a.ventana.get()).click(a.ventana->boton(QStringLiteral("SALIR")));
        QCOMPARE(a.fin->count(), 1);
        QCOMPARE(e.msg().cuenta(), 0);
    }
}

// Null fields of the entity's row read as empty texts.
void TstArranque::entidadConNulos()
{
    qxtest::Escenario e(false, QStringLiteral("INSERT INTO DBQXDAGE (DG_NIF, DG_DISCRIMI) VALUES (' 12345674', 'ZZ')"));
    QVERIFY(e.ok);
    for (const QString &t : programas::Titulos()) {
        Comienzo a(t, EntidadPrueba::Argumento(), e);
        QVERIFY(!a.ventana->terminaAlActivar());
        QCOMPARE(a.ventana->textoPanel(3), QStringLiteral(" 12345674 "));
    }
}

// A general database that cannot be read: the data-access error is shown and nothing is written
// in it, whatever the program; KW04 goes on without its entity (sinEntidad), the others end.
void TstArranque::baseGeneralIlegible()
{
    for (const QString &t : programas::Titulos()) {
        qxtest::Escenario e(true);
        QVERIFY(e.ok);
        {
            QFile f(e.carpeta().general());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("esto no es una base de datos");
        }
        Comienzo a(t, EntidadPrueba::Argumento(), e);
        QCOMPARE(a.ventana->terminaAlActivar(), t != u"KW04");
        QVERIFY(e.errores().count() + e.msg().cuenta() >= 1);
        if (t == u"KW04") {
            // Told by the data layer: the program adds nothing of its own.
            QVERIFY(!e.textos().contains(Carga_Texto(5302)));
            QCOMPARE(a.ventana->textoPanel(3), QString());
            QVERIFY(!a.ventana->boton(QStringLiteral("ASIST"))->isEnabled());
            QVERIFY(a.ventana->boton(QStringLiteral("SALIR"))->isEnabled());
            QTest::qWait(20);
            QCOMPARE(a.fin->count(), 0);
        } else {
            QTRY_COMPARE(a.fin->count(), 1);
        }
        a.ventana.reset();
        QFile f(e.carpeta().general());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("esto no es una base de datos"));
    }
}

void TstArranque::sinEntidad_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("letra");
    QTest::newRow("KW04: unknown entity, Spanish") << "KW04" << "unknown" << "C";
    QTest::newRow("KW04: unknown entity, Basque") << "KW04" << "unknown" << "E";
    QTest::newRow("KW04: general database held, Cancelar") << "KW04" << "held" << "C";
    for (const QString &t : programas::Titulos().mid(1))
        QTest::addRow("%s: general database held, Cancelar", qPrintable(t)) << t << "held" << "C";
}

// KW04 started for an entity it cannot read (none under that key, or the general database held by
// another program and the wait declined) goes on: the failure told once, the entity left empty,
// the status panel and the special code empty, the toolbar built. No screen opens then, so nothing
// is stored under an empty key: the buttons of the screens (and of the diskette) are off, and a
// click on one does nothing; the regulation documents open and Salir ends the program. The other
// programs end at the first activation, the lock question the only message.
void TstArranque::sinEntidad()
{
    QFETCH(QString, titulo);
    QFETCH(QString, caso);
    QFETCH(QString, letra);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    // A special body's tax number: the program would give it its code if it took the command line
    // for the entity.
    QString argumento = QStringLiteral("Q9900003C,00");
    if (caso == u"held") {
        argumento = EntidadPrueba::Argumento();
        bloqueo = std::make_unique<qxtest::Bloqueo>(e.carpeta().general());
        QVERIFY(bloqueo->ok);
        e.msg().responder(clsMensaje::Cancelar);
    }
    Comienzo a(titulo, argumento, e);
    QCOMPARE(e.msg().cuenta(), 1);
    if (caso == u"held") {
        QCOMPARE(e.msg().ultimo().botones, int(clsMensaje::ReintentarCancelar));
        QVERIFY(e.msg().ultimo().texto.contains(QDir::toNativeSeparators(e.carpeta().general())));
    } else {
        QCOMPARE(e.msg().ultimo().titulo, Carga_Texto(6002));
        QCOMPARE(e.msg().ultimo().texto, Carga_Texto(5302));
    }
    QCOMPARE(e.errores().count(), 0);
    if (titulo != u"KW04") {
        QVERIFY(a.ventana->terminaAlActivar());
        QTRY_COMPARE(a.fin->count(), 1);
        QVERIFY(a.ventana->barra()->actions().isEmpty());
        return;
    }
    auto *kw = static_cast<MDISoKaw *>(a.ventana.get());
    QVERIFY(!kw->terminaAlActivar());
    QVERIFY(!kw->sesion().entidadLeida);
    QCOMPARE(kw->sesion().entidad, T_clsDG{});
    QCOMPARE(kw->textoPanel(3), QString());
    QCOMPARE(kw->estado().gsEntidadEspecial, QString());
    QCOMPARE(kw->estado().gsRazonSocial, QString());
    QCOMPARE(kw->windowTitle(), Carga_Texto(1));
    QVERIFY(QTest::qWaitForWindowActive(kw));
    QTest::qWait(20);
    QCOMPARE(a.fin->count(), 0);
    QVERIFY(kw->Primera_Pantalla_Hecha());
    QVERIFY(kw->area()->subWindowList().isEmpty());
    // The toolbar as always; on, what works without the entity.
    QStringList vistos, encendidos;
    for (QAction *x : kw->barra()->actions())
        if (x->isVisible() && !x->isSeparator()) {
            vistos << x->objectName();
            if (x->isEnabled())
                encendidos << x->objectName();
        }
    QCOMPARE(vistos, (QStringList{"SALIR", "ASIST", "ACCIO", "CALID", "AUTOR", "INFOR"}));
    QCOMPARE(encendidos, (QStringList{"SALIR", "INFOR"}));
    QVERIFY(!kw->accion(QStringLiteral("DISQU"))->isEnabled());
    qxtest::Usuario u(kw);
    for (const char *clave : {"ASIST", "ACCIO", "CALID", "AUTOR"}) {
        e.msg().limpiar();
        u.clickApagado(kw->boton(QString::fromLatin1(clave)));
        QCOMPARE(e.textos(), QStringList());
        QVERIFY2(kw->area()->subWindowList().isEmpty(), clave);
        QVERIFY2(kw->boton(QStringLiteral("SALIR"))->isEnabled(), clave);
    }
    // A screen reached otherwise is refused, told why.
    QVERIFY(!kw->Mostrar_Pantalla(QStringLiteral("FrmAccion")));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(5303)});
    QVERIFY(kw->area()->subWindowList().isEmpty());
    // The regulation documents store nothing: they open.
    e.msg().limpiar();
    bool documentos = false;
    qxtest::EnDialogo([&](QWidget *d) {
        documentos = d->objectName() == u"FrmInfor";
        qxtest::Usuario(d).click(QStringLiteral("Boton(0)"));
    });
    u.click(kw->accion(QStringLiteral("INFOR")));
    QVERIFY(documentos);
    QCOMPARE(e.msg().cuenta(), 0);
    for (const char *tabla : {"DBQXKWAX", "DBQXKWRC", "DBQXKWAU", "DBQXKWAC", "DBQXKWCFG"})
        QCOMPARE(e.cuenta("BASKW", QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla))), 0);
    u.click(kw->accion(QStringLiteral("SALIR")));
    QCOMPARE(a.fin->count(), 1);
}

void TstArranque::carpetaQueNoSePuedeHacer_data()
{
    qxtest::Idiomas();
}

// The folder of the submission templates cannot be made (a file stands under its name): the start
// tells it once, in the user's language, naming each template; the program goes on.
void TstArranque::carpetaQueNoSePuedeHacer()
{
    QFETCH(QString, letra);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    const QString carpeta = QDir::cleanPath(Bootstrap::templateFolder(e.dir()));
    QVERIFY(QDir(carpeta).removeRecursively());
    {
        QFile f(carpeta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no soy una carpeta");
    }
    Comienzo a(QStringLiteral("WQ04"), EntidadPrueba::Argumento(), e);
    QVERIFY(!a.ventana->terminaAlActivar());
    const QList<MensajesPrueba::Mostrado> avisos = e.msg().mostrados();
    QCOMPARE(avisos.size(), 1);
    QVERIFY(avisos.first().sistema);
    const QString general = Bootstrap::templatePath(e.dir(), QStringLiteral("BASGEN"));
    const QStringList lineas = avisos.first().texto.split(u'\n');
    QVERIFY2(lineas.contains(Textos::Texto_Comun(68, letra).arg(QDir::toNativeSeparators(general))),
             qPrintable(avisos.first().texto));
    for (const QString &linea : lineas)
        QVERIFY2(linea.startsWith(Textos::Texto_Comun(68, letra).section(u'%', 0, 0)), qPrintable(linea));
}

void TstArranque::baseGeneralBloqueada_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::newRow("KW04") << QStringLiteral("KW04");
    QTest::newRow("QX04") << QStringLiteral("QX04");
}

// A general database another program holds locked at the start: the program shows a window of its
// own, painted, with the hourglass, before it asks about the file; the other program ends, the
// user tries again, and the start goes on as usual, its main window alone on the screen.
void TstArranque::baseGeneralBloqueada()
{
    QFETCH(QString, titulo);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    auto otro = std::make_unique<db::Connection>(); // another program, writing
    QVERIFY(otro->open(e.carpeta().general()));
    QVERIFY(otro->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    AlPreguntar alPreguntar([&] { otro.reset(); });
    e.msg().responder(clsMensaje::Reintentar);
    Sesion sesion;
    std::unique_ptr<QWidget> ventana = Abrir_Programa(titulo, e, sesion);
    QCOMPARE(e.msg().cuenta(), 1);
    QCOMPARE(e.msg().ultimo().botones, int(clsMensaje::ReintentarCancelar));
    QVERIFY(e.msg().ultimo().texto.contains(QDir::toNativeSeparators(e.carpeta().general())));
    QCOMPARE(alPreguntar.ventanas, QStringList{titulo});
    QVERIFY(alPreguntar.reloj);
    if (titulo != u"QX04")
        QCOMPARE(sesion.nif, EntidadPrueba::NIF);
    QList<QWidget *> mostradas;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            mostradas << w;
    QCOMPARE(mostradas, QList<QWidget *>{ventana.get()});
}

// KW04's own database held locked by another program at the start: its first screen waits for the
// file on the main window, already painted under the hourglass, and asks once about that file.
void TstArranque::baseDelProgramaBloqueada()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    auto otro = std::make_unique<db::Connection>(); // another program, writing
    QVERIFY(otro->open(e.carpeta().base(QStringLiteral("BASKW"))));
    QVERIFY(otro->exec(QStringLiteral("BEGIN EXCLUSIVE")));
    AlPreguntar alPreguntar([&] { otro.reset(); });
    e.msg().responder(clsMensaje::Reintentar);
    Sesion sesion;
    auto ventana = programas::Abrir(QStringLiteral("KW04"), e.dir(), EntidadPrueba::Argumento(), sesion);
    QVERIFY(ventana);
    QTRY_COMPARE_WITH_TIMEOUT(e.msg().cuenta(), 1, 15000);
    QVERIFY(e.msg().ultimo().texto.contains(QDir::toNativeSeparators(e.carpeta().base(QStringLiteral("BASKW")))));
    QCOMPARE(alPreguntar.ventanas, QStringList{ventana->windowTitle()});
    QVERIFY(alPreguntar.reloj);
}

void TstArranque::trazaAlPintarse_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QStringList>("pantallas"); // the screens that open by themselves at the start
    for (const QString &t : programas::Titulos())
        QTest::newRow(qPrintable(t)) << t << (t == u"KW04" ? QStringList{QStringLiteral("FrmRLC")} : QStringList{});
}

// The trace tells the moment the main window is painted: "mostrada" is written after its first
// paint, and before a screen the start opens once the window is painted (KW04's quality screen
// for an entity that has none yet), so the start benchmark's clock stops where the user sees the
// window in every program.
void TstArranque::trazaAlPintarse()
{
    QFETCH(QString, titulo);
    QFETCH(QStringList, pantallas);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    const QString fichero = e.dir() + QStringLiteral("/traza.txt");
    qputenv("QX_TRAZA", fichero.toUtf8());
    const auto sinTraza = qScopeGuard([] { qunsetenv("QX_TRAZA"); });
    MomentosDeTraza momentos(fichero);
    Sesion sesion;
    auto ventana = programas::Abrir(titulo, e.dir(), EntidadPrueba::Argumento(), sesion);
    QVERIFY(ventana);
    QTRY_VERIFY(Mostrada(fichero));
    QTRY_COMPARE(momentos.pantallas, pantallas);
    QVERIFY(!momentos.mostradaAlPintarse);
}

QX_TEST(TstArranque)
#include "tst_arranque.moc"
