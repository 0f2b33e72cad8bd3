#include "platform/sys/AppRegistry.h"
#include "platform/ui/BarraQK2.h"
#include "platform/ui/Barras.h"
#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/ButtonBar.h"
#include "platform/ui/Estilo.h"
#include "platform/ui/Iconos.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/tests/Pruebas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

class TstVentanas : public QObject {
    Q_OBJECT
private slots:
    void ventanaPrincipalFija();
    void sinCerrar();
    void sinCerrarNiMaximizar_data();
    void sinCerrarNiMaximizar();
    void dialogoCentrado();
    void cajaCentradaConSuMarco();
    void relojYTwips();
    void barraDeTitulo();
    void barraDeBotones();
    void barrasDeHerramientasYEstado();
    void traidoAlFrente();
    void galeria();
    void estiloConDibujos();
    void estiloSinCaracteresDeControl();
    void barraDeBotonesSalidaTrasUnDialogo();
    void trasPrimeraPintura();
};

// Another program's request shows the registered window maximised.
void TstVentanas::traidoAlFrente()
{
    const QString titulo = QStringLiteral("QXV%1").arg(QCoreApplication::applicationPid());
    QWidget w;
    std::unique_ptr<AppRegistry> registro = Ventanas::Registrar_Titulo(titulo);
    QVERIFY(registro);
    QVERIFY(!Ventanas::Registrar_Titulo(titulo)); // the title is held
    QVERIFY(Ventanas::Atender_Activacion(std::move(registro), &w));
    QVERIFY(!Ventanas::Registrar_Titulo(titulo)); // and stays held by the window
    QVERIFY(!w.isVisible());
    Aplicaciones::Activar_Aplicacion(titulo);
    QTRY_VERIFY(w.isVisible());
    QTRY_VERIFY(w.windowState() & Qt::WindowMaximized);
}

void TstVentanas::ventanaPrincipalFija()
{
    QMainWindow w;
    Ventanas::Fijar_Tamano(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(800, 600));
    w.showMaximized();
    QTRY_VERIFY(!(w.windowState() & Qt::WindowMaximized));
    QTRY_COMPARE(w.size(), QSize(800, 600));
    w.resize(300, 200);
    QTRY_COMPARE(w.size(), QSize(800, 600));
}

void TstVentanas::sinCerrar()
{
    QWidget w;
    Ventanas::Quitar_Cerrar(&w);
    QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window manager's request is refused...
    QCloseEvent peticion;
    peticion.setAccepted(true);
    QSpontaneKeyEvent::setSpontaneous(&peticion);
    QApplication::sendEvent(&w, &peticion);
    QVERIFY(w.isVisible());
    // ...the program's own close works.
    QVERIFY(w.close());
    QVERIFY(!w.isVisible());
}

void TstVentanas::sinCerrarNiMaximizar_data()
{
    QTest::addColumn<QStringList>("pasos");
    QTest::newRow("fixed size, then no close") << QStringList{"fijar", "quitar"};
    QTest::newRow("no close, then fixed size") << QStringList{"quitar", "fijar"};
    QTest::newRow("shown, then no close") << QStringList{"fijar", "mostrar", "quitar"};
    QTest::newRow("no close twice") << QStringList{"fijar", "quitar", "mostrar", "quitar"};
    QTest::newRow("maximised from outside") << QStringList{"fijar", "quitar", "mostrar", "maximizar"};
}

// A main window of fixed size without its close command asks the window manager for a title, its
// menu and a minimise button only: neither a close nor a maximise button, whatever the order of
// the two rules; once shown it stays shown.
void TstVentanas::sinCerrarNiMaximizar()
{
    QFETCH(QStringList, pasos);
    QMainWindow w;
    for (const QString &paso : std::as_const(pasos)) {
        if (paso == u"fijar")
            Ventanas::Fijar_Tamano(&w);
        else if (paso == u"quitar")
            Ventanas::Quitar_Cerrar(&w);
        else if (paso == u"maximizar")
            Ventanas::Mostrar_Al_Frente(&w);
        else
            w.show();
    }
    const Qt::WindowFlags f = w.windowFlags();
    QCOMPARE(f & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(f & Qt::CustomizeWindowHint);
    QVERIFY(f & Qt::WindowTitleHint);
    QVERIFY(f & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(f & Qt::WindowCloseButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    if (pasos.contains(QStringLiteral("mostrar")))
        QTRY_VERIFY(w.isVisible());
    QTRY_COMPARE(w.size(), QSize(800, 600));
}

void TstVentanas::dialogoCentrado()
{
    QWidget dueno;
    dueno.setGeometry(100, 100, 600, 400);
    dueno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dueno));
    QDialog d(&dueno);
    d.resize(200, 100);
    Ventanas::Centrar_En_Propietario(&d);
    QCOMPARE(d.frameGeometry().center(), dueno.frameGeometry().center());
}

// A box placed before it is first shown, when its own frame is not known yet, stands centred on
// what is seen of its main window with the frame it then takes, taken to be the main window's.
void TstVentanas::cajaCentradaConSuMarco()
{
    QWidget principal;
    principal.setFixedSize(700, 500);
    principal.move(30, 20);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    const QMargins marco = Ventanas::Marco(&principal);
    QVERIFY(!marco.isNull());
    for (const bool hecha : {false, true}) {
        QDialog caja(&principal);
        caja.resize(300, 120);
        // Made and laid out already, as a message box is before it is placed.
        if (hecha) {
            caja.setAttribute(Qt::WA_DontShowOnScreen);
            caja.show();
            caja.hide();
            caja.setAttribute(Qt::WA_DontShowOnScreen, false);
        } else {
            QCOMPARE(Ventanas::Marco(&caja), marco);
        }
        Ventanas::Colocar_Mensaje(&caja);
        caja.show();
        QVERIFY(QTest::qWaitForWindowExposed(&caja));
        QCOMPARE(Ventanas::Marco(&caja), marco);
        const QPoint desvio = caja.frameGeometry().center() - principal.frameGeometry().center();
        QVERIFY2(qAbs(desvio.x()) <= 1 && qAbs(desvio.y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 off the centre").arg(desvio.x()).arg(desvio.y())));
    }
}

void TstVentanas::relojYTwips()
{
    QCOMPARE(Ventanas::Twips_A_Pixeles(1245), 83);
    QCOMPARE(Ventanas::Twips_A_Pixeles(285), 19);
    QCOMPARE(Ventanas::Twips_A_Pixeles(7), 0);
    QCOMPARE(Ventanas::Twips_A_Pixeles(8), 1);
    QCOMPARE(Ventanas::Pixeles_A_Twips(800), 12000);
    QVERIFY(!QApplication::overrideCursor());
    {
        RelojArena reloj;
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!QApplication::overrideCursor());
}

void TstVentanas::barraDeTitulo()
{
    QWidget padre;
    BarraQK2 b;
    b.setProperty("Titulo", QStringLiteral("ZAJORAL"));
    b.setSubtitulo(QStringLiteral("1/6"));
    QCOMPARE(b.Titulo(), QStringLiteral("ZAJORAL"));
    QCOMPARE(b.property("Subtitulo").toString(), QStringLiteral("1/6"));
    b.setEstilo(BarraQK2::Estilo::Claro);
    QCOMPARE(b.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    padre.resize(500, 300);
    b.setParent(&padre);
    b.Ajustar_Ancho();
    QCOMPARE(b.width(), 500);
}

void TstVentanas::barraDeBotones()
{
    ButtonBar barra;
    const int g0 = barra.anadirGrupo(QStringLiteral("Quexora"));
    const int g1 = barra.anadirGrupo(QStringLiteral("Programas"));
    barra.anadirElemento(g0, QStringLiteral("Datos generales"), QIcon(), QStringLiteral("DATOS"));
    barra.anadirElemento(g1, QStringLiteral("Kawira"));
    barra.anadirElemento(g1, QStringLiteral("Zajoral"), QIcon(), QStringLiteral("ZJ"));
    QCOMPARE(g0, 0);
    QCOMPARE(g1, 1);
    QCOMPARE(barra.grupos(), 2);
    QCOMPARE(barra.elementos(g1), 2);
    QSignalSpy pulsado(&barra, &ButtonBar::elementoPulsado);
    barra.show();
    barra.setGrupoActual(g1);
    // An item that a dialog opened by an earlier click left drawn as under the pointer is drawn
    // plain again once the pointer clicks another.
    auto *zj = barra.findChild<QToolButton *>(QStringLiteral("ZJ"));
    barra.boton(g1, 0)->setAttribute(Qt::WA_UnderMouse);
    QCursor::setPos(zj->mapToGlobal(zj->rect().center()));
    QTest::mouseClick(zj, Qt::LeftButton);
    QCOMPARE(pulsado.count(), 1);
    QCOMPARE(pulsado.first(), (QList<QVariant>{1, 1}));
    QVERIFY(!barra.boton(g1, 0)->underMouse());
    QVERIFY(zj->underMouse());
    barra.setElementoActivo(g1, 1, false);
    QTest::mouseClick(barra.boton(g1, 1), Qt::LeftButton);
    QCOMPARE(pulsado.count(), 1);
    barra.setTituloElemento(g1, 0, QStringLiteral("KAWIRA"));
    QCOMPARE(barra.tituloElemento(g1, 0), QStringLiteral("KAWIRA"));
    QCOMPARE(barra.boton(g1, 2), nullptr);
}

void TstVentanas::barrasDeHerramientasYEstado()
{
    QPixmap verde(16, 16), gris(16, 16);
    verde.fill(Qt::green);
    gris.fill(Qt::gray);
    QToolBar barra;
    QAction *a = Barras::Anadir_Boton(&barra, QStringLiteral("ACCIO"), QIcon(verde), QIcon(gris),
                                      QStringLiteral("Acciones"));
    QCOMPARE(a->objectName(), QStringLiteral("ACCIO"));
    QCOMPARE(a->toolTip(), QStringLiteral("Acciones"));
    const QImage activa = a->icon().pixmap(16, 16, QIcon::Normal).toImage();
    const QImage inactiva = a->icon().pixmap(16, 16, QIcon::Disabled).toImage();
    QCOMPARE(activa.pixelColor(8, 8), QColor(Qt::green));
    QCOMPARE(inactiva.pixelColor(8, 8), QColor(Qt::gray));

    BarraEstado estado;
    QCOMPARE(estado.anadirPanel(100, QStringLiteral("KW04")), 1);
    QCOMPARE(estado.anadirPanel(), 2);
    estado.setTextoPanel(2, QStringLiteral("B12345678 - 01"));
    QCOMPARE(estado.textoPanel(2), QStringLiteral("B12345678 - 01"));
    QCOMPARE(estado.textoPanel(3), QString());
    // A text longer than the window shows cut in its panel and leaves the bar at the window's width.
    QWidget ventana;
    ventana.setFixedSize(300, 60);
    auto *abajo = new BarraEstado(&ventana);
    abajo->setGeometry(0, 30, 300, 30);
    abajo->anadirPanel(40, QStringLiteral("QX"));
    abajo->anadirPanel();
    const QString largo = QStringLiteral("A - 12345674 - ").repeated(20);
    abajo->setTextoPanel(2, largo);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    auto *panel = abajo->findChild<EtiquetaDato *>(QStringLiteral("Panel(2)"));
    QVERIFY(panel->geometry().right() < 300);
    QVERIFY(panel->textoMostrado().endsWith(QChar(0x2026)));
    QCOMPARE(panel->toolTip(), largo);
    QCOMPARE(abajo->textoPanel(2), largo);
}

// What waits for a window's first paint runs once, after the window and its children are drawn,
// in the order it was asked: a start's trace asked as the window is shown comes before a screen
// that asks from the event loop, before the paint, to open once the window is painted; what a
// step asks meanwhile comes after the steps asked before it. A later paint runs nothing again.
void TstVentanas::trasPrimeraPintura()
{
    struct Pinturas : QObject {
        int veces = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            veces += e->type() == QEvent::Paint;
            return false;
        }
    } hija;
    QMainWindow ventana;
    auto *etiqueta = new QLabel(QStringLiteral("Texto"), &ventana);
    ventana.setCentralWidget(etiqueta);
    etiqueta->installEventFilter(&hija);
    QStringList hecho;
    const auto paso = [&](const QString &nombre) {
        return [&, nombre] { hecho << (hija.veces ? nombre : nombre + QStringLiteral(" before the paint")); };
    };
    Ventanas::Tras_Primera_Pintura(&ventana, [&] {
        paso(QStringLiteral("trace"))();
        Ventanas::Tras_Primera_Pintura(&ventana, paso(QStringLiteral("asked by the trace")));
    });
    QMetaObject::invokeMethod(
        &ventana,
        [&] {
            QVERIFY(!hija.veces);
            Ventanas::Tras_Primera_Pintura(&ventana, paso(QStringLiteral("first screen")));
        },
        Qt::QueuedConnection);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    const QStringList orden{QStringLiteral("trace"), QStringLiteral("first screen"), QStringLiteral("asked by the trace")};
    QTRY_COMPARE(hecho, orden);
    ventana.update();
    QTRY_VERIFY(hija.veces > 1);
    QCoreApplication::processEvents();
    QCOMPARE(hecho, orden);
}

// The gallery shows every part; its picture is kept in the build folder for a person to look at.
void TstVentanas::galeria()
{
    const QString dir = qEnvironmentVariable("QX_BUILD_DIR", QDir::tempPath());
    const QString png = dir + QStringLiteral("/ui-gallery.png");
    QFile::remove(png);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QX_GALERIA), {QStringLiteral("--captura"), png});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);
    QImage imagen(png);
    QVERIFY(!imagen.isNull());
    QCOMPARE(imagen.size(), QSize(800, 600));
}

// An item a dialog kept from hearing that the pointer left (its click opened the dialog) is told
// it by its own leave events once the pointer clicks another item: a style that draws the hover
// from those events draws it plain again.
void TstVentanas::barraDeBotonesSalidaTrasUnDialogo()
{
    struct Oyente : QObject {
        QList<QEvent::Type> oidos;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Leave || e->type() == QEvent::HoverLeave)
                oidos << e->type();
            return false;
        }
    } oyente;
    ButtonBar barra;
    barra.anadirGrupo(QStringLiteral("Ayudas"));
    barra.anadirElemento(0, QStringLiteral("Fomento de la estabilidad"));
    barra.anadirElemento(0, QStringLiteral("Contratación"));
    barra.show();
    QToolButton *fomento = barra.boton(0, 0), *otra = barra.boton(0, 1);
    fomento->setAttribute(Qt::WA_UnderMouse);
    fomento->installEventFilter(&oyente);
    otra->installEventFilter(&oyente);
    QCursor::setPos(otra->mapToGlobal(otra->rect().center()));
    QTest::mouseClick(otra, Qt::LeftButton);
    QVERIFY(!fomento->underMouse());
    QCOMPARE(oyente.oidos, (QList<QEvent::Type>{QEvent::Leave, QEvent::HoverLeave}));
}

QX_TEST(TstVentanas)
#include "tst_ventanas.moc"

namespace {
QImage imagen(const QIcon &icono)
{
    return icono.pixmap(16).toImage();
}
} // namespace

// Under the programs' style every text box, once shown, refuses control characters.
void TstVentanas::estiloSinCaracteresDeControl()
{
    Estilo::Instalar();
    QWidget w;
    auto *caja = new QLineEdit(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    caja->setFocus();
    QTest::keyClicks(caja, QStringLiteral("ab"));
    caja->insert(QStringLiteral("c\u0001d")); // as a paste inserts
    emit caja->textEdited(caja->text());
    QCOMPARE(caja->text(), QStringLiteral("abcd"));
}

// The style draws the toolbar's overflow button and the inner windows' frame buttons with the
// programs' pictures, and leaves every other picture and measure to the style it wraps.
void TstVentanas::estiloConDibujos()
{
    const QString antes = QApplication::style()->name();
    const int marco = QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    Estilo::Instalar();
    auto *estilo = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(estilo);
    QCOMPARE(estilo->baseStyle()->name(), antes);
    QCOMPARE(QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth), marco);

    QMainWindow w;
    auto *barra = new QToolBar(&w);
    w.addToolBar(barra);
    auto *ampliar = barra->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(ampliar);
    QCOMPARE(imagen(ampliar->icon()), imagen(Iconos::Icono(QStringLiteral("AMPLIAR"))));

    auto *area = new QMdiArea(&w);
    w.setCentralWidget(area);
    QMdiSubWindow *hija = area->addSubWindow(new QWidget);
    QVERIFY(hija->systemMenu());
    QStringList dibujos;
    for (QAction *a : hija->systemMenu()->actions()) {
        if (a->icon().isNull())
            continue;
        const QImage i = imagen(a->icon());
        for (const char *n : {"MINIMIZAR", "MAXIMIZAR", "RESTAURAR", "CERRAR"})
            if (i == imagen(Iconos::Icono(QLatin1String(n))))
                dibujos << QLatin1String(n);
    }
    dibujos.sort();
    QCOMPARE(dibujos, QStringList({"CERRAR", "MAXIMIZAR", "MINIMIZAR", "RESTAURAR"}));

    QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    QApplication::setStyle(QStyleFactory::create(antes));
}
