// A box whose whole text is selected as it is entered (an amount, a count, hours, a code, a check
// letter), entered with a click anywhere in it as a person enters it with the mouse: just inside
// its left edge, at its centre or just inside its right edge (one box of each kind also with a
// press at its left edge that drags a few pixels into it). The digits typed then replace what it
// held, the box shows them once left, and they are what is stored. And every locked box of the
// screens (the names a code looks up, the totals, the statistics' sums, the origin file's prefix,
// the search's province) clicked after typing into a box of its screen: the click takes the focus
// to it and leaves the box before as any click leaves it, what is typed then changes no box, and
// nothing is stored meanwhile.
#include "Guardados.h"
#include "Zj.h"
#include "platform/testsupport/Bloqueadas.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Usuario.h"

#include <QApplication>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <iterator>
#include "platform/testsupport/TestMain.h"

using qxtest::Usuario;
using zjtest::Zj;

namespace {

using Lugar = Usuario::Lugar;
using Pasos = std::function<void(Zj &)>;

// A box, and what the user does with it: `antes`, boxes and texts typed first (the box's own
// text to replace, when it holds none worth replacing, and what the screen needs to be stored);
// then the click into the box, `tecleado`, and leaving it with Tab. Once left it shows `mostrado`;
// `despues` is typed then, and once stored its column holds `guardado`.
struct Caja {
    const char *nombre;
    QStringList antes;
    QString tecleado;
    QString mostrado;
    const char *columna;
    QString guardado;
    QStringList despues = {};
};

// A screen of the records Guardar_Todo stores: the clicks that reach it from the line chooser, the
// clicks that store it (every question answered yes), and the row its boxes are stored in.
struct Pantalla {
    const char *nombre;
    Pasos llegar;
    Pasos grabar;
    const char *fila; // "TABLE WHERE ..."
    QList<Caja> cajas;
    bool dialogo = false; // a modal dialog that opens as its line is chosen, stored by Boton(0)
};

const QString s = QStringLiteral("Boton(0)");

Pasos clics(const QStringList &botones)
{
    return [botones](Zj &z) {
        for (const QString &b : botones)
            z.u.click(b);
    };
}

// The line's list, its first project's screen 1/6 or 1/3, then the clicks given.
Pasos proyecto(int linea, const QString &primera, const QStringList &botones)
{
    return [=](Zj &z) {
        z.abrir(linea, false, primera);
        clics(botones)(z);
    };
}

Pasos linea(int n, const QStringList &botones)
{
    return [=](Zj &z) {
        // The stability line opens on its responsible person, taken as it is.
        if (n == 1)
            qxtest::EnDialogo([](QWidget *d) { Usuario(d).click(QStringLiteral("Boton(0)")); });
        z.linea(n);
        clics(botones)(z);
    };
}

// Counts of a participant cell: the three breakdowns must count the same persons. The box tried
// holds 5 and is typed 7; each other breakdown is given 7 in its first box (the stored cell counts
// 3 in its first).
QStringList Celda_Coherente(const char *caja)
{
    const QList<QStringList> grupos{{"QXZJ_DESE_6", "QXZJ_DESE_612", "QXZJ_DESE_1224", "QXZJ_DESE_24", "QXZJ_DESE_0"},
                                    {"QXZJ_DISCA", "QXZJ_EXCLU", "QXZJ_RESTO"},
                                    {"QXZJ_EST_I", "QXZJ_EST_II", "QXZJ_EST_III", "QXZJ_EST_IV"}};
    const QString nombre = QLatin1String(caja);
    QStringList antes;
    for (const QStringList &g : grupos) {
        if (!g.contains(nombre))
            antes << g.first() << QStringLiteral("7");
        else if (nombre != g.first())
            antes << g.first() << QStringLiteral("0");
    }
    return antes << nombre << QStringLiteral("5");
}

const QList<Pantalla> &pantallas()
{
    static const QList<Pantalla> p = [] {
        // On the insertion steps Boton(2) goes back a step; on screen 1/6 and 1/3 it stores.
        const QString anterior = QStringLiteral("Boton(2)"), grabar = QStringLiteral("Boton(2)");
        // Modificar on a list of items or contracts.
        const QString item = QStringLiteral("Boton(4)"), contrato = QStringLiteral("Boton(4)");
        const QStringList letra{"QXZJ_DNI", "", "QXZJ_DNILTR", "X"};
        const QStringList origen{"QXZJ_NIFPRO", "", "QXZJ_LETPRO", "X"};
        auto importe = [](const char *caja, const char *tecleado) {
            const QString t = QLatin1String(tecleado);
            return Caja{caja, {}, t, t + QStringLiteral(",00"), caja, t};
        };
        auto codigo = [](const char *caja, const char *antes, const char *tecleado) {
            const QString t = QLatin1String(tecleado);
            QStringList a;
            if (antes)
                a << QLatin1String(caja) << QLatin1String(antes);
            return Caja{caja, a, t, t, caja, t};
        };
        // A count holding 5 (typed first), typed 12.
        auto cuenta = [](const char *caja) {
            return Caja{caja, {QLatin1String(caja), QStringLiteral("5")}, "12", "12", caja, "12"};
        };
        const QList<Caja> responsable{
            {"QXZJ_LETRARESP", {"QXZJ_LETRARESP", "X"}, "Z", "Z", "QXZJ_LETRARESP", "Z"},
            codigo("QXZJ_CPRES", "48020", "48093"), codigo("QXZJ_MUNRES", "48020", "48093")};
        auto contratoCajas = [&](bool linea80) {
            QList<Caja> c{codigo("QXZJ_TIPCON", nullptr, "401")};
            if (linea80)
                c << Caja{"QXZJ_HORAS_CONT", {}, "35", "35", "QXZJ_HORAS_CONT", "35"}
                  << Caja{"QXZJ_HORAS_CONV", {}, "25", "25", "QXZJ_HORAS_CONV", "25"};
            c << codigo("QXZJ_CENTRO_CP", nullptr, "48093") << codigo("QXZJ_CENTRO_MUNICIPIO", nullptr, "48020")
              << codigo("QXZJ_TITACA", nullptr, "06") << codigo("QXZJ_OCUPACION", nullptr, "762")
              << codigo("QXZJ_GRUCOT", nullptr, "08") << importe("QXZJ_SALARIO", "55")
              << importe("QXZJ_COSTSS", "66");
            return c;
        };
        const QList<Caja> origenCajas{
            {"QXZJ_NUMEXP_EP", {"QXZJ_NUMEXP_EP", "5"}, "12", "12", "QXZJ_NUMEXP_EP", "12"},
            {"QXZJ_LETPRO", origen, "Z", "Z", "QXZJ_LETPRO", "Z"}};
        QList<Caja> celda;
        for (const char *c : {"QXZJ_DESE_6", "QXZJ_DESE_612", "QXZJ_DESE_1224", "QXZJ_DESE_24", "QXZJ_DESE_0",
                              "QXZJ_DISCA", "QXZJ_EXCLU", "QXZJ_RESTO", "QXZJ_EST_I", "QXZJ_EST_II", "QXZJ_EST_III",
                              "QXZJ_EST_IV"})
            celda << Caja{c, Celda_Coherente(c), "7", "7", c, "7"};
        QList<Caja> economicos;
        for (const char *c : {"QXZJ_IVCONSTITU", "QXZJ_IVCONSTRUC", "QXZJ_IVEQU_INST", "QXZJ_IVMOBILIA",
                              "QXZJ_IVOTRASINV", "QXZJ_FCAPITALAJ", "QXZJ_GCOMPRAS", "QXZJ_GSALARIOS",
                              "QXZJ_GSEGSOCIAL", "QXZJ_GGENERALES", "QXZJ_GAMORTIZA", "QXZJ_GOTROSGAS",
                              "QXZJ_IGVENTAS", "QXZJ_IGOTROSING"})
            economicos << importe(c, "55");
        // The year of this call, whose file number is typed.
        auto conNumero = [](const Pasos &llegar) {
            return Pasos([llegar](Zj &z) {
                llegar(z);
                z.u.elegir(QStringLiteral("QXZJ_ANIO_EP"), QStringLiteral("2004"));
            });
        };
        const QString primera = QStringLiteral("FrmPN1"), c1 = QStringLiteral("FrmPNC1");
        const Pasos validar = clics({s}); // the final validation, or a dialog's or last step's store
        return QList<Pantalla>{
            {"FrmPN1", proyecto(4, primera, {}), clics({grabar}), "DBQXILPR WHERE QXZJ_IDPRO = 1", responsable},
            {"FrmPNILI2", proyecto(4, primera, {s}), clics({anterior, grabar}), "DBQXILPR WHERE QXZJ_IDPRO = 1",
             {cuenta("QXZJ_NUMPUES")}},
            {"FrmPNILI3", proyecto(4, primera, {s, s}), clics({anterior, anterior, grabar}),
             "DBQXILPR WHERE QXZJ_IDPRO = 1", {cuenta("QXZJ_HORAS")}},
            {"FrmPNILI4", proyecto(4, primera, {s, s, s}), clics({anterior, anterior, anterior, grabar}),
             "DBQXILPR WHERE QXZJ_IDPRO = 1", {codigo("QXZJ_COLEC", "2", "3"), cuenta("QXZJ_NUMINS")}},
            {"FrmPNILI41", proyecto(4, primera, {s, s, s, item}), validar,
             "DBQXILCO WHERE QXZJ_IDPRO = 1 AND QXZJ_SEXO = 'M' AND QXZJ_EDAD = '1'", celda},
            {"FrmPNILI53", proyecto(4, primera, {s, s, s, s, QStringLiteral("Boton(3)"), QStringLiteral("Boton(5)")}),
             validar, "DBQXILGC WHERE QXZJ_CONCEPTO = 'ALQUILER'",
             {{"QXZJ_IMPORTE", {"QXZJ_CONCEPTO", "alquiler", "QXZJ_IMPIMP", "10"}, "55", "55,00", "QXZJ_IMPORTE",
               "55"},
              {"QXZJ_IMPIMP", {"QXZJ_CONCEPTO", "alquiler", "QXZJ_IMPORTE", "100"}, "55", "55,00", "QXZJ_IMPIMP",
               "55"}}},
            {"FrmPNILI61", proyecto(4, primera, {s, s, s, s, s, QStringLiteral("Boton(5)")}), validar,
             "DBQXILIN WHERE QXZJ_ENTIDAD = 'AYUNTAMIENTO'",
             {{"QXZJ_IMPORTE", {"QXZJ_ENTIDAD", "ayuntamiento"}, "55", "55,00", "QXZJ_IMPORTE", "55"}}},
            {"FrmPNILI6", proyecto(4, primera, {s, s, s, s, s}), validar, "DBQXILPR WHERE QXZJ_IDPRO = 1",
             {importe("QXZJ_INGPRO", "55")}},
            {"FrmPNC1", proyecto(3, c1, {}), clics({grabar}), "DBQXILPR WHERE QXZJ_IDPRO = 2",
             responsable},
            {"FrmPN21", proyecto(3, c1, {s, contrato}), clics({s, s, s}), "DBQXILDC",
             {{"QXZJ_DNILTR", letra, "Z", "Z", "QXZJ_DNILTR", "Z"},
              cuenta("QXZJ_TIEMDES"), codigo("QXZJ_CP", nullptr, "48020"),
              codigo("QXZJ_MUNICIPIO", nullptr, "48020")}},
            {"FrmPN22", proyecto(3, c1, {s, contrato, s}), clics({s, s}), "DBQXILDC", contratoCajas(false)},
            {"FrmPN23", conNumero(proyecto(3, c1, {s, contrato, s, s})), validar, "DBQXILDC", origenCajas},
            {"FrmPN31", proyecto(3, c1, {s, s, contrato}), clics({s, s}), "DBQXILCP",
             {codigo("QXZJ_TIPCON", nullptr, "401"), codigo("QXZJ_COLEC", nullptr, "2"),
              codigo("QXZJ_CNO", nullptr, "762"), cuenta("QXZJ_DURA"), importe("QXZJ_IMPCON", "55"),
              codigo("QXZJ_MUNI", nullptr, "48020")}},
            {"FrmPN32", conNumero(proyecto(3, c1, {s, s, contrato, s})), validar, "DBQXILCP", origenCajas},
            {"FrmPNES1", linea(2, {}), clics({s, s, s}), "DBQXESPR",
             {responsable.first(), importe("QXZJ_IMPESCRITU02", "55"), importe("QXZJ_IMPDESEMB02", "66"),
              codigo("QXZJ_CP", "48020", "48093"), codigo("QXZJ_MUNICIPIO", "48020", "48093")}},
            {"FrmPNES21", linea(2, {s, item}), validar, "DBQXESSO",
             // A partner is stored with a document number, to which the letter typed belongs.
             {{"QXZJ_DNILTR", letra, "Z", "Z", "QXZJ_DNILTR", "Z", {"QXZJ_DNI", "12345678"}},
              codigo("QXZJ_CP", nullptr, "48020"), codigo("QXZJ_MUNICIPIO", nullptr, "48020"),
              importe("QXZJ_DESEMBOL", "2500")}},
            {"FrmPNES3", linea(2, {s, s}), validar, "DBQXESPR", economicos},
            {"FrmPN801", {}, {}, "DBQX80PR", {responsable.first()}, true},
            {"FrmPN802", linea(1, {QStringLiteral("Boton(1)")}), clics({s, s}), "DBQX80DC",
             {{"QXZJ_DNILTR", letra, "Z", "Z", "QXZJ_DNILTR", "Z"}, codigo("QXZJ_CP", nullptr, "48020"),
              codigo("QXZJ_MUNICIPIO", nullptr, "48020")}},
            {"FrmPN803", linea(1, {QStringLiteral("Boton(1)"), s}), validar, "DBQX80DC", contratoCajas(true)},
        };
    }();
    return p;
}

// One box of each kind, by its screen and name, also entered with a press at its left edge dragged
// into it, the move with the button held keeping the whole text selected: a count, a code typed
// only, a code that takes a paste, an amount, a document's check letter.
const std::pair<const char *, const char *> kArrastradas[] = {
    {"FrmPNILI2", "QXZJ_NUMPUES"}, {"FrmPN1", "QXZJ_CPRES"},      {"FrmPNILI4", "QXZJ_COLEC"},
    {"FrmPNILI6", "QXZJ_INGPRO"},  {"FrmPN1", "QXZJ_LETRARESP"},
};

bool Arrastrada(const Pantalla &p, const Caja &c)
{
    return std::any_of(std::begin(kArrastradas), std::end(kArrastradas), [&](const auto &a) {
        return qstrcmp(a.first, p.nombre) == 0 && qstrcmp(a.second, c.nombre) == 0;
    });
}

// What the user does with the box on the screen the hands work: the boxes typed first, the box
// left if it has the focus (a click into a box that has it places the caret, as it should), the
// click at its place (or a press there dragged `pixeles` to the right), the digits, Tab, then the
// boxes typed after. Answers what the box showed once left.
QString Entrar_Y_Teclear(const Usuario &u, const Caja &c, Lugar lugar, int pixeles)
{
    for (int i = 0; i + 1 < c.antes.size(); i += 2)
        u.escribir(c.antes.at(i), c.antes.at(i + 1));
    QWidget *caja = u.w(QLatin1String(c.nombre));
    if (!caja)
        return QStringLiteral("no box %1").arg(QLatin1String(c.nombre));
    if (QApplication::focusWidget() == caja)
        Usuario::tab();
    if (pixeles)
        u.arrastrarEn(QLatin1String(c.nombre), lugar, pixeles);
    else
        u.clickEn(QLatin1String(c.nombre), lugar);
    Usuario::teclear(c.tecleado);
    Usuario::tab();
    const QString mostrado = u.texto(QLatin1String(c.nombre));
    for (int i = 0; i + 1 < c.despues.size(); i += 2)
        u.escribir(c.despues.at(i), c.despues.at(i + 1));
    return mostrado;
}

// A screen of the stored records (Guardados.h): the line's option on the chooser and the steps
// from its list (Zj::pasos); the box typed into before each click, what it shows once left, and
// the screen's locked boxes as they read.
struct ConBloqueadas {
    const char *nombre;
    int linea;
    QStringList pasos;
    const char *antes;
    const char *tecleado;
    const char *dejado;
    QStringList bloqueadas;
    const char *busqueda = nullptr; // a search button: the boxes are in the dialog it opens
};

const QList<ConBloqueadas> &conBloqueadas()
{
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QStringList insercion{QStringLiteral("@GridPro"), modificar};
    const QStringList contratacion{QStringLiteral("@GridPro"), modificar, s, QStringLiteral("@GridCO"),
                                   QStringLiteral("Boton(4)")};
    const QStringList posterior{QStringLiteral("@GridPro"), modificar, s, s, QStringLiteral("@GridCO"),
                                QStringLiteral("Boton(4)")};
    const QStringList estadisticas = insercion + QStringList{s, s, s};
    const QStringList totales{"TOTALMV1", "TOTALMV2", "TOTALMV3", "TOTALMV4", "TOTALMH1", "TOTALMH2", "TOTALMH3",
                              "TOTALMH4", "TOTALMH5", "TOTALMV5", "TOTALHV1", "TOTALHV2", "TOTALHV3", "TOTALHV4",
                              "TOTALHH1", "TOTALHH2", "TOTALHH3", "TOTALHH4", "TOTALHH5", "TOTALHV5", "TOTALP1",
                              "TOTALP2", "TOTALP3", "TOTALP4", "TOTALP5", "TOTALP6"};
    // The statistics' sums of a tab: those its breakdowns have.
    const auto sumas = [&totales](int tab, const QStringList &sin) {
        QStringList l{QStringLiteral("COLECTIVO"), QStringLiteral("QXZJ_PORINS")};
        for (const QString &t : totales)
            if (!sin.contains(t))
                l << QStringLiteral("%1(%2)").arg(t).arg(tab);
        return l;
    };
    static const QList<ConBloqueadas> p{
        {"insertion 1/6", 4, insercion, "QXZJ_DOMRES", "KALE 2", "KALE 2", {"QXZJ_ACCI", "MUNICIPIO", "PROVINCIA"}},
        {"insertion 4/6, its first tab", 4, estadisticas + QStringList{"#TabEstadisticas:0"}, "QXZJ_NUMINS", "2", "2",
         sumas(0, {})},
        {"insertion 4/6, its second tab", 4, estadisticas + QStringList{"#TabEstadisticas:1"}, "QXZJ_NUMINS", "2",
         "2", sumas(1, {"TOTALMH4", "TOTALMH5", "TOTALHH4", "TOTALHH5", "TOTALP4", "TOTALP5"})},
        {"insertion 4/6, its third tab", 4, estadisticas + QStringList{"#TabEstadisticas:2"}, "QXZJ_NUMINS", "2", "2",
         sumas(2, {"TOTALMH5", "TOTALHH5", "TOTALP5"})},
        {"a statistics cell", 4, estadisticas + QStringList{"Boton(4)"}, "QXZJ_DESE_6", "5", "5",
         {"TOTAL2", "TOTAL3", "TOTAL1"}},
        {"insertion 5/6", 4, estadisticas + QStringList{s}, "", "", "",
         {"QXZJ_GASTO1", "QXZJ_GASTO2", "QXZJ_GASTO3", "QXZJ_GASTO4", "QXZJ_IMPPRE", "VALIDACION1", "VALIDACION2"}},
        {"insertion 5/6, the expense lines", 4, estadisticas + QStringList{s, "Boton(3)"}, "GridGA", "", "",
         {"TOTALHORAS", "TOTALTOTAL"}},
        {"insertion 6/6", 4, estadisticas + QStringList{s, s}, "QXZJ_INGPRO", "100", "100,00",
         {"QXZJ_IMPPRE", "QXZJ_INGENT", "QXZJ_TOTAL"}},
        {"a contracting project", 3, insercion, "QXZJ_DOMRES", "KALE 2", "KALE 2", {"MUNICIPIO", "PROVINCIA"}},
        {"a contract at date, 1/3", 3, contratacion, "QXZJ_DOMICILIO", "KALE 2", "KALE 2", {"MUNICIPIO", "PROVINCIA"}},
        {"a contract at date, 1/3, the municipality search", 3, contratacion, "TxtMunicipio", "BILB", "BILB",
         {"TxtProvincia"}, "Boton(2)"},
        {"a contract at date, 2/3", 3, contratacion + QStringList{s}, "QXZJ_PUESTO", "SOLDADOR", "SOLDADOR",
         {"TIPOCONTRATO", "MUNICIPIO", "PROVINCIA", "TITULACION", "OCUPACION", "GRUPOCOTIZACION", "QXZJ_RETRIBUCION"}},
        {"a contract at date, 3/3", 3, contratacion + QStringList{s, s}, "QXZJ_NOMPRO", "ALFA", "ALFA", {"RUTAEXP"}},
        {"a later contract, 1/2", 3, posterior, "QXZJ_DESC_RIESG", "RIESGO 2", "RIESGO 2",
         {"TIPOCONTRATO", "COLECTIVO", "OCUPACION", "MUNICIPIO", "PROVINCIA"}},
        {"a later contract, 2/2", 3, posterior + QStringList{s}, "QXZJ_NOMPRO", "ALFA", "ALFA", {"RUTAEXP"}},
        {"the company, 1/3", 2, {}, "QXZJ_DOMICILIO", "KALE 2", "KALE 2", {"MUNICIPIO", "PROVINCIA"}},
        {"the company's partners, 2/3", 2, {s}, "GridSO", "", "", {"QXZJ_FCAPITALPR"}},
        {"a partner", 2, {s, "@GridSO", "Boton(4)"}, "QXZJ_DOMICILIO", "KALE 2", "KALE 2", {"MUNICIPIO", "PROVINCIA"}},
        {"the company's economic data, 3/3", 2, {s, s}, "QXZJ_IVCONSTITU", "100", "100,00",
         {"TOTAL1", "TOTAL3", "QXZJ_FCAPITALPR", "TOTAL2", "TOTAL4"}},
        {"a line-80 contract, 1/2", 1, {"@GridPro", modificar}, "QXZJ_DOMICILIO", "KALE 2", "KALE 2",
         {"MUNICIPIO", "PROVINCIA"}},
        {"a line-80 contract, 2/2", 1, {"@GridPro", modificar, s}, "QXZJ_PUESTO", "SOLDADOR", "SOLDADOR",
         {"TIPOCONTRATO", "MUNICIPIO", "PROVINCIA", "TITULACION", "OCUPACION", "GRUPOCOTIZACION", "QXZJ_RETRIBUCION"}},
    };
    return p;
}

} // namespace

class TstClicEntrada : public QObject {
    Q_OBJECT
private slots:
    void clicYDigitos_data();
    void clicYDigitos();
    void bloqueadas_data();
    void bloqueadas();
};

void TstClicEntrada::clicYDigitos_data()
{
    QTest::addColumn<int>("pantalla");
    QTest::addColumn<int>("caja");
    QTest::addColumn<int>("lugar"); // a Lugar
    QTest::addColumn<int>("pixeles"); // moved with the button held, 0 a plain click
    for (int p = 0; p < pantallas().size(); ++p) {
        const Pantalla &pa = pantallas().at(p);
        for (int c = 0; c < pa.cajas.size(); ++c) {
            for (const auto &l : Usuario::kLugares)
                QTest::addRow("%s %s, %s", pa.nombre, pa.cajas.at(c).nombre, l.nombre) << p << c << int(l.lugar) << 0;
            if (Arrastrada(pa, pa.cajas.at(c)))
                QTest::addRow("%s %s, a press at its left edge dragged", pa.nombre, pa.cajas.at(c).nombre)
                    << p << c << int(Lugar::Izquierda) << 4;
        }
    }
}

// The box clicked into at its place (or pressed there and dragged), the digits typed and the box
// left: it shows what was typed; the screen stored, the row holds it.
void TstClicEntrada::clicYDigitos()
{
    QFETCH(int, pantalla);
    QFETCH(int, caja);
    QFETCH(int, lugar);
    QFETCH(int, pixeles);
    const Pantalla &p = pantallas().at(pantalla);
    const Caja &c = p.cajas.at(caja);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    QString mostrado;
    if (p.dialogo) {
        qxtest::EnDialogo([&](QWidget *d) {
            Usuario du(d);
            mostrado = Entrar_Y_Teclear(du, c, Lugar(lugar), pixeles);
            e.msg().responder({3, 3, 3, 3, 3, 3});
            du.click(QStringLiteral("Boton(0)"));
        });
        z.linea(1);
    } else {
        p.llegar(z);
        QVERIFY(z.pantalla(QLatin1String(p.nombre)));
        mostrado = Entrar_Y_Teclear(z.u, c, Lugar(lugar), pixeles);
        e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        p.grabar(z);
    }
    e.msg().limpiar();
    QCOMPARE(mostrado, c.mostrado);
    QCOMPARE(e.valor("BASZJ", QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(c.columna), QLatin1String(p.fila))),
             c.guardado);
    QCOMPARE(e.errores().count(), 0);
}

void TstClicEntrada::bloqueadas_data()
{
    QTest::addColumn<int>("pantalla");
    for (int i = 0; i < conBloqueadas().size(); ++i)
        QTest::newRow(conBloqueadas().at(i).nombre) << i;
}

void TstClicEntrada::bloqueadas()
{
    QFETCH(int, pantalla);
    const ConBloqueadas &p = conBloqueadas().at(pantalla);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    // The line-80 application's responsible person taken as it is.
    if (p.linea == 1)
        qxtest::EnDialogo([](QWidget *d) { Usuario(d).click(QStringLiteral("Boton(0)")); });
    z.linea(p.linea);
    z.pasos(p.pasos);
    if (QTest::currentTestFailed())
        return;
    QApplication::processEvents();
    e.msg().limpiar();
    const QStringList guardado = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    QStringList fallos;
    const auto clics = [&](const Usuario &u) {
        fallos = qxtest::Clics_En_Bloqueadas(u, QLatin1String(p.antes), QLatin1String(p.tecleado),
                                             QLatin1String(p.dejado), p.bloqueadas);
    };
    if (p.busqueda) {
        qxtest::EnDialogo([&](QWidget *d) {
            clics(Usuario(d));
            Usuario(d).click(QStringLiteral("Boton(1)"));
        });
        z.u.click(QLatin1String(p.busqueda));
    } else {
        clics(z.u);
    }
    QVERIFY2(fallos.isEmpty(), qPrintable(fallos.join(u'\n')));
    QVERIFY2(e.textos().isEmpty(), qPrintable(e.textos().join(u'|')));
    QCOMPARE(qxtest::Cambios(guardado, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
}

QX_TEST(TstClicEntrada)
#include "tst_clicentrada.moc"
