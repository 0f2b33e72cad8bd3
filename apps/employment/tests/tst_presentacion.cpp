// Every screen and dialog of ZJ04 as the user reaches it, in Spanish and in Basque, holding its
// longest data: each text whole in its space, no control over another or outside the window, no
// message box standing outside the main window, and every dialog left with Escape or its cancel
// button. Each screen is tabbed through: it opens in the box that reads first, Tab goes through the
// boxes as they read and stops on no button between two boxes one types into, and leaving its
// boxes raises no message. The run leaves a picture of each screen in the build folder.
#include "Zj.h"
#include "libs/employment/ClsIL.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/GridEX.h"

#include <QtTest>

using qxtest::EntidadPrueba;
using qxtest::Orden;
using zjtest::Zj;

namespace {

// A text of `n` characters with accented capitals, "Ñ" and an apostrophe.
QString largo(int n)
{
    // This function is also handed to Entidad_Larga in pantallas(), so the entity's texts and the
    // programme's lines are made from the same sample.
    return qxtest::Texto_Largo(n, QStringLiteral("ÁÉÍÓÚ ÑÚÑEZ D'ÍÑIGO ÜÇ "));
}

// The largest amount a typing box takes (9 characters), and a total of many of them.
constexpr double kImporte = 999999.99;

// Every line of the programme with its longest data, and lists longer than they show.
void datos(const QString &base)
{
    ClsIL il;
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI;
    il.En_Transaccion(base, [&](ClsIL &t) {
        // Odd numbers are insertion projects and even ones contracting, so both lists get 15 rows.
        // Only projects 1 and 2 get lines of their own further down.
        for (int id = 1; id <= 30; ++id) {
            T_clsIL p = zjtest::ProyectoIL(id, id % 2 ? QStringLiteral("I") : QStringLiteral("C"), largo(100));
            p.QXZJ_SERV = QStringLiteral("9");
            p.QXZJ_TIPO = QStringLiteral("12");
            p.QXZJ_ANIO = QStringLiteral("2004");
            p.QXZJ_DNIRESP = QStringLiteral("X1234567");
            p.QXZJ_LETRARESP = QStringLiteral("L");
            p.QXZJ_RESP = largo(50);
            p.QXZJ_DOMRES = largo(50);
            p.QXZJ_CPRES = QStringLiteral("48093");
            p.QXZJ_MUNRES = QStringLiteral("48093");
            p.QXZJ_FINI = QStringLiteral("28/02/2004");
            p.QXZJ_FFIN = QStringLiteral("28/02/2005");
            // Nine nines still fit in 32 bits; ten of them would pass 2147483647.
            p.QXZJ_HORAS = 999999999;
            p.QXZJ_NUMPUES = 9999;
            p.QXZJ_PROSPECCION = largo(2000);
            p.QXZJ_INSE = largo(2000);
            p.QXZJ_COLEC = QStringLiteral("2");
            p.QXZJ_NUMINS = 999999999;
            p.QXZJ_PORINS = 100;
            // Each sex has four age groups of 99999999 in the statistics stored below, and 4 x
            // 99999999 = 399999996. Changing one figure means changing the other.
            p.QXZJ_NPAR_M = p.QXZJ_NPAR_H = 399999996;
            // The amounts agree with the lines stored below: 30 lines of 999999,99 make
            // 29999999,70; four such groups make a budget of 119999998,80; less the incomes of
            // 29999999,70 and 999999,99, the total is 88999999,11.
            p.QXZJ_GASTO1 = p.QXZJ_GASTO2 = p.QXZJ_GASTO3 = p.QXZJ_GASTO4 = 30 * kImporte;
            p.QXZJ_IMPPRE = 4 * 30 * kImporte;
            p.QXZJ_INGENT = 30 * kImporte;
            p.QXZJ_INGPRO = kImporte;
            p.QXZJ_TOTAL = p.QXZJ_IMPPRE - p.QXZJ_INGENT - p.QXZJ_INGPRO;
            // Numbers 3, 6 and so on up to 30 are validated, which leaves projects 1 and 2, the
            // two with lines, not validated.
            p.QXZJ_VALIDADO = id % 3 == 0;
            if (!t.Graba_Proyecto(base, zj::NUEVO, p))
                return false;
        }
        // Project 1 (insertion): its statistics, expense and income lines.
        const T_clsIL p1 = t.Recupera_Proyecto(base, nif, dis, QStringLiteral("IL"), 1);
        if (!t.Graba_Estadistica_Inicio(base, p1))
            return false;
        // Graba_Estadistica_Inicio has just written a row for each sex and age, so the rows are
        // read back one by one and stored with Modificar, not as new ones.
        for (const char *sexo : {"M", "H"}) {
            for (const char *edad : {"1", "2", "3", "9"}) {
                T_clsEstadistica e = t.Recupera_Estadistica(base, nif, dis, QStringLiteral("IL"), 1,
                                                            QString::fromLatin1(sexo), QString::fromLatin1(edad));
                e.QXZJ_PART = 99999999;
                e.QXZJ_DESE_6 = e.QXZJ_DISCA = e.QXZJ_EST_I = 99999999;
                if (!t.Graba_Estadistica(base, zj::Modificar, e))
                    return false;
            }
        }
        for (int id = 1; id <= 30; ++id) {
            // An expense and an income can share the number `id` because they are kept in separate
            // tables, each with its own numbering.
            T_clsGasto234 g;
            g.QXZJ_NIF = nif;
            g.QXZJ_DISCRIMI = dis;
            g.QXZJ_SUBTIPO = QStringLiteral("IL");
            g.QXZJ_IDPRO = 1;
            g.QXZJ_TIPO = QStringLiteral("1");
            g.QXZJ_IDGASTO = id;
            g.QXZJ_CONCEPTO = largo(50);
            g.QXZJ_IMPORTE = g.QXZJ_IMPIMP = kImporte;
            T_clsIngreso i;
            i.QXZJ_NIF = nif;
            i.QXZJ_DISCRIMI = dis;
            i.QXZJ_SUBTIPO = QStringLiteral("IL");
            i.QXZJ_IDPRO = 1;
            i.QXZJ_IDING = id;
            i.QXZJ_ENTIDAD = largo(50);
            i.QXZJ_IMPORTE = kImporte;
            if (!t.Graba_Gasto234(base, zj::NUEVO, g) || !t.Graba_Ingreso(base, zj::NUEVO, i))
                return false;
        }
        // Project 2 (contracting): its contracts at date and later contracts.
        for (int id = 1; id <= 30; ++id) {
            // The two records of one turn share project and contract number but go to different
            // tables: `c` is a contract at date, `q` a later contract.
            T_clsContratoFecha c;
            c.QXZJ_NIF = nif;
            c.QXZJ_DISCRIMI = dis;
            c.QXZJ_SUBTIPO = QStringLiteral("IL");
            c.QXZJ_IDPRO = 2;
            c.QXZJ_IDCON = id;
            c.QXZJ_DNI = QStringLiteral("X1234567");
            c.QXZJ_DNILTR = QStringLiteral("L");
            c.QXZJ_NOMBRE = c.QXZJ_APELLIDO1 = c.QXZJ_APELLIDO2 = largo(50);
            c.QXZJ_FECNAC = QStringLiteral("28/02/1939");
            c.QXZJ_TIEMDES = 999999999;
            c.QXZJ_SEXO = 2;
            c.QXZJ_DOMICILIO = c.QXZJ_PARENTESCO = largo(50);
            c.QXZJ_CP = c.QXZJ_MUNICIPIO = QStringLiteral("48093");
            c.QXZJ_TIPCON = QStringLiteral("402");
            c.QXZJ_FECINI = QStringLiteral("30/09/2004");
            c.QXZJ_FECFIN = QStringLiteral("31/12/2099");
            c.QXZJ_JORNADA = 1;
            c.QXZJ_CONV = true;
            c.QXZJ_CONVENIO = c.QXZJ_CENTRO_DOMICILIO = c.QXZJ_PUESTO = c.QXZJ_TITESP = largo(50);
            c.QXZJ_CENTRO_CP = c.QXZJ_CENTRO_MUNICIPIO = QStringLiteral("48093");
            c.QXZJ_TITACA = QStringLiteral("07");
            c.QXZJ_OCUPACION = QStringLiteral("970");
            c.QXZJ_MINUS = c.QXZJ_RIESG = true;
            c.QXZJ_DESC_RIESG = largo(50);
            c.QXZJ_GRUCOT = QStringLiteral("02");
            c.QXZJ_SALARIO = c.QXZJ_COSTSS = kImporte;
            // The pay is the sum of the salary and the cost set just above: 2 x 999999,99 =
            // 1999999,98.
            c.QXZJ_RETRIBUCION = 2 * kImporte;
            c.QXZJ_NOMPRO = largo(100);
            c.QXZJ_ANIO_EP = QStringLiteral("2004");
            c.QXZJ_NUMEXP_EP = QStringLiteral("9999");
            c.QXZJ_NIFPRO = QStringLiteral("X1234567");
            c.QXZJ_LETPRO = QStringLiteral("L");
            c.QXZJ_RAZPRO = largo(50);
            // Odd contracts are validated and even ones are not, so the list has rows in both
            // states.
            c.QXZJ_VALIDADO = id % 2;
            T_clsContratoPosterior q;
            q.QXZJ_NIF = nif;
            q.QXZJ_DISCRIMI = dis;
            q.QXZJ_SUBTIPO = QStringLiteral("IL");
            q.QXZJ_IDPRO = 2;
            q.QXZJ_IDCON = id;
            q.QXZJ_TIPCON = QStringLiteral("402");
            q.QXZJ_SEXO = 2;
            q.QXZJ_COLEC = QStringLiteral("1");
            q.QXZJ_DESC_RIESG = largo(50);
            q.QXZJ_CNO = QStringLiteral("970");
            q.QXZJ_DURA = 999999999;
            q.QXZJ_IMPCON = kImporte;
            q.QXZJ_MUNI = QStringLiteral("48093");
            q.QXZJ_NOMPRO = c.QXZJ_NOMPRO;
            // A later contract's file of 2003, whose numbers the screen offers in a list; a contract
            // at date's of 2004, typed in a box: both forms of the file number are seen.
            q.QXZJ_ANIO_EP = QStringLiteral("2003");
            q.QXZJ_NUMEXP_EP = c.QXZJ_NUMEXP_EP;
            q.QXZJ_NIFPRO = c.QXZJ_NIFPRO;
            q.QXZJ_LETPRO = c.QXZJ_LETPRO;
            q.QXZJ_RAZPRO = c.QXZJ_RAZPRO;
            q.QXZJ_VALIDADO = id % 2;
            if (!t.Graba_ContratoFecha(base, zj::NUEVO, c) || !t.Graba_ContratoPosterior(base, zj::NUEVO, q))
                return false;
        }
        // The social-economy company and its partners.
        T_clsES es = t.Recupera_ProyectoES(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                           QStringLiteral("ES"), QStringLiteral("2004"));
        // The key fields are not set here, unlike those of the partners below: they come in the
        // record that Recupera_ProyectoES gives back for this entity.
        es.QXZJ_DNIRESP = QStringLiteral("X1234567");
        es.QXZJ_LETRARESP = QStringLiteral("L");
        es.QXZJ_RESP = largo(50);
        es.QXZJ_FECINSC = QStringLiteral("14/04/2004");
        es.QXZJ_IMPESCRITU02 = es.QXZJ_IMPDESEMB02 = kImporte;
        es.QXZJ_DESCRIP = largo(255);
        es.QXZJ_DOMICILIO = largo(50);
        es.QXZJ_CP = es.QXZJ_MUNICIPIO = QStringLiteral("48093");
        // The list holds pointers to the record's own fields, so the loop writes into `es` itself;
        // a field added here has to be a double.
        for (double *v : {&es.QXZJ_IVCONSTITU, &es.QXZJ_IVCONSTRUC, &es.QXZJ_IVEQU_INST, &es.QXZJ_IVMOBILIA,
                          &es.QXZJ_IVOTRASINV, &es.QXZJ_FCAPITALAJ, &es.QXZJ_GCOMPRAS, &es.QXZJ_GSALARIOS,
                          &es.QXZJ_GSEGSOCIAL, &es.QXZJ_GGENERALES, &es.QXZJ_GAMORTIZA, &es.QXZJ_GOTROSGAS,
                          &es.QXZJ_IGVENTAS, &es.QXZJ_IGOTROSING})
            *v = kImporte;
        // This is what the 30 partners stored below pay in between them: 30 x 999999,99 =
        // 29999999,70.
        es.QXZJ_FCAPITALPR = 30 * kImporte;
        if (!t.Graba_ProyectoES(base, zj::NUEVO, es))
            return false;
        for (int id = 1; id <= 30; ++id) {
            T_clsSocioES s;
            s.QXZJ_NIF = nif;
            s.QXZJ_DISCRIMI = dis;
            s.QXZJ_SUBTIPO = QStringLiteral("ES");
            s.QXZJ_IDSO = id;
            s.QXZJ_DNI = QStringLiteral("X1234567");
            s.QXZJ_DNILTR = QStringLiteral("L");
            s.QXZJ_NOMBRE = s.QXZJ_APELLIDO1 = s.QXZJ_APELLIDO2 = s.QXZJ_DOMICILIO = largo(50);
            s.QXZJ_FECNAC = QStringLiteral("31/12/1939");
            s.QXZJ_SEXO = 2;
            s.QXZJ_CP = s.QXZJ_MUNICIPIO = QStringLiteral("48093");
            s.QXZJ_DESEMBOL = kImporte;
            s.QXZJ_COLEC6 = true;
            s.QXZJ_DESC_RIESG = largo(50);
            s.QXZJ_VALIDADO = id % 2;
            if (!t.Graba_SocioES(base, zj::NUEVO, s))
                return false;
        }
        // The stability-line application and its contracts.
        T_cls80 a = t.Recupera_Proyecto80(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                          QStringLiteral("80"), QStringLiteral("2004"));
        // As with the company, the key comes with the record read; only the responsible person is
        // filled in.
        a.QXZJ_DNIRESP = QStringLiteral("X1234567");
        a.QXZJ_LETRARESP = QStringLiteral("L");
        a.QXZJ_RESP = largo(50);
        if (!t.Graba_Proyecto80(base, a))
            return false;
        for (int id = 1; id <= 30; ++id) {
            // These contracts carry no project number: they hang from the entity's key and the
            // subtype 80 alone.
            T_clsContrato80 c;
            c.QXZJ_NIF = nif;
            c.QXZJ_DISCRIMI = dis;
            c.QXZJ_SUBTIPO = QStringLiteral("80");
            c.QXZJ_IDCON = id;
            c.QXZJ_DNI = QStringLiteral("X1234567");
            c.QXZJ_DNILTR = QStringLiteral("L");
            c.QXZJ_NOMBRE = c.QXZJ_APELLIDO1 = c.QXZJ_APELLIDO2 = c.QXZJ_DOMICILIO = c.QXZJ_PARENTESCO = largo(50);
            c.QXZJ_FECNAC = QStringLiteral("28/02/1939");
            c.QXZJ_SEXO = 2;
            c.QXZJ_CP = c.QXZJ_MUNICIPIO = c.QXZJ_CENTRO_CP = c.QXZJ_CENTRO_MUNICIPIO = QStringLiteral("48093");
            c.QXZJ_TIPCON = QStringLiteral("402");
            c.QXZJ_FECINI = QStringLiteral("06/05/2003");
            c.QXZJ_FECFIN = QStringLiteral("31/12/2099");
            c.QXZJ_FEC_CONV = QStringLiteral("05/05/2004");
            c.QXZJ_HORAS_CONT = c.QXZJ_HORAS_CONV = 999999999;
            c.QXZJ_JORNADA = 2;
            c.QXZJ_CONV = c.QXZJ_MINUS = c.QXZJ_RIESG = true;
            c.QXZJ_CONVENIO = c.QXZJ_CENTRO_DOMICILIO = c.QXZJ_PUESTO = c.QXZJ_TITESP = c.QXZJ_DESC_RIESG = largo(50);
            c.QXZJ_TITACA = QStringLiteral("07");
            c.QXZJ_OCUPACION = QStringLiteral("970");
            c.QXZJ_GRUCOT = QStringLiteral("02");
            c.QXZJ_SALARIO = c.QXZJ_COSTSS = kImporte;
            c.QXZJ_RETRIBUCION = 2 * kImporte;
            c.QXZJ_VALIDADO = id % 2;
            if (!t.Graba_Contrato80(base, zj::NUEVO, c))
                return false;
        }
        // Reached only when no store above has failed; it tells En_Transaccion that the load is
        // complete.
        return true;
    });
}

} // namespace

// A single walk through the program, run once for each row that pantallas_data() gives. The
// screens are visited in the order a user meets them, so a step depends on where the one before it
// left the program.
class TstPresentacion : public QObject {
    Q_OBJECT
private slots:
    void pantallas_data();
    void pantallas();
};

void TstPresentacion::pantallas_data()
{
    // The rows must have a column named `letra`, which pantallas() fetches to set the language.
    qxtest::Idiomas_Y_Textos();
}

// Each step goes on only when the one before it could be taken: a dialog opened by a step that
// follows a failed one would wait for hands that are not there.
#define SEGUIR                                                                                      \
    if (QTest::currentTestFailed()) {                                                               \
        r.informe();                                                                                \
        return;                                                                                     \
    }

// SEGUIR uses the local named `r` and returns without a value, so it works only in a void
// function, after `r` is declared. It is needed after calls to helpers too: a QVERIFY that fails
// inside a lambda leaves the lambda, not this function.
void TstPresentacion::pantallas()
{
    QFETCH(QString, letra);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    // The language and the entity's long texts are put in place before Zj opens the program, so
    // that its windows are built with them.
    QVERIFY(e.idioma(letra));
    QVERIFY(e.sql(QStringLiteral("BASGEN"), qxtest::Entidad_Larga(largo)));
    Zj z(e);
    datos(z.base());
    // The data are written once the program is open, since z.base() names the database they go to.
    // This count stands for the whole load, whose last rows these are.
    QCOMPARE(z.cuenta("DBQX80DC"), 30);
    QVERIFY(QTest::qWaitForWindowExposed(z.zj));
    // What `r` finds on one screen does not stop the walk: it is gathered and judged at the end,
    // so that one text cut short does not keep the later screens from being looked at.
    qxtest::Revision r(QStringLiteral("zj04"), letra);
    qxtest::Usuario &u = z.u;
    // A dialog the next click opens, looked at and left as a person leaves it.
    auto dialogo = [&r](const QString &nombre, const QString &cancelar = {}) {
        // It must be called before the click that opens the dialog, since that click does not
        // return while the dialog is open. The names are captured by copy because the inner
        // function runs after this one has returned; `r` lives until the end of the test.
        qxtest::EnDialogo([&r, nombre, cancelar](QWidget *d) { r.mirarModal(d, nombre, cancelar); });
    };
    auto mirar = [&](const QString &nombre, Orden orden = Orden::Al_Abrir) {
        // The first word of the name is the screen to find and the rest tells apart several looks
        // at it: "FrmPNILI4 tab 2" looks for FrmPNILI4.
        QVERIFY2(z.pantalla(nombre.section(u' ', 0, 0)), qPrintable(nombre));
        r.mirar(z.zj, nombre, orden);
    };

    r.mirar(z.zj, QStringLiteral("MDISoZJ"));
    u.click(z.zj->accion(QStringLiteral("PROYECTOS")));
    SEGUIR;
    mirar(QStringLiteral("FrmProy chooser"));
    SEGUIR;

    // Insertion: the list, the project's six screens and their dialogs.
    u.click(QStringLiteral("Barra(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmProy insertion"));
    SEGUIR;
    u.celda(QStringLiteral("GridPro"), 1, 1);
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN1"));
    SEGUIR;
    dialogo(QStringLiteral("FrmBuMun"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI2"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI3"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    // Only the first tab is seen as the screen opens. On the other two the focus is already
    // somewhere in the screen, so the order is followed from there.
    for (int t = 0; t < 3; ++t) {
        u.pestana(QStringLiteral("TabEstadisticas"), t);
        SEGUIR;
        mirar(QStringLiteral("FrmPNILI4 tab %1").arg(t), t == 0 ? Orden::Al_Abrir : Orden::Desde_El_Foco);
        SEGUIR;
    }
    dialogo(QStringLiteral("FrmBuCO"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(20)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI41"));
    SEGUIR;
    // Button names repeat from screen to screen, so these two clicks act on different ones: the
    // first leaves FrmPNILI41, the second goes on from FrmPNILI4 to FrmPNILI5.
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI5"));
    SEGUIR;
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI51"));
    SEGUIR;
    // Row 30 is the last expense, reached only by moving down the list. It exists only in project
    // 1, so the row opened from the project list has to be that one, although the projects all
    // have the same name.
    u.celda(QStringLiteral("GridGA"), 30, 1);
    SEGUIR;
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI53"));
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(2)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI6"));
    SEGUIR;
    u.celda(QStringLiteral("GridIN"), 30, 1);
    SEGUIR;
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNILI61"));
    SEGUIR;
    // The first click leaves the income line and the second the project, which brings back the
    // project list checked next.
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));

    // Contracting: the project, its two contract lists and the two contract wizards.
    u.click(QStringLiteral("Barra(3)"));
    SEGUIR;
    mirar(QStringLiteral("FrmProy contracting"));
    SEGUIR;
    u.celda(QStringLiteral("GridPro"), 1, 1);
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNC1"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN2 at date"));
    SEGUIR;
    // Here too row 30 exists only in project 2, the one contracting project with contracts.
    u.celda(QStringLiteral("GridCO"), 30, 1);
    SEGUIR;
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN21"));
    SEGUIR;
    // A wrong letter of the document is told by a message box.
    u.escribir(QStringLiteral("QXZJ_DNILTR"), QStringLiteral("A"));
    SEGUIR;
    // Moving to another box is what sets off the check of the letter; typing it alone does not.
    u.enfocar(QStringLiteral("QXZJ_NOMBRE"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN21 notice"), Orden::Desde_El_Foco);
    SEGUIR;
    // The letter goes back to the one the data hold, the right one for X1234567, so that the next
    // step is not stopped by the check.
    u.escribir(QStringLiteral("QXZJ_DNILTR"), QStringLiteral("L"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN22"));
    SEGUIR;
    // Pairs of a button of FrmPN22 and the search dialog it opens.
    const QList<QPair<int, QString>> busquedas{{3, "FrmBuTC"}, {5, "FrmBuTA"}, {6, "FrmBuCNO"}, {7, "FrmBuSS"}};
    for (const auto &[boton, nombre] : busquedas) {
        dialogo(nombre);
        u.click(QStringLiteral("Boton(%1)").arg(boton));
        SEGUIR;
    }
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN23"));
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN2 later"));
    SEGUIR;
    u.celda(QStringLiteral("GridCO"), 30, 1);
    SEGUIR;
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN31"));
    SEGUIR;
    // The code search's design, under its own name.
    dialogo(QStringLiteral("FrmBuCodigo FrmBuCO"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN32"));
    SEGUIR;
    // A broken rule asked about, answered no.
    u.escribir(QStringLiteral("QXZJ_RAZPRO"), QString());
    SEGUIR;
    // The company name has just been emptied, so going on raises the question. FrmPN32 is looked
    // at next because the walk stays on it after the no.
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN32 question"), Orden::Desde_El_Foco);
    SEGUIR;
    // The answer is queued before the click, because the question comes up while the click is
    // still being handled.
    e.msg().responder(3); // leave without storing
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));

    // Social economy: the company, its partners and its economic data.
    u.click(QStringLiteral("Barra(2)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNES1"));
    SEGUIR;
    dialogo(QStringLiteral("FrmRELE"));
    u.click(QStringLiteral("Boton(3)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNES2"));
    SEGUIR;
    u.celda(QStringLiteral("GridSO"), 30, 1);
    SEGUIR;
    u.click(QStringLiteral("Boton(4)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNES21"));
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPNES3"));
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));

    // Stability: the responsible person, the contract list and a contract's two screens.
    dialogo(QStringLiteral("FrmPN801"), QStringLiteral("Boton(1)"));
    // The dialog comes up first, and the list only after it is left. Leaving it by Boton(1) is
    // enough here because datos() has already stored the application; without one the chooser
    // would stay alone.
    u.click(QStringLiteral("Barra(1)"));
    SEGUIR;
    mirar(QStringLiteral("FrmProy stability"));
    SEGUIR;
    u.celda(QStringLiteral("GridPro"), 30, 1);
    SEGUIR;
    u.click(QStringLiteral("Boton(1)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN802"));
    SEGUIR;
    u.click(QStringLiteral("Boton(0)"));
    SEGUIR;
    mirar(QStringLiteral("FrmPN803"));
    SEGUIR;

    // This has to come after the last screen, since it compares the program's screens with those
    // `r` has been shown. A screen added to the program needs its visit above.
    QCOMPARE(r.sinMirar({QStringLiteral("apps/employment")}, {QStringLiteral("FrmBuMun")}), QStringList());
    QVERIFY2(r.fallos().isEmpty(), qPrintable(r.informe()));
}

// The class is defined in this .cpp, so the code moc writes for it is included below, where the
// class is already known.
QX_TEST(TstPresentacion)
#include "tst_presentacion.moc"
