#include "platform/ui/EtiquetaDato.h"
#include "platform/ui/Ventanas.h"

#include <QFontMetrics>
#include <QVBoxLayout>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

// The label of a stored text: one long word never widens its window; it breaks or is cut.
class TstEtiquetas : public QObject {
    Q_OBJECT
private slots:
    void partirLineas_data();
    void partirLineas();
    void unaPalabraNoEnsanchaLaVentana_data();
    void unaPalabraNoEnsanchaLaVentana();
    void lineasMaximas();
};

void TstEtiquetas::partirLineas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("frase") << QStringLiteral("Corresponde a la persona responsable de formación de la entidad");
    QTest::newRow("una palabra") << QStringLiteral("W").repeated(100);
    QTest::newRow("número y palabra") << QStringLiteral("1 - ") + QStringLiteral("WÁÑ").repeated(40);
    QTest::newRow("ruta") << QStringLiteral("Se grabará en /home/usuario/QUEXORA/Disquete/ENVIOS/2004/SOLICITUDES/");
}

// Every line fits and the lines, joined, are the text given; a word too long for a line begins
// on the line where it stands rather than leave it empty.
void TstEtiquetas::partirLineas()
{
    QFETCH(QString, texto);
    const QFontMetrics fm(QApplication::font());
    const int ancho = 200;
    const QString lineas = Ventanas::Partir_Lineas(texto, fm, ancho);
    for (const QString &l : lineas.split(u'\n'))
        QVERIFY2(fm.horizontalAdvance(l) <= ancho, qPrintable(l));
    QCOMPARE(QString(lineas).remove(u'\n'), texto);
    if (texto.startsWith(QLatin1String("1 - ")))
        QVERIFY2(lineas.section(u'\n', 0, 0).size() > 4, qPrintable(lineas));
}

void TstEtiquetas::unaPalabraNoEnsanchaLaVentana_data()
{
    QTest::addColumn<bool>("partir");
    QTest::newRow("en varias líneas") << true;
    QTest::newRow("en una línea") << false;
}

// In a window laid out at 400 pixels, a label of one word of 100 capitals keeps the window's
// width: it shows the word broken into lines that fit, or cut with an ellipsis and whole in its
// tip; its text stays the whole word.
void TstEtiquetas::unaPalabraNoEnsanchaLaVentana()
{
    QFETCH(bool, partir);
    const QString palabra = QStringLiteral("WÁÑÇ").repeated(25);
    QWidget ventana;
    auto *l = new QVBoxLayout(&ventana);
    auto *etiqueta = new EtiquetaDato(palabra, &ventana);
    etiqueta->setWordWrap(partir);
    l->addWidget(etiqueta);
    ventana.resize(400, 200);
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    QCOMPARE(ventana.width(), 400);
    QVERIFY(ventana.minimumSizeHint().width() < 400);
    QVERIFY(etiqueta->geometry().right() < 400);
    QCOMPARE(etiqueta->text(), palabra);
    const QString mostrado = etiqueta->textoMostrado();
    const QFontMetrics fm(etiqueta->font());
    for (const QString &linea : mostrado.split(u'\n'))
        QVERIFY2(fm.horizontalAdvance(linea) <= etiqueta->espacioTexto().width(), qPrintable(linea));
    if (partir) {
        QCOMPARE(QString(mostrado).remove(u'\n'), palabra);
        QVERIFY(etiqueta->height() >= etiqueta->heightForWidth(etiqueta->width()));
    } else {
        QVERIFY(mostrado.endsWith(QChar(0x2026)));
    }
}

// Capped at two lines, a long text takes two lines and the second ends with an ellipsis.
void TstEtiquetas::lineasMaximas()
{
    EtiquetaDato etiqueta(QStringLiteral("W").repeated(200));
    etiqueta.setWordWrap(true);
    etiqueta.setLineasMaximas(2);
    etiqueta.resize(300, etiqueta.heightForWidth(300));
    const QStringList lineas = etiqueta.textoMostrado().split(u'\n');
    QCOMPARE(lineas.size(), 2);
    QVERIFY(lineas.last().endsWith(QChar(0x2026)));
    const QFontMetrics fm(etiqueta.font());
    QVERIFY(etiqueta.heightForWidth(300) < 3 * fm.lineSpacing());
}

QX_TEST(TstEtiquetas)
#include "tst_etiquetas.moc"
