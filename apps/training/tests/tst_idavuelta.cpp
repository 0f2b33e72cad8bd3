// Every screen of KW04 that shows a stored record, opened as a user opens it, passed through box by
// box without typing and stored with its own button, stores what it read: the largest amounts with
// their cents, the longest texts with accented capitals, "Ñ" and an apostrophe, dates at the edges
// of their range. A stored code that a screen's check refuses is told once. In Spanish and Basque.
#include "apps/training/tests/Kawira.h"
#include "apps/training/tests/Largos.h"
#include "libs/training/ClsKWVA.h"
#include "libs/training/ClsKWVB.h"
#include "libs/common/Numeros.h"
#include "libs/common/Textos.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "libs/training/ClsKW.h"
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
    int largo = 0; // characters past what each text box takes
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
QString Datos(const QString &descripcion, const Importes &i, int tipo, const QString &validada)
{
    const double coste = Numeros::Redondea(double(i.horas) * i.tarifa);
    const double externo = 15227.56;
    const double locales = i.imputado + 0.01;
    const double equipos = 250000 + 0.01;
    const double gestion = 0.01;
    const double costeTotal = coste + externo + gestion + locales + equipos + i.vario;
    const double ingresos = 0.01;
    // A text in capitals, `i.largo` characters longer than its column takes.
    auto t = [&i](int n, const QString &comienzo = {}) { return Sql(Mayusculas(n + i.largo, comienzo)); };
    QStringList s;
    s << QStringLiteral("INSERT INTO DBQXKWRC (QXRCNIF, QXRCDISCRIMI, QXRCPRL, QXRCDO, QXRCNICA) VALUES (%1, 1, 1, 4);")
             .arg(kNif);
    s << QStringLiteral("INSERT INTO DBQXKWAU VALUES (%1, %2, '012345678', 'Z', '943123456789012', '943123456789012',"
                        " %3, %4);")
             .arg(kNif, t(50), Sql(Largo(50, QStringLiteral("ñandú@")).toLower()), t(100));
    s << QStringLiteral(
             "INSERT INTO DBQXKWAC VALUES (%1, '5', '12', 'KW', '2004', 0, %18, 1, %2, %3, %3, %4, %3, 0, %5,"
             " %6, %6, %6, '12345678', 'Z', %4, 9999, 0, 1, 0, 1, 100, 0, 360, 460, %7, '', %7,"
             " 1, 0, 1, '2004-03-01', NULL, '2004-05-01', '2004-03-01', 1, 0, 1, '2004-04-30', NULL,"
             " '2004-09-30', '2004-09-30', 1, 0, 20, 0, 20, %8, %9, %10, %11, 0, 0, %12, %13, %14, '',"
             " %15, 0, 0, 0, 0, 0, %15, %16, %17);")
             .arg(kNif, t(100, QStringLiteral("1 ")), t(600), t(255),
                  t(255, QStringLiteral("MÓDULO ")), t(50), t(25),
                  Numero(costeTotal), Numero(coste))
             .arg(Numero(externo), Numero(gestion), Numero(locales), Numero(equipos), Numero(i.vario),
                  Numero(ingresos), Numero(costeTotal - ingresos), Sql(validada))
             .arg(tipo);
    s << QStringLiteral("INSERT INTO DBQXKWCFG (QXCFGNIF, QXCFGDISCRIMI, QXCFGIDPRO, Op11S, OP11, Op14S, Op16S,"
                        " Op21S) VALUES (%1, 1, %2);")
             .arg(kNif, tipo == 21 ? QStringLiteral("0, 0, 0, 1, 0") : QStringLiteral("1, 3, 1, 0, 1"));
    // The teachers: the own one with the varied rate, the external one at 15.227,56.
    const QString persona = QStringLiteral(
        "INSERT INTO DBQXKWPE VALUES (%1, '5', '12', 'KW', '2004', 0, 1, %2, '%3', '%4', %5, %6, %7, %8, %9, '99',"
        " %10, %11, %12, %13, '%14');");
    s << persona.arg(kNif)
             .arg(1)
             .arg(QStringLiteral("12345678"), QStringLiteral("Z"), t(50), t(100),
                  t(100), t(100), t(100), Sql(descripcion.left(100)))
             .arg(i.horas)
             .arg(Numero(i.tarifa), Numero(coste), QStringLiteral("P"));
    s << persona.arg(kNif)
             .arg(2)
             .arg(QStringLiteral("X1234567"), QStringLiteral("L"), t(50), t(100),
                  t(100), t(100), t(100), Sql(descripcion.left(100)))
             .arg(1)
             .arg(Numero(externo), Numero(externo), QStringLiteral("E"));
    // The owned premises with its licence, the rented one exempt.
    s << QStringLiteral("INSERT INTO DBQXKWLO VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 1, 0, '1234567890',"
                        " '2099-12-31', %2, %2, %2, '', 'P', %3, %4, %5, '1900-01-01', %6, %7, %8, '', '');")
             .arg(kNif, t(50), t(255, QStringLiteral("1 CALLE ")), Numero(i.usada),
                  Numero(i.imputado), Numero(i.superficie), Numero(i.valor), Numero(i.amortizacion));
    s << QStringLiteral("INSERT INTO DBQXKWLO VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 2, 1, '', NULL, '', '', '',"
                        " %2, 'A', %3, 0.01, 0.01, NULL, 0, 0, 0, %4, 'B12345678');")
             .arg(kNif, t(255), t(255, QStringLiteral("2 CALLE ")), t(150));
    s << QStringLiteral("INSERT INTO DBQXKWEQ VALUES (%1, 1, 1, 'P', %2, '2003-12-31', 99999999.99, 1234567.89,"
                        " 250000);")
             .arg(kNif, t(100));
    s << QStringLiteral("INSERT INTO DBQXKWEQ VALUES (%1, 1, 2, 'O', %2, NULL, 0, 0, 0.01);")
             .arg(kNif, t(100));
    s << QStringLiteral("INSERT INTO DBQXKWGV VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 1, %2, %3);")
             .arg(kNif, t(100), Numero(i.vario));
    s << QStringLiteral("INSERT INTO DBQXKWCT VALUES (%1, '5', '12', 'KW', '2004', 0, 1, 1, %2, '48020',"
                        " '943123456789012', %3, '9999', '281', '999');")
             .arg(kNif, t(60), t(50));
    s << QStringLiteral("INSERT INTO DBQXKWRA VALUES (%1, 1, %2, '012345678', 'Z', '943123456789012',"
                        " '943123456789012', %3, %4);")
             .arg(kNif, t(50), Sql(Largo(50, QStringLiteral("ñandú@")).toLower()), t(100));
    return s.join(u'\n');
}

QStringList Foto(const qxtest::Escenario &e)
{
    return qxtest::Foto(e, QStringLiteral("BASKW"),
                        {QStringLiteral("DBQXKWAC"), QStringLiteral("DBQXKWCFG"), QStringLiteral("DBQXKWPE"),
                         QStringLiteral("DBQXKWLO"), QStringLiteral("DBQXKWEQ"), QStringLiteral("DBQXKWGV"),
                         QStringLiteral("DBQXKWRA"), QStringLiteral("DBQXKWAU"), QStringLiteral("DBQXKWRC"),
                         QStringLiteral("DBQXKWVA"), QStringLiteral("DBQXKWVAM"), QStringLiteral("DBQXKWVB"),
                         QStringLiteral("DBQXKWVBM"), QStringLiteral("DBQXKWCT")});
}

// The program on the stored action: the action list opened from the toolbar, the action opened
// with Modificar on its page 1/3.
struct Kw {
    explicit Kw(const QString &letra) : letra(letra)
    {
        ok = e.ok && e.idioma(letra);
    }
    bool guardar(const Importes &i, int tipo, const QString &validada)
    {
        const QString descripcion =
            e.valor("BASKW", QStringLiteral("SELECT %1 FROM Tabla_Acciones WHERE CODACC = ?")
                                 .arg(letra == u"C" ? QStringLiteral("DESCCAS") : QStringLiteral("DESCEUS")),
                    {tipo});
        return e.sql(QStringLiteral("BASKW"), Datos(descripcion, i, tipo, validada));
    }
    void iniciar() { k = std::make_unique<Kawira>(e); }
    // The action opened from the list with Modificar.
    void abrir()
    {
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
            QVERIFY2(QApplication::focusWidget() || !primero.isEmpty(), qPrintable(nombre + QStringLiteral(": no focus")));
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

// Every mark of the action's criteria ticked and every text at its longest, in capitals.
void Guardar_Criterios(const ModVarCon &s, int tipo)
{
    const QString texto = Mayusculas(255);
    // The agents' telephones (…T1.. to …T3..) hold 15 characters, their other texts 100.
    auto agentes = [](QVariantList &v, const auto &campos, const QString &prefijo) {
        for (int i = 0; i < campos.size(); ++i) {
            const QString &c = campos[i].nombre;
            if (!c.startsWith(prefijo) || c.size() != 10 || c.startsWith(prefijo + QStringLiteral("TP")))
                continue;
            v[i] = c.startsWith(prefijo + u'T') ? QStringLiteral("943123456789012") : Mayusculas(100);
        }
    };
    if (tipo == 21) {
        T_clsValB b = ClsKWVB().Inicializa_Valoracion(s.nif(), s.discrimi(), 1);
        Llenar(b, texto, {QStringLiteral("QXVBNIF"), QStringLiteral("QXVBDISCRIMI")});
        QVariantList v = b.Valores();
        agentes(v, T_clsValB::Campos(), QStringLiteral("QXVB04"));
        b.Asignar(v);
        b.QXVB03PER = 1;
        b.QXVBVAL = 48; // the score the screen gives this record
        ClsKWVB().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, b);
        return;
    }
    T_clsValA a = ClsKWVA().Inicializa_Valoracion(s.nif(), s.discrimi(), 1);
    Llenar(a, texto, {QStringLiteral("QXVANIF"), QStringLiteral("QXVADISCRIMI")});
    QVariantList v = a.Valores();
    agentes(v, T_clsValA::Campos(), QStringLiteral("QXVA07"));
    a.Asignar(v);
    Elegir_Criterios_A(a);
    a.QXVA03NUM = 20; // the action's participants, as the screen shows them
    a.QXVAVAL = 57;   // the score the screen gives this record
    ClsKWVA().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, a);
}

// A detail dialog of the criteria: opened with its button, passed through, accepted.
void Dialogo(Kw &p, int boton)
{
    bool cerrado = true;
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario c(d);
        QApplication::processEvents();
        // A dialog that opens on its explanation takes it away with a first Aceptar, which puts
        // the focus in its first box.
        if (!d->isAncestorOf(QApplication::focusWidget()))
            c.click(QStringLiteral("Boton(2)"));
        if (!d->isVisible())
            return;
        QApplication::processEvents();
        if (d->isAncestorOf(QApplication::focusWidget()))
            qxtest::Recorrer(d);
        // Aceptar, once more when the first took an explanation away.
        for (int n = 0; n < 2 && d->isVisible() && p.e.msg().cuenta() == 0; ++n)
            c.click(QStringLiteral("Boton(2)"));
        // A dialog that refused its own data is left with Cancelar, so the test goes on to fail.
        if (d->isVisible()) {
            cerrado = false;
            c.click(QStringLiteral("Boton(1)"));
        }
    });
    p.click(QStringLiteral("CmdDat(%1)").arg(boton));
    QVERIFY2(cerrado, qPrintable(QStringLiteral("CmdDat(%1): ").arg(boton) + p.e.textos().join(u'|')));
}

// The practice work centres from the criteria's page 2: the first changed without typing and
// accepted, the dialog closed.
void Centros(Kw &p)
{
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario c(d);
        c.celda(QStringLiteral("GridCEN"), 1, 10);
        c.click(QStringLiteral("Boton(5)"));
        QApplication::processEvents();
        if (!d->isAncestorOf(QApplication::focusWidget()))
            c.tab();
        qxtest::Recorrer(d);
        c.click(QStringLiteral("Boton(2)"));
        c.click(QStringLiteral("Boton(1)"));
    });
    p.click(QStringLiteral("CmdDat(61)"));
    QVERIFY2(p.e.textos().isEmpty(), qPrintable(p.e.textos().join(u'|')));
}

// The action's three pages, each passed through tab by tab, stored with "Grabar y Salir".
void Paginas(Kw &p)
{
    p.recorrer(QStringLiteral("FrmPN4"), QStringLiteral("Dato1(0)"));
    p.click(QStringLiteral("Boton(2)"));
    QVERIFY2(p.en("FrmPN5"), qPrintable(p.e.textos().join(u'|')));
    p.recorrerPestanas(QStringLiteral("FrmPN5"), QStringLiteral("MMA"), 2);
    p.click(QStringLiteral("Boton(2)"));
    QVERIFY2(p.en("FrmPN6"), qPrintable(p.e.textos().join(u'|')));
    p.recorrerPestanas(QStringLiteral("FrmPN6"), QStringLiteral("DATAC"), 5);
    p.click(QStringLiteral("Boton(5)"));
}

// Pages 1/3 and 2/3 passed with Siguiente.
void Hasta_Pagina3(Kw &p)
{
    p.click(QStringLiteral("Boton(2)"));
    QVERIFY2(p.en("FrmPN5"), qPrintable(p.e.textos().join(u'|')));
    p.click(QStringLiteral("Boton(2)"));
    QVERIFY2(p.en("FrmPN6"), qPrintable(p.e.textos().join(u'|')));
}

// The budget from page 3/3, the editor from its button there, its row (`fila`, 0 for the
// equipment's lists) changed and accepted, the editor left with its own Aceptar; then the
// budget's Aceptar and page 3/3's "Grabar y Salir". Without an editor, the budget itself passed
// through.
void Presupuesto(Kw &p, const QString &pantalla)
{
    Hasta_Pagina3(p);
    p.click(QStringLiteral("Boton(3)"));
    QVERIFY2(p.en("FrmPN7"), qPrintable(p.e.textos().join(u'|')));
    const struct {
        const char *caso, *pantalla, *boton, *lista;
        int fila, columna;
    } editores[] = {{"FrmPERSO", "FrmPERSO", "Boton(2)", "GridPER", 1, 1},
                    {"FrmPERSOE", "FrmPERSO", "Boton(3)", "GridPER", 1, 1},
                    {"FrmLocG", "FrmLocG", "Boton(4)", "GridLoc", 1, 18},
                    {"FrmLocGA", "FrmLocG", "Boton(4)", "GridLoc", 2, 18},
                    {"FrmVario", "FrmVario", "Boton(6)", "GridGV", 1, 10},
                    {"FrmEqui", "FrmEqui", "Boton(5)", "", 0, 0}};
    if (pantalla == u"FrmPN7")
        p.recorrer(pantalla);
    for (const auto &ed : editores) {
        if (pantalla != QLatin1String(ed.caso))
            continue;
        const QString nombre = QString::fromLatin1(ed.pantalla);
        p.click(QString::fromLatin1(ed.boton));
        if (ed.fila) {
            p.k->u.celda(QString::fromLatin1(ed.lista), ed.fila, ed.columna);
            p.click(QStringLiteral("Boton(5)"));
            p.recorrer(nombre);
            p.click(QStringLiteral("Boton(2)"));
        } else {
            p.recorrer(nombre, QStringLiteral("GridPROP"));
        }
        QVERIFY2(p.e.textos().isEmpty(), qPrintable(p.e.textos().join(u'|')));
        p.click(QStringLiteral("Boton(1)"));
        QVERIFY2(p.en("FrmPN7"), qPrintable(p.e.textos().join(u'|')));
    }
    p.click(QStringLiteral("Boton(1)"));
    QVERIFY2(p.en("FrmPN6"), qPrintable(p.e.textos().join(u'|')));
    p.click(QStringLiteral("Boton(5)"));
}

// The financing from page 3/3, passed through and accepted; page 3/3 then stored with "Grabar y
// Salir".
void Financiacion(Kw &p)
{
    Hasta_Pagina3(p);
    p.click(QStringLiteral("Boton(4)"));
    QVERIFY2(p.en("FrmPN11"), qPrintable(p.e.textos().join(u'|')));
    p.recorrer(QStringLiteral("FrmPN11"));
    p.click(QStringLiteral("Boton(1)"));
    QVERIFY2(p.en("FrmPN6"), qPrintable(p.e.textos().join(u'|')));
    p.click(QStringLiteral("Boton(5)"));
}

// Page 3/3's Siguiente (its question answered yes) to the criteria, each of their pages passed
// through and each detail dialog opened, passed through and accepted; Siguiente to the contact
// person, passed through, and Siguiente again, which validates the action (the draft offered
// after it declined).
void Criterios(Kw &p, int tipo)
{
    Hasta_Pagina3(p);
    p.e.msg().responder(clsMensaje::Si);
    p.click(QStringLiteral("Boton(2)"));
    QCOMPARE(p.e.textos(), QStringList{ModUtil::Carga_Texto(5029)});
    p.e.msg().limpiar();
    if (tipo == 21) {
        QVERIFY2(p.en("FrmCriB"), qPrintable(p.e.textos().join(u'|')));
        p.recorrer(QStringLiteral("FrmCriB"), QStringLiteral("CmdDat(1)"));
        for (int boton : {1, 21, 22, 3, 41, 42, 43, 44, 45, 46}) {
            Dialogo(p, boton);
            if (QTest::currentTestFailed())
                return;
        }
        p.recorrer(QStringLiteral("FrmCriB"), QStringLiteral("CmdDat(1)"));
    } else {
        QVERIFY2(p.en("FrmCri"), qPrintable(p.e.textos().join(u'|')));
        const QList<QList<int>> paginas{{1, 2, 4, 5}, {62, 71, 72, 73, 74, 75, 76}, {81, 82, 83, 84, 85, 9, 10}};
        for (int pagina = 0; pagina < 3; ++pagina) {
            p.recorrer(QStringLiteral("FrmCri"));
            if (pagina == 1)
                Centros(p);
            for (int boton : paginas[pagina]) {
                Dialogo(p, boton);
                if (QTest::currentTestFailed())
                    return;
            }
            if (pagina < 2)
                p.click(QStringLiteral("Boton(2)"));
        }
    }
    p.click(QStringLiteral("Boton(2)"));
    QVERIFY2(p.en("FrmRAc"), qPrintable(p.e.textos().join(u'|')));
    p.recorrer(QStringLiteral("FrmRAc"));
    p.e.msg().responder(clsMensaje::No);
    p.click(QStringLiteral("Boton(2)"));
    QCOMPARE(p.e.msg().cuenta(), 1);
    QCOMPARE(p.e.msg().ultimo().tipo, int(clsMensaje::Pregunta));
    p.e.msg().limpiar();
}

} // namespace

class TstIdaVuelta : public QObject {
    Q_OBJECT
private slots:
    void sinCambios_data();
    void sinCambios();
    void codigoRechazado_data();
    void codigoRechazado();
    void borradaPorOtraCopia_data();
    void borradaPorOtraCopia();
};

void TstIdaVuelta::sinCambios_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("cambio"); // a statement run on the stored action ("" none)
    QTest::addColumn<qint64>("horas");
    QTest::addColumn<double>("tarifa");
    QTest::addColumn<double>("valor");
    QTest::addColumn<double>("amortizacion");
    QTest::addColumn<double>("imputado");
    QTest::addColumn<double>("vario");
    QTest::addColumn<int>("largo");
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")}) {
        auto fila = [&](const char *pantalla, const char *caso, const char *cambio = "") -> QTestData & {
            return QTest::newRow(qPrintable(qxtest::Sufijo(letra) + u' ' + QLatin1String(pantalla) + u' '
                                            + QLatin1String(caso)))
                   << letra << QString::fromLatin1(pantalla) << QString::fromLatin1(cambio);
        };
        fila("FrmPN4", "pages") << qint64(10) << 149985.0 << 99999999.99 << 1500000.0 << 1234567.89 << 0.01 << 0;
        fila("FrmPN7", "budget") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 99999999.99 << 0;
        fila("FrmPERSO", "1.499.850") << qint64(1) << 1499850.0 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        fila("FrmPERSO", "15.227,56") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        fila("FrmPERSOE", "external") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        fila("FrmLocG", "123.456,78") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        fila("FrmLocG", "millions") << qint64(1) << 15227.56 << 99999999.99 << 1500000.0 << 1234567.89 << 0.01 << 0;
        fila("FrmLocGA", "rented") << qint64(1) << 15227.56 << 99999999.99 << 1500000.0 << 1234567.89 << 0.01 << 0;
        fila("FrmVario", "1.234.567,89") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 1234567.89 << 0;
        fila("FrmVario", "largest") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 99999999.99 << 0;
        fila("FrmEqui", "") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        fila("FrmCri", "type A, work centres") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        fila("FrmCriB", "type B") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        fila("FrmPN11", "") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 99999999.99 << 0;
        fila("FrmPN4", "texts longer than their boxes") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56
                                                         << 0.01 << 40;
        fila("FrmPERSO", "texts longer than their boxes") << qint64(1) << 15227.56 << 123456.78 << 0.01
                                                           << 15227.56 << 0.01 << 40;
        fila("FrmLocG", "texts longer than their boxes") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56
                                                          << 0.01 << 40;
        fila("FrmCri", "texts longer than their boxes") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56
                                                         << 0.01 << 40;
        fila("FrmAut", "") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        fila("FrmAut", "texts longer than their boxes") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56
                                                         << 0.01 << 40;
        fila("FrmRLC", "") << qint64(1) << 15227.56 << 123456.78 << 0.01 << 15227.56 << 0.01 << 0;
        // Several-line texts stored with the line breaks of another system.
        fila("FrmPN4", "line breaks",
             "UPDATE DBQXKWAC SET QXACDESCRIP = 'LINEA1' || char(13, 10) || 'LINEA2' || char(13, 10),"
             " QXACOBJETIVOS = 'LINEA1' || char(13) || 'LINEA2', QXACTEMARIO = 'A' || char(13, 10) || 'B'")
            << qint64(10) << 149985.0 << 99999999.99 << 1500000.0 << 1234567.89 << 0.01 << 0;
    }
}

// Opened as a user opens it, passed through with Tab and stored with the screen's own button:
// every column as it was, and no notice.
void TstIdaVuelta::sinCambios()
{
    QFETCH(QString, letra);
    QFETCH(QString, pantalla);
    QFETCH(QString, cambio);
    QFETCH(qint64, horas);
    QFETCH(double, tarifa);
    QFETCH(double, valor);
    QFETCH(double, amortizacion);
    QFETCH(double, imputado);
    QFETCH(double, vario);
    QFETCH(int, largo);
    Kw p(letra);
    QVERIFY(p.ok);
    Importes i;
    i.horas = horas;
    i.tarifa = tarifa;
    i.valor = valor;
    i.amortizacion = amortizacion;
    i.imputado = imputado;
    i.vario = vario;
    i.largo = largo;
    const int tipo = pantalla == u"FrmCriB" ? 21 : 8;
    const bool criterios = pantalla.startsWith(u"FrmCri");
    // The criteria end by validating the action, which page 3/3 had marked not validated.
    QVERIFY(p.guardar(i, tipo, criterios ? QStringLiteral("1") : QStringLiteral("0")));
    p.iniciar();
    if (criterios)
        Guardar_Criterios(p.k->estado(), tipo);
    if (!cambio.isEmpty())
        QVERIFY(p.e.ejecutar(QStringLiteral("BASKW"), cambio, {}));
    const QStringList antes = Foto(p.e);
    if (pantalla == u"FrmAut") {
        p.barra("AUTOR");
        p.recorrer(pantalla);
        p.click(QStringLiteral("Boton(2)"));
    } else if (pantalla == u"FrmRLC") {
        p.barra("CALID");
        p.recorrer(pantalla);
        p.click(QStringLiteral("Boton(2)"));
        p.recorrer(pantalla);
        p.click(QStringLiteral("Boton(3)"));
    } else {
        p.abrir();
        QVERIFY2(p.en("FrmPN4"), qPrintable(p.e.textos().join(u'|')));
        if (pantalla == u"FrmPN4")
            Paginas(p);
        else if (criterios)
            Criterios(p, tipo);
        else if (pantalla == u"FrmPN11")
            Financiacion(p);
        else
            Presupuesto(p, pantalla);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(p.en("FrmAccion"), qPrintable(p.e.textos().join(u'|')));
    }
    QCOMPARE(p.e.textos(), QStringList());
    const QStringList cambios = qxtest::Cambios(antes, Foto(p.e));
    QVERIFY2(cambios.isEmpty(), qPrintable(Columnas(cambios).join(u'\n')));
}

void TstIdaVuelta::codigoRechazado_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("aviso"); // 0: the identity check's own message, whichever it is
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")}) {
        const QString s = qxtest::Sufijo(letra);
        QTest::newRow(qPrintable(s + QStringLiteral(" FrmPERSO letter of another number")))
            << letra << "FrmPERSO" << "UPDATE DBQXKWPE SET QXPELETRA = 'A' WHERE QXPENPERS = 1" << 0;
        QTest::newRow(qPrintable(s + QStringLiteral(" FrmCETR unknown municipality")))
            << letra << "FrmCETR" << "UPDATE DBQXKWCT SET QXCTMUN = '99999'" << 5217;
    }
}

// A stored code that its box's check refuses is told once, as the row opens (the work centres look
// their codes up again) or when the box is left (a teacher's identity number); the user then
// cancels the row, leaves as the screen allows without storing it, and nothing changes.
void TstIdaVuelta::codigoRechazado()
{
    QFETCH(QString, letra);
    QFETCH(QString, pantalla);
    QFETCH(QString, sql);
    QFETCH(int, aviso);
    Kw p(letra);
    QVERIFY(p.ok);
    const bool centros = pantalla == u"FrmCETR";
    QVERIFY(p.guardar(Importes{}, 8, QStringLiteral("0")));
    QVERIFY(p.e.sql(QStringLiteral("BASKW"), sql));
    p.iniciar();
    if (centros)
        Guardar_Criterios(p.k->estado(), 8);
    const QStringList antes = Foto(p.e);
    p.abrir();
    QVERIFY2(p.en("FrmPN4"), qPrintable(p.e.textos().join(u'|')));
    Hasta_Pagina3(p);
    if (centros) {
        p.e.msg().responder(clsMensaje::Si);
        p.click(QStringLiteral("Boton(2)"));
        QVERIFY2(p.en("FrmCri"), qPrintable(p.e.textos().join(u'|')));
        p.e.msg().limpiar();
        p.click(QStringLiteral("Boton(2)"));
        qxtest::EnDialogo([&](QWidget *d) {
            qxtest::Usuario c(d);
            c.celda(QStringLiteral("GridCEN"), 1, 10);
            // The codes are looked up again as the row opens: the notice comes then, once.
            c.click(QStringLiteral("Boton(5)"));
            QCOMPARE(p.e.msg().cuenta(), 1);
            c.click(QStringLiteral("Boton(3)"));
            c.click(QStringLiteral("Boton(1)"));
        });
        p.click(QStringLiteral("CmdDat(61)"));
        QVERIFY2(p.e.textos() == QStringList{ModUtil::Carga_Texto(aviso)}, qPrintable(p.e.textos().join(u'|')));
        // The criteria left with Cancelar, which stores nothing.
        p.click(QStringLiteral("Boton(1)"));
    } else {
        p.click(QStringLiteral("Boton(3)"));
        p.click(QStringLiteral("Boton(2)"));
        p.k->u.celda(QStringLiteral("GridPER"), 1, 1);
        p.click(QStringLiteral("Boton(5)"));
        QVERIFY2(p.k->kw->isAncestorOf(QApplication::focusWidget()), "no focus on the person's number");
        p.k->u.tab();
        QCOMPARE(p.e.msg().cuenta(), 1);
        p.click(QStringLiteral("Boton(3)"));
        p.click(QStringLiteral("Boton(1)"));
        p.click(QStringLiteral("Boton(1)"));
        QVERIFY2(p.en("FrmPN6"), qPrintable(p.e.textos().join(u'|')));
        p.click(QStringLiteral("Boton(5)"));
    }
    QVERIFY2(p.en("FrmAccion"), qPrintable(p.e.textos().join(u'|')));
    QCOMPARE(p.e.msg().cuenta(), 1);
    const QStringList cambios = qxtest::Cambios(antes, Foto(p.e));
    QVERIFY2(cambios.isEmpty(), qPrintable(Columnas(cambios).join(u'\n')));
}

void TstIdaVuelta::borradaPorOtraCopia_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("boton");
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")}) {
        const QString s = qxtest::Sufijo(letra) + u' ';
        QTest::newRow(qPrintable(s + QStringLiteral("save and exit"))) << letra << "Boton(5)";
        QTest::newRow(qPrintable(s + QStringLiteral("Next"))) << letra << "Boton(2)";
        QTest::newRow(qPrintable(s + QStringLiteral("budget"))) << letra << "Boton(3)";
    }
}

// The action opened from the list and passed to page 3/3, where another copy of the program
// deletes it: the page's store tells so once, in the user's language, and the user is on the
// action list again, read anew without the action, with its way back to the main window.
void TstIdaVuelta::borradaPorOtraCopia()
{
    QFETCH(QString, letra);
    QFETCH(QString, boton);
    Kw p(letra);
    QVERIFY(p.ok);
    QVERIFY(p.guardar(Importes{}, 8, QStringLiteral("0")));
    p.iniciar();
    p.abrir();
    QVERIFY2(p.en("FrmPN4"), qPrintable(p.e.textos().join(u'|')));
    Hasta_Pagina3(p);
    if (QTest::currentTestFailed())
        return;
    const ModVarCon &s = p.k->estado();
    qxtest::Grabar_Lo_Borrado(
        p.e, [&] { return Borra_Accion(s, 1); },
        [&] {
            p.e.msg().responder(clsMensaje::Si);
            p.click(boton);
            QApplication::processEvents();
        },
        letra);
    for (const char *pagina : {"FrmPN4", "FrmPN5", "FrmPN6", "FrmPN7", "FrmCri"})
        QVERIFY2(!p.en(pagina), pagina);
    QVERIFY(p.en("FrmAccion"));
    QCOMPARE(p.k->u.w<GridEX>(QStringLiteral("GridAcc"))->filas(), 0);
    QCOMPARE(p.e.cuenta("BASKW", "SELECT COUNT(*) FROM DBQXKWAC"), 0);
    p.click(QStringLiteral("Boton(3)"));
    QVERIFY(!p.en("FrmAccion"));
    QVERIFY(p.k->barraActiva(QStringLiteral("ACCIO")));
}

QX_TEST(TstIdaVuelta)
#include "tst_idavuelta.moc"
