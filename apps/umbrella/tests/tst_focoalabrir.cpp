// The general data's pages, the panels of their lists' rows and the documents' tab open with the
// focus in a box that selects its text on entry: on an entity whose data are new and on one whose
// data are stored, the box shows its text selected as it opens; what is typed replaces it, also
// after a first click anywhere in it; what is stored is what was typed, and the data opened again
// and stored again without typing change nothing.
#include "apps/umbrella/tests/Escenario.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/ui/Estilo.h"
#include "platform/ui/clsMensaje.h"

#include <QPlainTextEdit>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using Lugar = qxtest::Usuario::Lugar;

namespace {

// The entity ZZ with no general data yet, and another under the same number.
const char *kEntidad =
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_DEPARTAMENTO, DG_FJE, DG_ESTADO)"
    " VALUES ('A', ' 12345674', 'ZZ', 'TALLERES ONDARRA', '', 'P', 'A');"
    "INSERT INTO DBQXDAGE (DG_FJURIDICA, DG_NIF, DG_DISCRIMI, DG_RAZSOCIAL, DG_FJE)"
    " VALUES ('B', ' 12345674', 'ZB', 'OTRA', 'B');";

// Its general data stored: the addresses and the responsible person, a bank with no account yet,
// its staff, a document's programme, a representative, an activity and an aid.
const char *kGuardados =
    "UPDATE DBQXDAGE SET DG_DOMSOCIAL = 'CALLE NAGUSIA 4', DG_MUNSOCIAL = '48020', DG_CPOSSOCIAL = '48950',"
    " DG_TFNO = '944110201', DG_RESPONSA = 'ANE URIARTE', DG_DNIRESPON = '12345678', DG_DOMNOTIF = 'CALLE 2',"
    " DG_MUNNOTIF = '48031', DG_CPOSNOTIF = '48380', DG_TFNONOTIF = '946250700', DG_CEF = '3035', DG_NUMHOMF = 10, DG_DEP1 = 'KAWIRA' WHERE DG_DISCRIMI = 'ZZ';"
    "INSERT INTO DBQXRELE VALUES (' 12345674', 'ZZ', 'JON ARANA', '12345678', 'Z');"
    "INSERT INTO DBQXCNAE VALUES (' 12345674', 'ZZ', '281', 'ESTRUCTURAS', 1);"
    "INSERT INTO DBQXMINI VALUES ('LEADER', '2003', 'GOBIERNO', 1000, 'A', ' 12345674', 'ZZ');";

const QStringList kTablas{QStringLiteral("DBQXDAGE"), QStringLiteral("DBQXRELE"), QStringLiteral("DBQXCNAE"),
                          QStringLiteral("DBQXMINI")};

// Where the box stands: its page (0 .. 5), the panel of a row (its list, the column clicked on
// its row 1, which Modificar (1) opens, and its buttons' prefix: Nuevo (0) opens a new row) or the
// documents' tab; the box, what is typed, what else is typed for the data or a new row to be
// stored, and what the store writes.
struct Caja {
    const char *nombre;
    int pagina;
    const char *lista;  // "GridRele 3 BotRepr": a row's panel, accepted with (3)
    bool pestana;       // the documents' second tab
    const char *caja;
    const char *tecleado;
    QStringList despues; // boxes and texts typed then
    QStringList nueva;   // and for a new row
    const char *consulta;
    const char *guardado;
};

const QList<Caja> &cajas()
{
    static const QList<Caja> c{
        {"page 1", 0, nullptr, false, "Dato(1)", "5", {}, {},
         "SELECT DG_DOMSOCIAL FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'", "5"},
        {"page 2", 1, nullptr, false, "Dato(29)", "5", {}, {},
         "SELECT DG_RESPONSA FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'", "5"},
        {"page 3", 2, nullptr, false, "Dato(10)", "2100", {}, {},
         "SELECT DG_CEF FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'", "2100"},
        {"page 4", 3, nullptr, false, "Dato(16)", "5", {}, {},
         "SELECT DG_NUMHOMF FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'", "5"},
        {"a representative", 0, "GridRele 3 BotRepr", false, "Dato(4)", "5", {}, {"Dato(5)", "87654321", "Dato(37)", "X"},
         "SELECT group_concat(DG_REPRESEN) FROM DBQXRELE WHERE DG_DISCRIMI = 'ZZ'", "5"},
        {"an activity", 2, "GridCNAE 3 BotCNAE", false, "Dato(14)", "722", {}, {"Dato(15)", "PROGRAMAS"},
         "SELECT group_concat(DG_CODCNAE) FROM DBQXCNAE WHERE DG_DISCRIMI = 'ZZ'", "722"},
        {"an aid", 4, "GridMINI 1 BotMini", false, "Dato(27)", "5", {},
         {"Dato(28)", "2003", "Dato(39)", "GOBIERNO", "Dato(40)", "100"},
         "SELECT group_concat(MI_AYUDA) FROM DBQXMINI WHERE MI_DISCRIMI = 'ZZ'", "5"},
        {"the documents' second tab", 5, nullptr, true, "Dato(41)", "5", {}, {},
         "SELECT DG_DEP1 FROM DBQXDAGE WHERE DG_DISCRIMI = 'ZZ'", "5"},
    };
    return c;
}

// The general data opened as the user opens them, then the page, tab or row's panel shown.
void Llegar(Escenario &e, const Caja &c, bool nuevo)
{
    QVERIFY(e.abrirDatos());
    e.paginaDatos(c.pagina);
    if (c.pestana)
        e.pestana(QStringLiteral("Docum"), 1);
    if (c.lista) {
        const QStringList l = QString::fromLatin1(c.lista).split(u' ');
        if (!nuevo)
            e.celda(l[0], 1, l[1].toInt());
        e.click(l[2] + (nuevo ? QStringLiteral("(0)") : QStringLiteral("(1)")));
    }
}

// What Llegar showed stored: the row's panel accepted, the data with Terminar (its notices of what
// is missing taken, its question answered yes).
void Grabar(Escenario &e, const Caja &c)
{
    if (c.lista)
        e.click(QString::fromLatin1(c.lista).section(u' ', 2) + QStringLiteral("(3)"));
    e.msg().responder({clsMensaje::Aceptar, clsMensaje::Si, clsMensaje::Aceptar, clsMensaje::Si});
    e.click(QStringLiteral("Boton(2)"));
    QTRY_VERIFY(!e.w<FrmDatos>(QStringLiteral("FrmDatos")));
    e.msg().limpiar();
}

} // namespace

class TstFocoAlAbrir : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cajaSeleccionada_data();
    void cajaSeleccionada();
};

// The program's style, as the program starts with it.
void TstFocoAlAbrir::initTestCase()
{
    Estilo::Instalar();
}

void TstFocoAlAbrir::cajaSeleccionada_data()
{
    QStringList nombres;
    for (const Caja &c : cajas())
        nombres << QLatin1String(c.nombre);
    qxtest::Filas_Foco_Al_Abrir(nombres, QStringLiteral("stored data"), QStringLiteral("new data"));
}

void TstFocoAlAbrir::cajaSeleccionada()
{
    QFETCH(int, pantalla);
    QFETCH(bool, nuevo);
    QFETCH(int, lugar);
    const Caja &c = cajas().at(pantalla);
    const QString nombre = QLatin1String(c.caja);
    Escenario e(QString::fromLatin1(kEntidad) + (nuevo ? "" : kGuardados));
    QVERIFY(e.ok);
    Llegar(e, c, nuevo);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(qxtest::Usuario::enfocado(), nombre);
    auto *linea = e.w<QLineEdit>(nombre);
    QVERIFY(linea);
    QCOMPARE(linea->selectedText(), linea->text());
    if (lugar >= 0)
        e.clickEn(nombre, Lugar(lugar));
    e.msg().limpiar();
    qxtest::Usuario::teclear(QLatin1String(c.tecleado));
    QCOMPARE(linea->text(), QLatin1String(c.tecleado));
    const QStringList despues = c.despues + (nuevo ? c.nueva : QStringList());
    for (int i = 0; i + 1 < despues.size(); i += 2)
        e.escribir(despues.at(i), despues.at(i + 1));
    Grabar(e, c);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(e.valor(QLatin1String(c.consulta)), QLatin1String(c.guardado));
    // Opened again on the same box (a row's panel on the row stored), stored again untouched.
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas);
    Llegar(e, c, false);
    QCOMPARE(qxtest::Usuario::enfocado(), nombre);
    Grabar(e, c);
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASGEN"), kTablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstFocoAlAbrir)
#include "tst_focoalabrir.moc"
