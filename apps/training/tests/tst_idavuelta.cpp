// Every screen of KW04 that shows a stored record, opened as a user opens it, passed through box by
// box without typing and stored with its own button, stores what it read: the largest amounts with
// their cents, the longest texts with accented capitals, "Ñ" and an apostrophe, dates at the edges
// of their range. A stored code that a screen's check refuses is told once. In Spanish and Basque.
#include "apps/training/tests/Kawira.h"
#include "apps/training/tests/Largos.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/clsMensaje.h"

#include <QApplication>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using namespace kwtest;

namespace {

const QString kNif = QStringLiteral("' 12345674', 'ZZ'");

// A text of n capitals with accents, "Ñ" and an apostrophe.
QString Mayusculas(int n, const QString &comienzo = {})
{
    return Largo(n, comienzo).toUpper();
}

// The amounts of a stored action's details that a row of the test varies: the edited teacher's
// rate and cost (hours times rate), the owned premises' book value, depreciation and imputed
// amount, the miscellaneous line's amount.
struct Importes {
    qint64 horas = 10;
    double tarifa = 149985;
    double valor = 99999999.99;
    double amortizacion = 1500000;
    double imputado = 1234567.89;
    double superficie = 1234567.89;
    double usada = 15227.56;
    double vario = 0.01;
};

QString Numero(double v)
{
    return QString::number(v, 'f', 2);
}

// Action 1 of type 8 (a course with practice for the unemployed), not validated, whole: its pages'
// texts at their longest, its modalities 1 and 3 with their dates, twenty unemployed participants;
// one own and one external teacher, one owned and one rented premises, one item of each kind of
// equipment and one miscellaneous line; the budget lines are the editors' totals and the cost
// their sum, the subsidy the cost less the income.
QString Datos(const QString &descripcion, const Importes &i)
{
    const double coste = Numeros::Redondea(double(i.horas) * i.tarifa);
    const double externo = 15227.56;
    const double locales = i.imputado + 0.01;
    const double equipos = 250000 + 0.01;
    const double gestion = 0.01;
    const double costeTotal = coste + externo + gestion + locales + equipos + i.vario;
    const double ingresos = 0.01;
    QStringList s;
    s << QStringLiteral("INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI, QXRCPRL, QXRCDO, QXRCNICA) VALUES (%1, 1, 1, 4);")
             .arg(kNif);
    s << QStringLiteral("INSERT INTO DBQXKWAU VALUES (%1, %2, '12345678', 'Z', '943123456789012', '943123456789012',"
                        " %3, %4);")
             .arg(kNif, Sql(Mayusculas(50)), Sql(Mayusculas(50, QStringLiteral("ÑANDÚ@"))), Sql(Mayusculas(100)));
    s << QStringLiteral(
             "INSERT INTO DBQXKWAC VALUES (%1, '5', '12', 'KW', '2004', 0, 8, 1, %2, %3, %3, %4, %3, 0, %5,"
             " %6, %6, %6, '12345678', 'Z', %4, 9999, 0, 1, 0, 1, 100, 0, 360, 460, %7, '', %7,"
             " 1, 0, 1, '2004-03-01', NULL, '2004-05-01', '2004-03-01', 1, 0, 1, '2004-04-30', NULL,"
             " '2004-09-30', '2004-09-30', 1, 0, 20, 0, 20, %8, %9, %10, %11, 0, 0, %12, %13, %14, '',"
             " %15, 0, 0, 0, 0, 0, %15, %16, '0');")
             .arg(kNif, Sql(Mayusculas(100, QStringLiteral("1 "))), Sql(Mayusculas(600)), Sql(Mayusculas(255)),
                  Sql(Mayusculas(255, QStringLiteral("MÓDULO "))), Sql(Mayusculas(50)), Sql(Mayusculas(25)),
                  Numero(costeTotal), Numero(coste))
             .arg(Numero(externo), Numero(gestion), Numero(locales), Numero(equipos), Numero(i.vario),
                  Numero(ingresos), Numero(costeTotal - ingresos));
    s << QStringLiteral("INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op11S, OP11, Op14S, Op16S,"
                        " Op21S) VALUES (%1, 1, 1, 3, 1, 0, 1);")
             .arg(kNif);
    // The teachers: the own one with the varied rate, the external one at 15.227,56.
    const QString persona = QStringLiteral(
        "INSERT INTO DBQXKWPE VALUES (%1, '5', '12', 'KW', '2004', 0, 1, %2, '%3', '%4', %5, %6, %7, %8, %9, '99',"
        " %10, %11, %12, %13, '%14');");
    s << persona.arg(kNif)
             .arg(1)
             .arg(QStringLiteral("12345678"), QStringLiteral("Z"), Sql(Mayusculas(50)), Sql(Mayusculas(100)),
                  Sql(Mayusculas(100)), Sql(Mayusculas(100)), Sql(Mayusculas(100)), Sql(descripcion.left(100)))
             .arg(i.horas)
             .arg(Numero(i.tarifa), Numero(coste), QStringLiteral("P"));
    s << persona.arg(kNif)
             .arg(2)
             .arg(QStringLiteral("X1234567"), QStringLiteral("L"), Sql(Mayusculas(50)), Sql(Mayusculas(100)),
                  Sql(Mayusculas(100)), Sql(Mayusculas(100)), Sql(Mayusculas(100)), Sql(descripcion.left(100)))
             .arg(1)
             .arg(Numero(externo), Numero(externo), QStringLiteral("E"));
    // The owned premises with its licence, the rented one exempt.
    s << QStringLiteral("INSERT INTO DBQXKWLO VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 1, 0, '1234567890',"
                        " '2099-12-31', %2, %2, %2, '', 'P', %3, %4, %5, '1900-01-01', %6, %7, %8, '', '');")
             .arg(kNif, Sql(Mayusculas(50)), Sql(Mayusculas(255, QStringLiteral("1 CALLE "))), Numero(i.usada),
                  Numero(i.imputado), Numero(i.superficie), Numero(i.valor), Numero(i.amortizacion));
    s << QStringLiteral("INSERT INTO DBQXKWLO VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 2, 1, '', NULL, '', '', '',"
                        " %2, 'A', %3, 0.01, 0.01, NULL, 0, 0, 0, %4, 'B12345678');")
             .arg(kNif, Sql(Mayusculas(255)), Sql(Mayusculas(255, QStringLiteral("2 CALLE "))), Sql(Mayusculas(150)));
    s << QStringLiteral("INSERT INTO DBQXKWEQ VALUES (%1, 1, 1, 'P', %2, '2003-12-31', 99999999.99, 1234567.89,"
                        " 250000);")
             .arg(kNif, Sql(Mayusculas(100)));
    s << QStringLiteral("INSERT INTO DBQXKWEQ VALUES (%1, 1, 2, 'O', %2, NULL, 0, 0, 0.01);")
             .arg(kNif, Sql(Mayusculas(100)));
    s << QStringLiteral("INSERT INTO DBQXKWGV VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 1, %2, %3);")
             .arg(kNif, Sql(Mayusculas(100)), Numero(i.vario));
    s << QStringLiteral("INSERT INTO DBQXKWRA VALUES (%1, 1, %2, '12345678', 'Z', '943123456789012',"
                        " '943123456789012', %3, %4);")
             .arg(kNif, Sql(Mayusculas(50)), Sql(Mayusculas(50, QStringLiteral("ÑANDÚ@"))), Sql(Mayusculas(100)));
    return s.join(u'\n');
}

QStringList Foto(const qxtest::Escenario &e)
{
    return qxtest::Foto(e, QStringLiteral("BASKW"),
                        {QStringLiteral("DBQXKWAC"), QStringLiteral("DBQXKWCFG"), QStringLiteral("DBQXKWPE"),
                         QStringLiteral("DBQXKWLO"), QStringLiteral("DBQXKWEQ"), QStringLiteral("DBQXKWGV"),
                         QStringLiteral("DBQXKWRA"), QStringLiteral("DBQXKWAU"), QStringLiteral("DBQXKWRC")});
}

// The program on the stored action: the action list opened from the toolbar, the action opened
// with Modificar on its page 1/3.
struct Kw {
    explicit Kw(const QString &letra) : letra(letra)
    {
        ok = e.ok && e.idioma(letra);
    }
    bool guardar(const Importes &i)
    {
        const QString descripcion =
            e.valor("BASKW", QStringLiteral("SELECT %1 FROM Tabla_Acciones WHERE CODACC = 8")
                                 .arg(letra == u"C" ? QStringLiteral("DESCCAS") : QStringLiteral("DESCEUS")));
        return e.sql(QStringLiteral("BASKW"), Datos(descripcion, i));
    }
    void abrir()
    {
        k = std::make_unique<Kawira>(e);
        barra("ACCIO");
        k->u.celda(QStringLiteral("GridAcc"), 1, 1);
        k->u.click(QStringLiteral("Boton(1)"));
    }
    void barra(const char *clave) { k->u.click(k->kw->accion(QString::fromLatin1(clave))); }
    bool en(const char *pantalla) { return k->kw->Pantalla(QString::fromLatin1(pantalla)) != nullptr; }
    // Through every box of the screen with Tab, from the one a click puts the focus in when the
    // screen opened with none (or from the first a Tab reaches, as after choosing a tab).
    void recorrer(const QString &nombre, const QString &primero = {})
    {
        QApplication::processEvents();
        QWidget *pantalla = k->kw->Pantalla(nombre);
        QVERIFY2(pantalla, qPrintable(nombre));
        if (!pantalla->isAncestorOf(QApplication::focusWidget())) {
            if (primero.isEmpty())
                k->u.tab();
            else
                k->u.enfocar(primero);
        }
        qxtest::Recorrer(pantalla);
    }
    // Every tab of the screen's tab control chosen in turn and passed through.
    void recorrerPestanas(const QString &nombre, const QString &pestanas, int cuantas)
    {
        for (int t = 0; t < cuantas; ++t) {
            k->u.pestana(pestanas, t);
            recorrer(nombre);
        }
    }
    void click(const QString &boton) { k->u.click(boton); }

    QString letra;
    qxtest::Escenario e{true};
    bool ok = false;
    std::unique_ptr<Kawira> k;
};

// The columns that changed, row by row: "TABLE COL: before -> after".
QStringList Columnas(const QStringList &cambios)
{
    QStringList quitadas, puestas, r;
    for (const QString &c : cambios)
        (c.startsWith(u'-') ? quitadas : puestas) << c.mid(2);
    for (int i = 0; i < std::min(quitadas.size(), puestas.size()); ++i) {
        const QString tabla = quitadas[i].section(u':', 0, 0);
        const QStringList a = quitadas[i].section(QStringLiteral(": "), 1).split(QStringLiteral(", "));
        const QStringList d = puestas[i].section(QStringLiteral(": "), 1).split(QStringLiteral(", "));
        for (int j = 0; j < std::min(a.size(), d.size()); ++j)
            if (a[j] != d[j])
                r << tabla + u' ' + a[j].left(60) + QStringLiteral(" -> ") + d[j].section(u'=', 1).left(60);
    }
    return r.isEmpty() ? cambios : r;
}

} // namespace

class TstIdaVuelta : public QObject {
    Q_OBJECT
private slots:
    void sinCambios_data();
    void sinCambios();
};

void TstIdaVuelta::sinCambios_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<qint64>("horas");
    QTest::addColumn<double>("tarifa");
    QTest::addColumn<double>("valor");
    QTest::addColumn<double>("amortizacion");
    QTest::addColumn<double>("imputado");
    QTest::addColumn<double>("vario");
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")}) {
        auto fila = [&](const char *pantalla, const char *caso) -> QTestData & {
            return QTest::newRow(qPrintable(qxtest::Sufijo(letra) + u' ' + QLatin1String(pantalla) + u' '
                                            + QLatin1String(caso)))
                   << letra << QString::fromLatin1(pantalla);
        };
        fila("FrmPN4", "pages") << qint64(10) << 149985.0 << 99999999.99 << 1500000.0 << 1234567.89 << 0.01;
        fila("FrmPN7", "budget") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 99999999.99;
        fila("FrmPERSO", "1.499.850") << qint64(1) << 1499850.0 << 123456.78 << 0.01 << 15227.56 << 0.01;
        fila("FrmPERSO", "15.227,56") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01;
        fila("FrmPERSOE", "external") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01;
        fila("FrmLocG", "123.456,78") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01;
        fila("FrmLocG", "millions") << qint64(1) << 15227.56 << 99999999.99 << 1500000.0 << 1234567.89 << 0.01;
        fila("FrmLocGA", "rented") << qint64(1) << 15227.56 << 99999999.99 << 1500000.0 << 1234567.89 << 0.01;
        fila("FrmVario", "1.234.567,89") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 1234567.89;
        fila("FrmVario", "largest") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 99999999.99;
        fila("FrmEqui", "") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01;
    }
}

// Opened, passed through with Tab and stored with the screen's own button, then the way back to
// the action list through the budget's Aceptar and page 3/3's "Grabar y Salir": every column as
// it was, and no notice.
void TstIdaVuelta::sinCambios()
{
    QFETCH(QString, letra);
    QFETCH(QString, pantalla);
    QFETCH(qint64, horas);
    QFETCH(double, tarifa);
    QFETCH(double, valor);
    QFETCH(double, amortizacion);
    QFETCH(double, imputado);
    QFETCH(double, vario);
    Kw p(letra);
    QVERIFY(p.ok);
    Importes i;
    i.horas = horas;
    i.tarifa = tarifa;
    i.valor = valor;
    i.amortizacion = amortizacion;
    i.imputado = imputado;
    i.vario = vario;
    QVERIFY(p.guardar(i));
    const QStringList antes = Foto(p.e);
    p.abrir();
    QVERIFY2(p.en("FrmPN4"), qPrintable(p.e.textos().join(u'|')));
    const bool paginas = pantalla == u"FrmPN4";
    if (paginas)
        p.recorrer(QStringLiteral("FrmPN4"), QStringLiteral("Dato1(0)"));
    p.click(QStringLiteral("Boton(2)"));
    QVERIFY2(p.en("FrmPN5"), qPrintable(p.e.textos().join(u'|')));
    if (paginas)
        p.recorrerPestanas(QStringLiteral("FrmPN5"), QStringLiteral("MMA"), 2);
    p.click(QStringLiteral("Boton(2)"));
    QVERIFY2(p.en("FrmPN6"), qPrintable(p.e.textos().join(u'|')));
    if (paginas) {
        p.recorrerPestanas(QStringLiteral("FrmPN6"), QStringLiteral("DATAC"), 5);
    } else {
        p.click(QStringLiteral("Boton(3)"));
        QVERIFY2(p.en("FrmPN7"), qPrintable(p.e.textos().join(u'|')));
        if (pantalla == u"FrmPN7") {
            p.recorrer(pantalla);
        } else {
            // The editor from its button on the budget, its first row changed and accepted, and
            // the editor left with its own Aceptar.
            const struct {
                const char *pantalla, *boton, *lista;
                int columna;
            } editores[] = {{"FrmPERSO", "Boton(2)", "GridPER", 1},  {"FrmPERSOE", "Boton(3)", "GridPER", 1},
                            {"FrmLocG", "Boton(4)", "GridLoc", 18},  {"FrmLocGA", "Boton(4)", "GridLoc", 18},
                            {"FrmVario", "Boton(6)", "GridGV", 10},  {"FrmEqui", "Boton(5)", "", 0}};
            for (const auto &ed : editores) {
                if (pantalla != QLatin1String(ed.pantalla))
                    continue;
                // The staff and premises rows of either kind are edited on the same screen.
                const QString nombre = pantalla.startsWith(u"FrmPERSO") ? QStringLiteral("FrmPERSO")
                                       : pantalla.startsWith(u"FrmLocG") ? QStringLiteral("FrmLocG")
                                                                          : pantalla;
                p.click(QString::fromLatin1(ed.boton));
                if (*ed.lista) {
                    const int fila = pantalla == u"FrmLocGA" ? 2 : 1;
                    p.k->u.celda(QString::fromLatin1(ed.lista), fila, ed.columna);
                    p.click(QStringLiteral("Boton(5)"));
                    p.recorrer(nombre);
                    p.click(QStringLiteral("Boton(2)"));
                } else {
                    p.recorrer(nombre, QStringLiteral("GridPROP"));
                }
                QVERIFY2(p.e.textos().isEmpty(), qPrintable(p.e.textos().join(u'|')));
                p.click(QStringLiteral("Boton(1)"));
            }
            QVERIFY2(p.en("FrmPN7"), qPrintable(p.e.textos().join(u'|')));
        }
        p.click(QStringLiteral("Boton(1)"));
        QVERIFY2(p.en("FrmPN6"), qPrintable(p.e.textos().join(u'|')));
    }
    p.click(QStringLiteral("Boton(5)"));
    QVERIFY2(p.en("FrmAccion"), qPrintable(p.e.textos().join(u'|')));
    QCOMPARE(p.e.textos(), QStringList());
    const QStringList cambios = qxtest::Cambios(antes, Foto(p.e));
    QVERIFY2(cambios.isEmpty(), qPrintable(Columnas(cambios).join(u'\n')));
}

QX_TEST(TstIdaVuelta)
#include "tst_idavuelta.moc"
