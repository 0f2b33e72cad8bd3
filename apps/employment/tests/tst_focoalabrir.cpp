// The screens that open with the focus in a box that selects its text on entry (a count, a code,
// a date's day, an amount, a check letter), on a new record and on a stored one: the box shows its
// text selected as the screen opens; what is typed replaces it, also after a first click anywhere
// in it; what is stored is what was typed, and the record opened again in another run of the
// program and stored again without typing changes nothing.
#include "Guardados.h"
#include "Zj.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"

#include <QApplication>
#include <QtTest>
#include "platform/testsupport/TestMain.h"

using qxtest::Usuario;
using zjtest::Zj;
using Lugar = Usuario::Lugar;

namespace {

// A screen whose box has the focus as it opens. The steps are clicks on the controls named, from
// the line's list on (`linea`, the chooser's option); "@LIST" chooses the record's row in that
// list: row 1 for the stored record, the last row for the one just stored as new; "#TABS:n"
// chooses a tab; "=BOX:TEXT" types into a box; "^BOX" moves the focus there with a click. `nuevo` reaches
// the screen on a new record (empty: it has none), `guardado` on the stored one; `grabar` stores
// from the screen, every question answered yes.
struct Pantalla {
    const char *nombre;
    int linea;
    QStringList nuevo;
    QStringList guardado;
    QStringList grabar;
    const char *caja;
    QString tecleado;
    QString mostrado;      // what the box (or the date the box is a part of) shows then
    QStringList despues;   // boxes and texts typed then, for the record to be stored
    const char *consulta;  // what is stored, read back ("%1" the record's row: 1, or 2 the new one)
    QString guardadoComo;
    const char *sinGuardado = nullptr; // the entity's one record of the line, deleted for a new one
    QStringList reabrir = {};          // the stored record opened again, when not as `guardado`
};

const QString s = QStringLiteral("Boton(0)");

const QList<Pantalla> &pantallas()
{
    // The insertion steps go on with Boton(0) to 6/6, whose Boton(0) validates and stores. A list's
    // Nuevo is Boton(0) for projects and Boton(5) for contracts; its Modificar Boton(1) and Boton(4).
    const QString modificar = QStringLiteral("Boton(1)");
    const QString nuevoProyecto = QStringLiteral("Boton(0)"), contrato = QStringLiteral("Boton(4)"),
                  nuevoContrato = QStringLiteral("Boton(5)");
    const QString proyectos = QStringLiteral("@GridPro"), contratos = QStringLiteral("@GridCO");
    // The insertion project, stored (row 1) or new.
    const QStringList insercion{proyectos, modificar};
    static const QList<Pantalla> p{
        {"insertion 2/6", 4, {nuevoProyecto, s}, insercion + QStringList{s}, {s, s, s, s, s}, "QXZJ_NUMPUES", "5", "5",
         {}, "SELECT QXZJ_NUMPUES FROM DBQXILPR WHERE QXZJ_ACCI = 'I' ORDER BY QXZJ_IDPRO LIMIT 1 OFFSET %1 - 1",
         "5"},
        {"insertion 3/6", 4, {nuevoProyecto, s, s}, insercion + QStringList{s, s}, {s, s, s, s}, "DD",
         "15032004", "15/03/2004", {},
         "SELECT QXZJ_FINI FROM DBQXILPR WHERE QXZJ_ACCI = 'I' ORDER BY QXZJ_IDPRO LIMIT 1 OFFSET %1 - 1",
         "2004-03-15"},
        {"insertion 4/6", 4, {nuevoProyecto, s, s, s}, insercion + QStringList{s, s, s}, {s, s, s},
         "QXZJ_COLEC", "3", "3", {},
         "SELECT QXZJ_COLEC FROM DBQXILPR WHERE QXZJ_ACCI = 'I' ORDER BY QXZJ_IDPRO LIMIT 1 OFFSET %1 - 1", "3"},
        {"insertion 4/6, its second tab", 4, {nuevoProyecto, s, s, s, "#TabEstadisticas:1"},
         insercion + QStringList{s, s, s, "#TabEstadisticas:1"}, {s, s, s}, "QXZJ_COLEC", "3", "3", {},
         "SELECT QXZJ_COLEC FROM DBQXILPR WHERE QXZJ_ACCI = 'I' ORDER BY QXZJ_IDPRO LIMIT 1 OFFSET %1 - 1", "3"},
        {"insertion 4/6, its third tab", 4, {nuevoProyecto, s, s, s, "#TabEstadisticas:2"},
         insercion + QStringList{s, s, s, "#TabEstadisticas:2"}, {s, s, s}, "QXZJ_COLEC", "3", "3", {},
         "SELECT QXZJ_COLEC FROM DBQXILPR WHERE QXZJ_ACCI = 'I' ORDER BY QXZJ_IDPRO LIMIT 1 OFFSET %1 - 1", "3"},
        // The first cell of the statistics (women under 25), the other breakdowns made to agree.
        {"a statistics cell", 4, {nuevoProyecto, s, s, s, contrato}, insercion + QStringList{s, s, s, contrato}, {s},
         "QXZJ_DESE_6", "5", "5", {"QXZJ_DISCA", "5", "QXZJ_EST_I", "5"},
         "SELECT QXZJ_DESE_6 FROM DBQXILCO WHERE QXZJ_SEXO = 'M' AND QXZJ_EDAD = '1' AND QXZJ_IDPRO = (SELECT"
         " QXZJ_IDPRO FROM DBQXILPR WHERE QXZJ_ACCI = 'I' ORDER BY QXZJ_IDPRO LIMIT 1 OFFSET %1 - 1)",
         "5"},
        // The person of a contract at date: a wrong check letter told as it is left, the focus back.
        {"a contract at date, 1/3, its letter told wrong", 3,
         {proyectos, modificar, s, nuevoContrato, "=QXZJ_DNI:12345678", "=QXZJ_DNILTR:A", "^QXZJ_NOMBRE"},
         {proyectos, modificar, s, contratos, contrato, "=QXZJ_DNILTR:A", "^QXZJ_NOMBRE"}, {s, s, s}, "QXZJ_DNILTR",
         "Z", "Z", {}, "SELECT QXZJ_DNILTR FROM DBQXILDC ORDER BY QXZJ_IDCON LIMIT 1 OFFSET %1 - 1", "Z", nullptr,
         {proyectos, modificar, s, contratos, contrato}},
        // The line's contract at date, step 2/3; its code 401 before.
        {"a contract at date, 2/3", 3, {proyectos, modificar, s, nuevoContrato, s},
         {proyectos, modificar, s, contratos, contrato, s}, {s, s}, "QXZJ_TIPCON", "402", "402",
         {"QXZJ_CENTRO_CP", "48001", "QXZJ_CENTRO_MUNICIPIO", "48093", "QXZJ_TITACA", "07", "QXZJ_OCUPACION",
          "970", "QXZJ_GRUCOT", "02"},
         "SELECT QXZJ_TIPCON FROM DBQXILDC ORDER BY QXZJ_IDCON LIMIT 1 OFFSET %1 - 1", "402"},
        {"a later contract, 1/2", 3, {proyectos, modificar, s, s, nuevoContrato},
         {proyectos, modificar, s, s, contratos, contrato}, {s, s}, "QXZJ_TIPCON", "401", "401",
         {"QXZJ_COLEC", "1", "QXZJ_CNO", "970", "QXZJ_DURA", "12", "QXZJ_MUNI", "48093"},
         "SELECT QXZJ_TIPCON FROM DBQXILCP ORDER BY QXZJ_IDCON LIMIT 1 OFFSET %1 - 1", "401"},
        {"the company's economic data, 3/3", 2, {s, s}, {s, s}, {s}, "QXZJ_IVCONSTITU", "5", "5", {},
         "SELECT printf('%.2f', QXZJ_IVCONSTITU) FROM DBQXESPR WHERE %1 > 0", "5.00",
         "DELETE FROM DBQXESSO; DELETE FROM DBQXESPR;"},
        {"a line-80 contract, 2/2", 1, {nuevoProyecto, s}, {proyectos, modificar, s}, {s}, "QXZJ_TIPCON", "401",
         "401", {}, "SELECT QXZJ_TIPCON FROM DBQX80DC ORDER BY QXZJ_IDCON LIMIT 1 OFFSET %1 - 1", "401"},
    };
    return p;
}

// The line's list, as the chooser opens it (the line-80 application's responsible person taken as
// it is), then the steps.
void Llegar(Zj &z, const Pantalla &p, const QStringList &pasos, int fila)
{
    if (p.linea == 1)
        qxtest::EnDialogo([](QWidget *d) { Usuario(d).click(QStringLiteral("Boton(0)")); });
    z.linea(p.linea);
    z.pasos(pasos, fila);
    QApplication::processEvents();
}

// The screen stored with its buttons, every question answered yes.
void Grabar(Zj &z, const Pantalla &p)
{
    z.e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    z.pasos(p.grabar, 1);
    z.e.msg().limpiar();
}

} // namespace

class TstFocoAlAbrir : public QObject {
    Q_OBJECT
private slots:
    void cajaSeleccionada_data();
    void cajaSeleccionada();
};

void TstFocoAlAbrir::cajaSeleccionada_data()
{
    QStringList nombres;
    for (const Pantalla &p : pantallas())
        nombres << QLatin1String(p.nombre);
    qxtest::Filas_Foco_Al_Abrir(nombres, QStringLiteral("stored"), QStringLiteral("new"));
}

void TstFocoAlAbrir::cajaSeleccionada()
{
    QFETCH(int, pantalla);
    QFETCH(bool, nuevo);
    QFETCH(int, lugar);
    const Pantalla &p = pantallas().at(pantalla);
    const QString caja = QLatin1String(p.caja);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QStringList antes;
    {
        Zj z(e);
        zjtest::Guardar_Todo(z);
        // The stored values the users met: eight jobs, a start date, the contract of code 401.
        QVERIFY(e.ejecutar("BASZJ",
                           "UPDATE DBQXILPR SET QXZJ_NUMPUES = 8, QXZJ_FINI = '2004-02-01' WHERE QXZJ_ACCI = 'I'", {}));
        QVERIFY(e.ejecutar("BASZJ", "UPDATE DBQXILDC SET QXZJ_TIPCON = '401'", {}));
        if (nuevo && p.sinGuardado)
            QVERIFY(e.sql(QStringLiteral("BASZJ"), QLatin1String(p.sinGuardado)));
        Llegar(z, p, nuevo ? p.nuevo : p.guardado, 1);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Usuario::enfocado(), caja);
        auto *c = z.u.w<QLineEdit>(caja);
        QCOMPARE(c->selectedText(), c->text());
        if (lugar >= 0)
            z.u.clickEn(caja, Lugar(lugar));
        e.msg().limpiar();
        Usuario::teclear(p.tecleado);
        auto *fecha = qobject_cast<UCFecha *>(c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr);
        QCOMPARE(fecha ? fecha->Fecha() : c->text(), p.mostrado);
        for (int i = 0; i + 1 < p.despues.size(); i += 2)
            z.u.escribir(p.despues.at(i), p.despues.at(i + 1));
        // A code typed names its row, with nothing to tell.
        Usuario::tab();
        QCOMPARE(e.textos(), QStringList());
        if (caja == u"QXZJ_TIPCON")
            QCOMPARE(z.u.texto(QStringLiteral("TIPOCONTRATO")),
                     e.valor("BASZJ", "SELECT DESC_CAS FROM Tabla_Tipo_Contrato WHERE CODIGO = ?", {p.tecleado}));
        Grabar(z, p);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(e.valor("BASZJ", QString::fromLatin1(p.consulta).arg(nuevo && !p.sinGuardado ? 2 : 1)),
                 p.guardadoComo);
        antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    }
    // Opened again and stored without typing.
    Zj z(e);
    Llegar(z, p, p.reabrir.isEmpty() ? p.guardado : p.reabrir, nuevo && !p.sinGuardado ? 0 : 1);
    if (QTest::currentTestFailed())
        return;
    if (p.reabrir.isEmpty())
        QCOMPARE(Usuario::enfocado(), caja);
    Grabar(z, p);
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstFocoAlAbrir)
#include "tst_focoalabrir.moc"
