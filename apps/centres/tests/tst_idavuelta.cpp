// Every screen of WQ04 that shows the stored application, opened as a user opens it, passed
// through box by box without typing and stored with its own button, stores what it read: the
// largest amounts with their cents, the longest texts with accented capitals, dates at the edges
// of their range, comments and descriptions of several lines with Windows line breaks. A stored
// municipality code that the page refuses is told once as the page opens. In Spanish and in Basque.
#include "apps/centres/tests/ProgramaWQ.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

using wqtest::ProgramaWQ;

namespace {

// A text of n characters in capitals with accents, an eñe and an apostrophe.
QString Texto(int n)
{
    const QString trozo = QStringLiteral("ÁÉÍÓÚ ÑÜ D'ÑATI ");
    QString t;
    while (t.size() < n)
        t += trozo;
    return t.left(n);
}

// The values of a stored application that the row varies.
struct Valores {
    int hecho = 1;
    double importe = 0;   // every amount of the fact's section
    qint64 cuenta = 0;    // every count of the fact's section
    int largo = 0;        // characters past the longest each text box takes
    QString fecha;        // every date, as stored
    QString anio;
    QString municipio;
};

// The application of the test entity as a store of WQ04 leaves it: the chosen fact's section
// full, the other two emptied (texts empty, numbers 0, dates Null, their documents off), the
// criteria's documents and the unused QXPRDOC31 as they were, not validated. And one other
// document with the longest description.
bool Guardar(const qxtest::Escenario &e, const Valores &v)
{
    const int h = v.hecho;
    const QString vacio = QStringLiteral(""); // an empty text, not a Null
    auto texto = [&](int seccion, int n) { return seccion == h ? Texto(n + v.largo) : vacio; };
    auto numero = [&](int seccion, double x) { return seccion == h ? x : 0.0; };
    auto fecha = [&](int seccion) { return seccion == h && !v.fecha.isEmpty() ? QVariant(v.fecha) : QVariant(); };
    QString comentarios;
    for (int i = 0; i < 5; ++i)
        comentarios += Texto(90) + QStringLiteral("\r\n\t");
    const QVariantList valores{
        QStringLiteral(" 12345674"), QStringLiteral("ZZ"), QStringLiteral("4"), QStringLiteral("12"),
        QStringLiteral("WQ"), QStringLiteral("2004"), 123, 1, QStringLiteral("N"), true, false, true, false,
        true, true, h == 1, h == 2, h == 3,
        // 5.1
        texto(1, 150), texto(1, 50), numero(1, v.cuenta), numero(1, v.cuenta), numero(1, v.importe), fecha(1),
        numero(1, v.importe),
        // 5.2
        texto(2, 150), texto(2, 50), numero(2, v.cuenta), texto(2, 100), h == 2 ? v.municipio : vacio, fecha(2),
        qint64(numero(2, v.cuenta)), fecha(2), numero(2, v.importe),
        // 5.3
        texto(3, 100), h == 3 ? v.municipio : vacio, h == 3 ? QVariant(v.anio) : QVariant(),
        numero(3, v.importe), fecha(3), qint64(numero(3, v.cuenta)), qint64(numero(3, v.cuenta)), fecha(3),
        numero(3, v.importe), numero(3, v.importe),
        // documents: the criteria's, then those of facts 1, 2 and 3, then QXPRDOC31
        true, false, true, false, true, h == 1, false, h == 1, h == 2, false, h == 2, h == 2, h == 3, false, h == 3,
        h == 3, false, h == 3, true, comentarios, false};
    QStringList marcas;
    for (qsizetype i = 0; i < valores.size(); ++i)
        marcas << QStringLiteral("?");
    return e.ejecutar(QStringLiteral("BASWQ"),
                      QStringLiteral("INSERT INTO DBQXWQPR VALUES (%1)").arg(marcas.join(u',')), valores)
           && e.ejecutar(QStringLiteral("BASWQ"),
                         QStringLiteral("INSERT INTO DBQXWQOD VALUES (' 12345674', 'ZZ', '4', '12', 'WQ', '2004',"
                                        " 123, 1, 7, 1, ?)"),
                         {Texto(250) + QStringLiteral("\r\nÑÁ'")});
}

QStringList Foto(const qxtest::Escenario &e)
{
    return qxtest::Foto(e, QStringLiteral("BASWQ"), {QStringLiteral("DBQXWQPR"), QStringLiteral("DBQXWQOD")});
}

} // namespace

class TstIdaVuelta : public QObject {
    Q_OBJECT
private slots:
    void sinCambios_data();
    void sinCambios();
    void codigoRechazado_data();
    void codigoRechazado();
};

void TstIdaVuelta::sinCambios_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("pagina"); // 6: the other-document dialog, from page 5
    QTest::addColumn<int>("hecho");
    QTest::addColumn<double>("importe");
    QTest::addColumn<qint64>("cuenta");
    QTest::addColumn<int>("largo");
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<QString>("anio");
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")}) {
        auto fila = [&](const char *nombre) -> QTestData & {
            return QTest::newRow(qPrintable(qxtest::Sufijo(letra) + u' ' + QLatin1String(nombre))) << letra;
        };
        fila("FrmPN1") << 1 << 1 << 1234567.89 << qint64(12) << 0 << "2004-03-15" << "";
        fila("FrmPN2") << 2 << 2 << 15227.56 << qint64(6) << 0 << "2004-02-01" << "";
        fila("FrmPN3 5.1 largest amount with cents") << 3 << 1 << 99999999.99 << qint64(999999999) << 0
                                                      << "2099-12-31" << "";
        fila("FrmPN3 5.1 millions and cents") << 3 << 1 << 1234567.89 << qint64(1) << 0 << "1900-01-01" << "";
        fila("FrmPN3 5.2 cents") << 3 << 2 << 15227.56 << qint64(999999999) << 0 << "2004-02-29" << "";
        fila("FrmPN3 5.2 texts longer than their boxes") << 3 << 2 << 0.01 << qint64(0) << 40 << "2004-12-31" << "";
        fila("FrmPN3 5.3 a cent") << 3 << 3 << 0.01 << qint64(999999999) << 0 << "2099-12-31" << "2099";
        fila("FrmPN3 5.3 nine digits") << 3 << 3 << 999999999.0 << qint64(1) << 0 << "1900-01-01" << "1850";
        fila("FrmPN4") << 4 << 3 << 1234567.89 << qint64(3) << 0 << "2003-06-01" << "2003";
        fila("FrmPN5") << 5 << 1 << 15227.56 << qint64(4) << 0 << "2004-03-15" << "";
        fila("FrmOD") << 6 << 2 << 99999999.99 << qint64(2) << 0 << "2004-02-01" << "";
    }
}

// Opened, passed through with Tab and stored with "Grabar y Salir" (the dialog with "Aceptar"):
// every column as it was, and no notice.
void TstIdaVuelta::sinCambios()
{
    QFETCH(QString, letra);
    QFETCH(int, pagina);
    QFETCH(int, hecho);
    QFETCH(double, importe);
    QFETCH(qint64, cuenta);
    QFETCH(int, largo);
    QFETCH(QString, fecha);
    QFETCH(QString, anio);
    ProgramaWQ p({}, letra);
    QVERIFY(p.ok);
    QVERIFY(Guardar(p.e, {hecho, importe, cuenta, largo, fecha, anio, QStringLiteral("48093")}));
    const QStringList antes = Foto(p.e);
    p.abrirEnPagina(std::min(pagina, 5));
    QCOMPARE(p.numeroPagina(), std::min(pagina, 5));
    if (pagina <= 5) {
        qxtest::Recorrer(p.pagina());
        p.u.click("Boton(3)");
    } else {
        p.pestana(2);
        p.u.celda("GridOD", 1, 11);
        p.conDialogo("Boton(5)", [](qxtest::Usuario &d) {
            qxtest::Recorrer(d.ventana());
            d.click("Boton(0)");
        });
        p.u.click("Boton(3)");
    }
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.textos(), QStringList());
    const QStringList cambios = qxtest::Cambios(antes, Foto(p.e));
    QVERIFY2(cambios.isEmpty(), qPrintable(cambios.join(u'\n')));
}

void TstIdaVuelta::codigoRechazado_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<int>("hecho");
    QTest::addColumn<QString>("municipio");
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")}) {
        const QString s = qxtest::Sufijo(letra);
        QTest::newRow(qPrintable(s + QStringLiteral(" 5.2 unknown"))) << letra << 2 << "99999";
        QTest::newRow(qPrintable(s + QStringLiteral(" 5.3 search's table only"))) << letra << 3 << "30001";
    }
}

// A stored code the page refuses is told once as the page opens; leaving without saving then
// stores nothing and tells nothing more.
void TstIdaVuelta::codigoRechazado()
{
    QFETCH(QString, letra);
    QFETCH(int, hecho);
    QFETCH(QString, municipio);
    ProgramaWQ p({}, letra);
    QVERIFY(p.ok);
    QVERIFY(p.e.ejecutar(QStringLiteral("BASAX"), QStringLiteral("INSERT INTO DBQXMUNI VALUES ('ÚRBEL', 'ÑALAVA', ?)"),
                         {municipio}));
    QVERIFY(Guardar(p.e, {hecho, 1500, 3, 0, QStringLiteral("2004-01-01"), QStringLiteral("2003"), municipio}));
    const QStringList antes = Foto(p.e);
    p.abrirEnPagina(3);
    QCOMPARE(p.numeroPagina(), 3);
    const QStringList aviso{ModUtil::Carga_Texto(5013)};
    QCOMPARE(p.textos(), aviso);
    p.u.click("Boton(0)");
    QCOMPARE(p.numeroPagina(), 0);
    QCOMPARE(p.textos(), aviso);
    const QStringList cambios = qxtest::Cambios(antes, Foto(p.e));
    QVERIFY2(cambios.isEmpty(), qPrintable(cambios.join(u'\n')));
}

QX_TEST(TstIdaVuelta)
#include "tst_idavuelta.moc"
