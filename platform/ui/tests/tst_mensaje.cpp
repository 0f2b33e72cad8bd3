/*
 * Checks the program's message boxes along two paths. While a MensajesPrueba object is alive,
 * messages are recorded in it, and the tests read back their title, text, buttons, default answer
 * and place. Without one, or while a MensajesPrueba::Reales is also alive, the box is really
 * shown; as that call blocks, a zero timer set beforehand looks at the box from inside its event
 * loop. The order of construction therefore decides which path a call takes. The interface
 * language and the error handler outlive a test, so the tests that change them put them back.
 */
#include "platform/base/Textos.h"
#include "platform/testsupport/ErrorRecorder.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"
#include "platform/ui/tests/Pruebas.h"

#include <QAbstractButton>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

// QtTest runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, fetching the columns by the names given there.
class TstMensaje : public QObject {
    Q_OBJECT
private slots:
    void costuraRespondeYRegistra();
    void sinRespuestaNuncaEsSi_data();
    void sinRespuestaNuncaEsSi();
    void cajaSistemaYErroresDeBibliotecas();
    void dialogoReal_data();
    void dialogoReal();
    void enterPulsaElBotonPorDefecto_data();
    void enterPulsaElBotonPorDefecto();
    void centradaEnLaVentanaPrincipal_data();
    void centradaEnLaVentanaPrincipal();
    void centradaAlMostrarse_data();
    void centradaAlMostrarse();
    void tituloEntero_data();
    void tituloEntero();
    void avisoLargoConSuMarco();
};

void TstMensaje::costuraRespondeYRegistra()
{
    MensajesPrueba costura;
    // The queued answers are handed out in order, one per message: the first call below gets Si,
    // the second Reintentar. The final check that none is pending shows that both were used.
    costura.responder({clsMensaje::Si, clsMensaje::Reintentar});
    clsMensaje m;
    QString letra = QStringLiteral("C");
    QCOMPARE(m.Mostrar(QStringLiteral("Borrar acción."), QStringLiteral("¿Desea borrar?"), 3, 4, letra),
             int(clsMensaje::Si));
    // The carriage return must reach the record as it is. It becomes a line feed for display, as
    // dialogoReal checks on the box itself.
    QCOMPARE(m.Mostrar(QStringLiteral("No hay disquete."), QStringLiteral("a\rb"), 0, 2, letra),
             int(clsMensaje::Reintentar));
    // The language letter is passed as a variable, so this checks that the calls leave it
    // unchanged.
    QCOMPARE(letra, QStringLiteral("C"));
    QCOMPARE(costura.cuenta(), 2);
    QCOMPARE(costura.mostrados()[0].titulo, QStringLiteral("Borrar acción."));
    QCOMPARE(costura.mostrados()[0].tipo, 3);
    QCOMPARE(costura.mostrados()[0].botones, 4);
    QCOMPARE(costura.mostrados()[1].texto, QStringLiteral("a\rb"));
    QCOMPARE(costura.mostrados()[1].botones, 2);
    QCOMPARE(costura.pendientes(), 0);
}

// Each button set is paired with the answer expected when nobody has queued one. Where there is a
// choice it is the one that does not go ahead: No, Abortar or Cancelar, not Si or Reintentar. A
// single Aceptar leaves no choice.
void TstMensaje::sinRespuestaNuncaEsSi_data()
{
    QTest::addColumn<int>("botones");
    QTest::addColumn<int>("respuesta");
    QTest::newRow("aceptar") << 0 << int(clsMensaje::Aceptar);
    QTest::newRow("si-no") << 4 << int(clsMensaje::No);
    QTest::newRow("abortar-reintentar-ignorar") << 2 << int(clsMensaje::Abortar);
    QTest::newRow("reintentar-cancelar") << 5 << int(clsMensaje::Cancelar);
}

void TstMensaje::sinRespuestaNuncaEsSi()
{
    QFETCH(int, botones);
    QFETCH(int, respuesta);
    MensajesPrueba costura;
    clsMensaje m;
    // Nothing has been queued in the seam, so the value returned is its fallback for this button
    // set.
    QCOMPARE(m.Mostrar(QStringLiteral("t"), QStringLiteral("x"), 3, botones, QStringLiteral("E")), respuesta);
}

// System boxes and errors reported by libraries must end up in the same record as the messages of
// clsMensaje, told apart by their sistema and critico marks.
void TstMensaje::cajaSistemaYErroresDeBibliotecas()
{
    MensajesPrueba costura;
    CajaSistema::Mostrar(QStringLiteral("KW04"), QStringLiteral("52   Nombre de archivo incorrecto"));
    Instalar_Cajas_De_Error();
    ErrorReporter::report(QStringLiteral("ENT04LIB"), QStringLiteral("3024 - No se encuentra"));
    // Taken off before the first check, because a QCOMPARE that fails returns from the test at
    // once and would leave the handler in place for the tests that follow.
    ErrorReporter::install(nullptr);
    QCOMPARE(costura.cuenta(), 2);
    QVERIFY(costura.mostrados()[0].sistema);
    // No icon was given to the system box, so it must not count as critical, whereas the reported
    // library error below must.
    QVERIFY(!costura.mostrados()[0].critico);
    QCOMPARE(costura.mostrados()[1].titulo, QStringLiteral("ENT04LIB"));
    QCOMPARE(costura.mostrados()[1].texto, QStringLiteral("3024 - No se encuentra"));
    QVERIFY(costura.mostrados()[1].critico);
}

void TstMensaje::dialogoReal_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("botones");
    QTest::addColumn<QStringList>("titulos");
    QTest::addColumn<int>("alEscapar");
    QTest::addColumn<bool>("sinTraducir"); // Qt's own words not translated yet, as at a program's start
    QTest::newRow("castellano si-no") << "C" << 4 << QStringList{"Sí", "No"} << int(clsMensaje::No) << false;
    QTest::newRow("euskera si-no") << "E" << 4 << QStringList{"Bai", "Ez"} << int(clsMensaje::No) << false;
    QTest::newRow("castellano aceptar") << "C" << 0 << QStringList{"Aceptar"} << int(clsMensaje::Aceptar) << false;
    QTest::newRow("euskera reintentar")
        << "E" << 2 << QStringList{"Eten", "Berriro saiatu", "Ez ikusi"} << int(clsMensaje::Abortar) << false;
    QTest::newRow("castellano reintentar-cancelar")
        << "C" << 5 << QStringList{"Reintentar", "Cancelar"} << int(clsMensaje::Cancelar) << false;
    QTest::newRow("euskera reintentar-cancelar")
        << "E" << 5 << QStringList{"Berriro saiatu", "Utzi"} << int(clsMensaje::Cancelar) << false;
    // The plain box's standard button, in the program's language (-1: the plain box), also before
    // Qt's own words are translated (a library error while the program starts).
    for (const bool sinTraducir : {false, true}) {
        // The suffix keeps apart the names of the rows that are built once for each state of the
        // translations.
        const char *cuando = sinTraducir ? ", al arrancar" : "";
        QTest::addRow("caja del sistema, castellano%s", cuando)
            << "C" << -1 << QStringList{"Aceptar"} << int(clsMensaje::Aceptar) << sinTraducir;
        QTest::addRow("caja del sistema, euskera%s", cuando)
            << "E" << -1 << QStringList{"Onartu"} << int(clsMensaje::Aceptar) << sinTraducir;
        QTest::addRow("castellano aceptar%s", cuando)
            << "C" << 0 << QStringList{"Aceptar"} << int(clsMensaje::Aceptar) << sinTraducir;
    }
}

namespace {

// Qt's own words as they stand, untranslated: asked before the program's translations.
class SinTraducir : public QTranslator {
public:
    // QCoreApplication asks the translator installed last first and takes the first result that is
    // not null. Returning the source text itself, and not a null string, ends the search here, so
    // the program's own translations of Qt's words are not reached.
    QString translate(const char *, const char *texto, const char *, int) const override
    {
        return QString::fromUtf8(texto);
    }
    // A QTranslator that has loaded no file reports itself as empty. This one answers from code,
    // so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

// Without the seam the dialog is modal, its buttons in its language; Escape closes it and never
// answers yes.
void TstMensaje::dialogoReal()
{
    QFETCH(QString, letra);
    QFETCH(int, botones);
    QFETCH(QStringList, titulos);
    QFETCH(int, alEscapar);
    QFETCH(bool, sinTraducir);
    SinTraducir qtSinTraducir;
    if (sinTraducir)
        QCoreApplication::installTranslator(&qtSinTraducir);
    QStringList vistos;
    QString texto;
    // The timer cannot fire until an event loop runs, and the next one is that of the modal box
    // opened below. Capturing locals by reference works because that call does not return until
    // the box is closed.
    QTimer::singleShot(0, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caja)
            return;
        for (QAbstractButton *b : caja->buttons())
            vistos << b->text();
        texto = caja->text();
        // The key goes last: it closes the box and lets the blocked call return, so the texts must
        // have been copied by then.
        QTest::keyClick(caja, Qt::Key_Escape);
    });
    // The system box gives no answer to store here, so in its rows this value stands, and it is
    // the one they expect.
    int r = clsMensaje::Aceptar;
    if (botones < 0) {
        // The system box takes no language letter, so its button follows the program's language: 1
        // for the rows with C, 2 for those with E. It goes back to 1 straight after, before any
        // check can leave the test.
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        CajaSistema::Mostrar(QStringLiteral("Título"), QStringLiteral("uno\rdos"));
        Textos::Fijar_Idioma(1);
    } else {
        r = clsMensaje().Mostrar(QStringLiteral("Título"), QStringLiteral("uno\rdos"), 3, botones, letra);
    }
    // Also done before the checks, so that a failure does not carry untranslated words into the
    // next row. In rows that installed nothing the call has no effect.
    QCoreApplication::removeTranslator(&qtSinTraducir);
    QCOMPARE(r, alEscapar);
    // Both lists are sorted because the order of the buttons depends on the platform's style. The
    // texts must still match exactly.
    vistos.sort();
    titulos.sort();
    QCOMPARE(vistos, titulos);
    QCOMPARE(texto, QStringLiteral("uno\ndos"));
}

void TstMensaje::enterPulsaElBotonPorDefecto_data()
{
    QTest::addColumn<int>("botones");
    QTest::addColumn<int>("respuesta");
    QTest::newRow("si-no") << int(clsMensaje::SiNo) << int(clsMensaje::Si);
    QTest::newRow("si-no, el segundo") << int(clsMensaje::SiNo | clsMensaje::SegundoPorDefecto) << int(clsMensaje::No);
    // With a single button there is no second one to choose, so the flag must fall back to Aceptar
    // and not leave Enter without an answer.
    QTest::newRow("aceptar, no hay segundo") << int(clsMensaje::BotonAceptar | clsMensaje::SegundoPorDefecto)
                                             << int(clsMensaje::Aceptar);
}

// Enter answers with the default button: the first one, or the second when asked; the seam
// records the same default and the buttons without the flag.
void TstMensaje::enterPulsaElBotonPorDefecto()
{
    QFETCH(int, botones);
    QFETCH(int, respuesta);
    // No seam exists yet, so the first call shows a real box and this key answers it. The seam is
    // created after that call; were it created earlier, the message would be recorded and no box
    // would receive the key.
    QTimer::singleShot(0, [] {
        if (QWidget *caja = QApplication::activeModalWidget())
            QTest::keyClick(caja, Qt::Key_Return);
    });
    clsMensaje m;
    QCOMPARE(m.Mostrar(QStringLiteral("Borrar entidad."), QStringLiteral("¿Desea continuar?"), 3, botones,
                       QStringLiteral("C")),
             respuesta);
    MensajesPrueba costura;
    m.Mostrar(QStringLiteral("t"), QStringLiteral("x"), 3, botones, QStringLiteral("C"));
    QCOMPARE(costura.ultimo().porDefecto, respuesta);
    // For example, SiNo | SegundoPorDefecto must be recorded as plain SiNo, the second button
    // showing up in porDefecto as No.
    QCOMPARE(costura.ultimo().botones, botones & ~int(clsMensaje::SegundoPorDefecto));
}

void TstMensaje::centradaEnLaVentanaPrincipal_data()
{
    QTest::addColumn<bool>("conPropietario");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("sistema");
    const QString palabra = QStringLiteral("W").repeated(100);
    // Each %1 becomes 42 characters, so the path is a run of 162 characters without a space, which
    // wrapping between words alone could not fit.
    const QString ruta = QStringLiteral("/home/usuario/QUEXORA/%1/%1/%1/general.sdb").arg(QStringLiteral("CARPETA").repeated(6));
    QTest::newRow("sin propietario, frase") << false << QStringLiteral("¿Desea borrar la entidad?") << false;
    QTest::newRow("sin propietario, una palabra") << false << palabra << false;
    QTest::newRow("sin propietario, una ruta") << false << ruta << false;
    QTest::newRow("desde un diálogo apartado, una palabra") << true << QStringLiteral("Borrar ") + palabra << false;
    QTest::newRow("caja del sistema, una ruta") << false << ruta << true;
    QStringList lista{QStringLiteral("Los documentos se han guardado en estos ficheros:")};
    for (int i = 1; i <= 60; ++i)
        lista << QStringLiteral("   Impreso%1.pdf").arg(i);
    QTest::newRow("sin propietario, sesenta líneas") << false << lista.join(u'\r') << false;
    QTest::newRow("caja del sistema, sesenta líneas") << false << lista.join(u'\r') << true;
}

// A message stands inside the program's main window and centred on it, whether it has an owner or
// not, and however long a word it holds: the word breaks rather than widen the box.
void TstMensaje::centradaEnLaVentanaPrincipal()
{
    QFETCH(bool, conPropietario);
    QFETCH(QString, texto);
    QFETCH(bool, sistema);
    QWidget principal;
    principal.setFixedSize(800, 600);
    principal.move(40, 30);
    principal.show();
    // The frame is known for sure once the window is on screen, and the checks below compare
    // against frameGeometry.
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    // A dialog of the program standing at the main window's left edge.
    QDialog apartado(&principal);
    // At 300 pixels wide on the left edge of an 800 pixel window, its centre lies some 250 pixels
    // left of the main window's. A box centred on its owner by mistake would thus be clearly out
    // of place.
    apartado.setGeometry(principal.x(), principal.y() + 40, 300, 200);
    apartado.show();
    QVERIFY(QTest::qWaitForWindowExposed(&apartado));
    MensajesPrueba costura;
    if (sistema)
        CajaSistema::Mostrar(QStringLiteral("ENT04LIB"), texto, CajaSistema::Icono::Critico);
    else
        clsMensaje(conPropietario ? &apartado : nullptr).Mostrar(QStringLiteral("Borrar entidad."), texto, 3, 4, QStringLiteral("C"));
    const MensajesPrueba::Lugar lugar = costura.ultimo().lugar;
    // The reference area is the part of the main window inside the screen's usable area, so a
    // window partly off the screen does not drag the box out of sight.
    QCOMPARE(lugar.principal, principal.frameGeometry() & principal.screen()->availableGeometry());
    // fallo() gives an empty text when the place is right, and otherwise the reason, which is
    // printed as the failure message.
    QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
    // The limit is three quarters of the main window's 800 pixels. It would be passed by a box
    // that grew to hold the long word or path on one line.
    QVERIFY2(lugar.caja.width() <= 600, qPrintable(QString::number(lugar.caja.width())));
    QCOMPARE(costura.ultimo().texto, texto); // recorded as the program gave it
    QCOMPARE(MensajesPrueba::malColocados(), QStringList());
}

void TstMensaje::centradaAlMostrarse_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("desplaza"); // the text scrolls
    QTest::newRow("una palabra larga") << QStringLiteral("El importe supera el 20 % del presupuesto.\r")
                                              + QStringLiteral("Ñ").repeated(120)
                                       << false;
    // Sixty lines are more than a window 600 pixels high can show, while the 120 letter word of
    // the first row should wrap and fit without scrolling.
    QStringList lineas;
    for (int i = 1; i <= 60; ++i)
        lineas << QStringLiteral("Impreso%1.pdf").arg(i);
    QTest::newRow("sesenta líneas") << lineas.join(u'\r') << true;
}

// Shown for real, the box stands centred on what is seen of the main window with the size it takes
// as it shows, its button in sight; a text too long for the main window's height scrolls, whole.
void TstMensaje::centradaAlMostrarse()
{
    QFETCH(QString, texto);
    QFETCH(bool, desplaza);
    QWidget principal;
    principal.setFixedSize(800, 600);
    principal.move(20, 10);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    QRect caja;
    QString mostrado;
    bool desplazado = false;
    QStringList botones;
    QTimer::singleShot(0, [&] {
        auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!m)
            return;
        // Measured inside the modal loop, while the box is on screen. If no message box is found
        // the rectangle stays empty, and the check after the call fails.
        caja = m->frameGeometry();
        auto *area = m->findChild<QScrollArea *>();
        // A scroll bar whose maximum is above zero means that the content is taller than the area
        // showing it; an area that merely exists does not count.
        desplazado = area && area->isVisible() && area->verticalScrollBar()->maximum() > 0;
        mostrado = m->text();
        for (QAbstractButton *b : m->buttons())
            if (b->isVisible() && m->rect().contains(b->geometry()))
                botones << b->text();
        QTest::keyClick(m, Qt::Key_Escape);
    });
    clsMensaje().Mostrar(QStringLiteral("Presupuesto"), texto, 0, 0, QStringLiteral("C"));
    QVERIFY(!caja.isEmpty());
    // There is no seam here to record the place, so it is put together from the measured frame and
    // the visible part of the main window, and judged by the same fallo() as in the recorded
    // tests.
    const MensajesPrueba::Lugar lugar{caja, principal.frameGeometry() & principal.screen()->availableGeometry(), {}, {}, {}};
    QVERIFY2(lugar.fallo().isEmpty(), qPrintable(lugar.fallo()));
    QCOMPARE(botones, QStringList{"Aceptar"});
    // Compared in both directions: the long text must scroll, and the one that fits must not.
    QCOMPARE(desplazado, desplaza);
    if (desplaza)
        QCOMPARE(mostrado, QString(texto).replace(u'\r', u'\n'));
}

void TstMensaje::tituloEntero_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("sistema");
    QTest::newRow("castellano, datos incorrectos") << "C" << QStringLiteral("Datos incorrectos.") << false;
    QTest::newRow("euskera, datos incompletos") << "E" << QStringLiteral("Datuak ez daude osorik.") << false;
    QTest::newRow("euskera, datos incorrectos") << "E" << QStringLiteral("Datu okerrak.") << false;
    QTest::newRow("castellano, nombre del programa") << "C" << QStringLiteral("XEKUNA - SOLICITUDES 2004") << false;
    QTest::newRow("euskera, nombre del programa") << "E" << QStringLiteral("WUQUENAK - ESKABIDEAK 2004") << false;
    QTest::newRow("caja del sistema") << "C" << QStringLiteral("XEKUNA - SOLICITUDES 2004") << true;
}

// A short text does not cut a longer title: the box is at least as wide as its title needs in the
// bold of the title bar's font beside the window manager's buttons (a window menu and three
// buttons, each a square of the title bar's height), laid out and shown for real; it asks for a
// close button only.
void TstMensaje::tituloEntero()
{
    QFETCH(QString, letra);
    QFETCH(QString, titulo);
    QFETCH(bool, sistema);
    QWidget principal;
    principal.setFixedSize(800, 600);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    QFont letraTitulo = QApplication::font("QMdiSubWindowTitleBar");
    letraTitulo.setBold(true);
    // If the title bar is 24 pixels high, for instance, the title needs its own bold width plus 96
    // pixels for the four squares.
    const int necesita = QFontMetrics(letraTitulo).horizontalAdvance(titulo)
                         + 4 * principal.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &principal);
    MensajesPrueba costura;
    // Run twice, so that the place worked out for a recorded message and the one taken by a box
    // really shown meet the same checks. The language is set for the system box, which is given no
    // letter, and returned to 1 on leaving.
    const auto mostrar = [&] {
        Textos::Fijar_Idioma(letra == u"C" ? 1 : 2);
        if (sistema)
            CajaSistema::Mostrar(titulo, QStringLiteral("Mal."));
        else
            clsMensaje().Mostrar(titulo, QStringLiteral("Mal."), 0, 0, letra);
        Textos::Fijar_Idioma(1);
    };
    mostrar();
    {
        // While this lives, messages are shown and still recorded, hence the count of two below.
        // The test sends no key, so the call must come back by itself. The braces end the real
        // showing before the checks.
        MensajesPrueba::Reales reales;
        mostrar();
    }
    QCOMPARE(costura.cuenta(), 2);
    for (const MensajesPrueba::Mostrado &m : costura.mostrados()) {
        QVERIFY2(m.lugar.caja.width() >= necesita,
                 qPrintable(QStringLiteral("%1 wide, the title needs %2").arg(m.lugar.caja.width()).arg(necesita)));
        QVERIFY2(m.lugar.fallo().isEmpty(), qPrintable(m.lugar.fallo()));
        QVERIFY(m.banderas & Qt::WindowCloseButtonHint);
        // This hint switches off the title bar's default buttons, leaving just those asked for by
        // name. Without it the window manager could add its own despite the other flags.
        QVERIFY(m.banderas & Qt::CustomizeWindowHint);
        QVERIFY(!(m.banderas & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    }
    QCOMPARE(MensajesPrueba::malColocados(), QStringList());
}

// The notice of prints that found no printer, too long for the screen, fits itself with its frame
// inside what is seen of a main window whose frame fills an 800 x 600 screen: shown for real, the
// box and its frame stand inside, its button within the box.
void TstMensaje::avisoLargoConSuMarco()
{
    QWidget principal;
    // This first size serves to get a frame on screen to measure; the size the test needs depends
    // on it.
    principal.setFixedSize(700, 500);
    principal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&principal));
    // The main window's frame is 800 x 600 at the screen's corner.
    const QMargins marco = Ventanas::Marco(&principal);
    // The fixed size leaves out the frame, so the margins are taken off first. Margins of 4 at the
    // sides and bottom and 24 on top, for example, give 792 x 572 inside an outer 800 x 600.
    principal.setFixedSize(QSize(800, 600).shrunkBy(marco));
    principal.move(0, 0);
    // The window manager may apply the move and the new size later, so this keeps trying until the
    // frame settles. The message must not be shown before, or it would be fitted to the old
    // geometry.
    QTRY_COMPARE(principal.frameGeometry(), QRect(0, 0, 800, 600));
    QStringList lineas{QStringLiteral("Los documentos se han guardado en estos ficheros:"), QStringLiteral("/tmp/QUEXORA/")};
    // With the heading and the folder this makes 82 lines, far more than 600 pixels can hold.
    for (int i = 1; i <= 80; ++i)
        lineas << QStringLiteral("    Impreso%1.pdf").arg(i);
    MensajesPrueba costura;
    // Both objects stay alive to the end: this one has the box shown for real, and the seam
    // records the place that is checked afterwards.
    MensajesPrueba::Reales reales;
    QRect boton;
    QTimer::singleShot(0, [&] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            boton = QRect(m->mapToGlobal(m->buttons().value(0)->pos()), m->buttons().value(0)->size());
    });
    clsMensaje().Mostrar(QStringLiteral("IMPRESION"), lineas.join(u'\r'), clsMensaje::Informacion, 0, QStringLiteral("C"));
    QCOMPARE(costura.cuenta(), 1);
    const QRect caja = costura.ultimo().lugar.caja;
    // Checked against fixed numbers and not against the main window, so the test does not lean on
    // the same geometry the box was placed with.
    QVERIFY2(QRect(0, 0, 800, 600).contains(caja),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(caja.x()).arg(caja.y()).arg(caja.width()).arg(caja.height())));
    QVERIFY2(costura.ultimo().lugar.fallo().isEmpty(), qPrintable(costura.ultimo().lugar.fallo()));
    QVERIFY(caja.contains(boton));
}

QX_TEST(TstMensaje)
#include "tst_mensaje.moc"
