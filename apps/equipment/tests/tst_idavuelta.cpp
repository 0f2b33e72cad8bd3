// Every XK04 screen that shows a stored record, opened on boundary values (the largest amounts,
// amounts with cents, the longest texts with accented capitals, "ñ" and an apostrophe), passed
// through box by box without typing and stored with its own button, stores what it read and says
// nothing; a stored amount its check refuses is told once. In Spanish and in Basque.
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/clsMensaje.h"

using namespace pruebaxk;

namespace {

const QString kClave = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0");
const QStringList kTablas{QStringLiteral("DBQXXKPR"), QStringLiteral("DBQXXKF1"), QStringLiteral("DBQXXKF2"),
                          QStringLiteral("DBQXXKAI"), QStringLiteral("DBQXXKSC"), QStringLiteral("DBQXXKEP")};

// Equipment project 1 and management-costs project 2, each with rows in every list of its path;
// texts longer than their boxes take by typing, which must come back whole all the same.
// The totals, shares and results stored are the ones the screens work out from the rows and
// amounts, to the cent; `validado`: both stored as correct; `subvencion`: the subsidy requested.
QString datos(bool validado, const QString &subvencion = QStringLiteral("15227.56"))
{
    QString sql = QStringLiteral(
        "INSERT INTO DBQXXKPR VALUES (%1, 1, %2, 'E', %3, %4, '2004-02-29', 1234567.9, 100015227.55, 101249795.45,"
        " 101234567.88, 99.98, %6, 0.02, 0.01, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, %5);"
        "INSERT INTO DBQXXKPR VALUES (%1, 2, %2, 'G', '', '', NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 4, 2, 50,"
        " 1234567.89, 15227.56, 0.01, 99999999.99, 0, 99984772.43, 1234567.88, 0, %5);"
        "INSERT INTO DBQXXKAI VALUES (%1, 1, 1, 'A', %4, 1234567.89), (%1, 1, 2, 'I', %4, 15227.56),"
        " (%1, 1, 3, 'A', 'Útil', 0.01), (%1, 1, 4, 'I', 'Ñ', 99999999.99);"
        "INSERT INTO DBQXXKF1 VALUES (%1, 1, '15', 123456789, NULL), (%1, 1, '99', 0, %4);"
        "INSERT INTO DBQXXKF2 VALUES (%1, 2, '09', 2, NULL, 1), (%1, 2, '99', 2, %4, 0);"
        "INSERT INTO DBQXXKSC VALUES (%1, 1, 1, '2004', %4, 99999999.99, 0.01), (%1, 1, 2, '1999', 'Ñ', 15227.56, 1234567.89);"
        "INSERT INTO DBQXXKEP VALUES (%1, 1, 1, 'B1234567ÑX', %4, %4, '+34 943 12''34 56'), (%1, 1, 2, 'b''1', 'Ñ', 'Í', '9');")
                      .arg(kClave, literal(textoLargo(200)), literal(textoLargo(3000)), literal(textoLargo(300)),
                           validado ? "1" : "0", subvencion);
    return sql;
}

// What the user does on a screen: reaches it, passes through it and stores it.
using Pasos = std::function<void(ProgramaXK &)>;

// The window passed through box by box.
void recorrer(ProgramaXK &p, const QString &pantalla)
{
    QWidget *w = p.pantalla(pantalla);
    QVERIFY2(w, qPrintable(pantalla));
    p.u.activar();
    qxtest::Recorrer(w);
}

// A page's stored project passed through and stored with "Grabar y Salir" (or its validation).
Pasos pagina(int fila, int numero, int boton = 3)
{
    return [=](ProgramaXK &p) {
        abrirEnPagina(p, fila, numero);
        recorrer(p, (fila == 1 ? QStringLiteral("FrmPNE%1") : QStringLiteral("FrmPNG%1")).arg(numero));
        p.u.click(QStringLiteral("Boton(%1)").arg(boton));
        QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    };
}

// A list row of a page opened in its dialog, passed through and accepted.
Pasos dialogo(int fila, int numero, const QString &grid, int filaLista, int columna, int modificar,
              const QString &nombre)
{
    return [=](ProgramaXK &p) {
        abrirEnPagina(p, fila, numero);
        p.u.celda(grid, filaLista, columna);
        alAbrirse(nombre, [](QWidget *d) {
            qxtest::Recorrer(d);
            en(d).click(QStringLiteral("Boton(0)"));
        });
        p.u.click(QStringLiteral("Boton(%1)").arg(modificar));
        QVERIFY(sinDialogo());
    };
}

} // namespace

Q_DECLARE_METATYPE(Pasos)

class TstIdaVuelta : public QObject {
    Q_OBJECT
private slots:
    void sinCambios_data();
    void sinCambios();
    void rechazoUnaVez_data();
    void rechazoUnaVez();
};

void TstIdaVuelta::sinCambios_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<bool>("validado");
    QTest::addColumn<Pasos>("pasos");
    QTest::addColumn<QString>("cambio"); // a statement run on the stored rows ("" none)
    // Several-line texts stored with the line breaks of another system.
    const QString saltos = QStringLiteral("'LINEA1' || char(13, 10) || 'LINEA2' || char(13, 10) || char(13) || 'L3'");
    const struct {
        const char *nombre;
        bool validado;
        Pasos pasos;
        QString cambio = {};
    } filas[] = {
        {"FrmNuPro", false,
         [](ProgramaXK &p) {
             abrirLista(p);
             p.u.celda(QStringLiteral("GridPro"), 1, 2);
             alAbrirse(QStringLiteral("FrmNuPro"), [](QWidget *d) {
                 qxtest::Recorrer(d);
                 en(d).click(QStringLiteral("Boton(0)"));
             });
             p.u.click(QStringLiteral("Boton(1)"));
             QVERIFY(sinDialogo());
             p.u.click(QStringLiteral("Boton(3)"));
         }},
        {"FrmPNE1", false, pagina(1, 1)},
        {"FrmPNE2", false, pagina(1, 2)},
        {"FrmPNE3", false, pagina(1, 3)},
        {"FrmPNE4", false, pagina(1, 4)},
        {"FrmPNE5", false, pagina(1, 5)},
        {"FrmPNE5 validated", true, pagina(1, 5, 4)},
        {"FrmF1 other family", false, dialogo(1, 2, QStringLiteral("GridFA"), 2, 10, 5, QStringLiteral("FrmF1"))},
        {"FrmF1", false, dialogo(1, 2, QStringLiteral("GridFA"), 1, 10, 5, QStringLiteral("FrmF1"))},
        {"FrmAI", true, dialogo(1, 3, QStringLiteral("GridAI"), 1, 13, 5, QStringLiteral("FrmAI"))},
        {"FrmAI largest", true, dialogo(1, 3, QStringLiteral("GridAI"), 4, 13, 5, QStringLiteral("FrmAI"))},
        {"FrmSC", false, dialogo(1, 4, QStringLiteral("GridSC"), 2, 10, 5, QStringLiteral("FrmSC"))},
        {"FrmSC cents", false, dialogo(1, 4, QStringLiteral("GridSC"), 1, 10, 5, QStringLiteral("FrmSC"))},
        {"FrmEP", false, dialogo(1, 4, QStringLiteral("GridEP"), 1, 10, 8, QStringLiteral("FrmEP"))},
        {"FrmPNG1", false, pagina(2, 1)},
        {"FrmF2", true, dialogo(2, 1, QStringLiteral("GridFA"), 2, 10, 5, QStringLiteral("FrmF2"))},
        {"FrmPNG2", false, pagina(2, 2)},
        {"FrmPNG2 validated", true, pagina(2, 2, 4)},
        {"FrmPNE1 line breaks", false, pagina(1, 1), QStringLiteral("UPDATE DBQXXKPR SET QXPRDEAD = ") + saltos},
        {"FrmSC line breaks", false, dialogo(1, 4, QStringLiteral("GridSC"), 2, 10, 5, QStringLiteral("FrmSC")),
         QStringLiteral("UPDATE DBQXXKSC SET QXPRORGA = ") + saltos},
    };
    for (const char *letra : {"C", "E"})
        for (const auto &f : filas)
            QTest::addRow("%s %s", f.nombre, letra) << QString::fromLatin1(letra) << f.validado << f.pasos
                                                     << f.cambio;
}

// Stored again without typing, nothing changes and nothing is said.
void TstIdaVuelta::sinCambios()
{
    QFETCH(QString, letra);
    QFETCH(bool, validado);
    QFETCH(Pasos, pasos);
    QFETCH(QString, cambio);
    ProgramaXK p(datos(validado), letra);
    if (!cambio.isEmpty())
        QVERIFY(p.e.ejecutar(QStringLiteral("BASXK"), cambio, {}));
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASXK"), kTablas);
    QCOMPARE(antes.size(), 14);
    pasos(p);
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASXK"), kTablas)), QStringList());
}

void TstIdaVuelta::rechazoUnaVez_data()
{
    qxtest::Idiomas();
}

// A stored subsidy above the maximum (the cost lowered since): the page opens without a word,
// and the user passing through its boxes is told once as the subsidy box is left, the focus
// staying in it.
void TstIdaVuelta::rechazoUnaVez()
{
    QFETCH(QString, letra);
    ProgramaXK p(datos(false, QStringLiteral("60000000")), letra);
    const QStringList antes = qxtest::Foto(p.e, QStringLiteral("BASXK"), kTablas);
    abrirEnPagina(p, 1, 5);
    QCOMPARE(p.e.textos(), QStringList());
    p.u.activar();
    for (int i = 0; i < 10 && p.e.msg().cuenta() == 0; ++i)
        qxtest::Usuario::tab();
    QCOMPARE(p.e.textos(), QStringList{Carga_Texto(5012)});
    QCOMPARE(qxtest::Usuario::enfocado(), QStringLiteral("Dato(2)"));
    QCOMPARE(p.texto(QStringLiteral("Dato(2)")), QStringLiteral("60000000"));
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(p.e, QStringLiteral("BASXK"), kTablas)), QStringList());
}

QX_TEST(TstIdaVuelta)
#include "tst_idavuelta.moc"
