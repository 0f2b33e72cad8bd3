// The totals XK04 stores are those its rows give as they are stored, whatever another copy of the
// program (another clerk, another window) added, changed or deleted under the screen meanwhile:
// every screen that stores them ("Grabar y Salir" on each page, a row dialog's "Aceptar", a
// deletion, a final validation) stores what the rows give and shows it, and stored again
// unchanged, nothing changes.
#include "apps/equipment/Calculos.h"
#include "apps/equipment/tests/PruebaXK.h"
#include "platform/base/Textos.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/TestMain.h"
#include "platform/ui/CajaCifra.h"
#include "platform/ui/GridEnlace.h"
#include "platform/ui/clsMensaje.h"

#include <optional>

using namespace pruebaxk;

namespace {

const QString kEntidad = QStringLiteral("' 12345674', 'ZZ', '4', '12', 'XK', '2004', 0");

// Equipment project 1 with an acquisition item of 1000 and an installation item of 500, complete
// but for its validation, financed 750 + 750 against its maximum of 750; management-costs project
// 2 with 3 courses of annex 2 (family 09) and 1 (family 12), and a 2004 deficit. Both stored with
// the totals their rows give.
QString proyectos()
{
    return QStringLiteral(
               "INSERT INTO DBQXXKPR VALUES (%1, 1, 'Aula de robótica', 'E', 'Ciclo de automatización', 'Brazo y banco',"
               " '2004-06-01', 1000, 500, 1500, 750, 50, 750, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);"
               "INSERT INTO DBQXXKPR VALUES (%1, 2, 'Gestión de los centros', 'G', '', '', NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
               " 0, 0, 0, 0, 4, 3, 75, 0, 1000, 0, 1500, 0, 500, 0, 0, 0);"
               "INSERT INTO DBQXXKAI VALUES (%1, 1, 1, 'A', 'Brazo robótico', 1000), (%1, 1, 2, 'I', 'Montaje', 500);"
               "INSERT INTO DBQXXKF2 VALUES (%1, 2, '09', 3, NULL, 1), (%1, 2, '12', 1, NULL, 0);")
        .arg(kEntidad);
}

// What the other copy stores: its change of the rows, then the project's totals as its rows give
// them, as its own store of the change writes them.
QString otraCopia(const QString &cambio)
{
    return cambio
        + QStringLiteral(
              ";UPDATE DBQXXKPR SET"
              " QXPRTOAD = (SELECT coalesce(sum(QXPRIMPO), 0) FROM DBQXXKAI A WHERE A.QXPRIDPRO = DBQXXKPR.QXPRIDPRO"
              "   AND A.QXPRADIN = 'A'),"
              " QXPRTOIN = (SELECT coalesce(sum(QXPRIMPO), 0) FROM DBQXXKAI A WHERE A.QXPRIDPRO = DBQXXKPR.QXPRIDPRO"
              "   AND A.QXPRADIN = 'I'),"
              " QXPRTOAI = (SELECT coalesce(sum(QXPRIMPO), 0) FROM DBQXXKAI A WHERE A.QXPRIDPRO = DBQXXKPR.QXPRIDPRO),"
              " QXPRTOCU = (SELECT coalesce(sum(QXPRNCUR), 0) FROM DBQXXKF2 F WHERE F.QXPRIDPRO = DBQXXKPR.QXPRIDPRO),"
              " QXPRTCA2 = (SELECT coalesce(sum(QXPRNCUR), 0) FROM DBQXXKF2 F WHERE F.QXPRIDPRO = DBQXXKPR.QXPRIDPRO"
              "   AND F.QXPRANX2 <> 0),"
              " QXPRPORC = (SELECT CASE WHEN sum(QXPRNCUR) > 0 THEN 10000 * sum(CASE WHEN QXPRANX2 <> 0 THEN QXPRNCUR"
              "   ELSE 0 END) / sum(QXPRNCUR) / 100.0 ELSE 0 END FROM DBQXXKF2 F WHERE F.QXPRIDPRO = DBQXXKPR.QXPRIDPRO),"
              " QXPRVALIDADO = 0;");
}
QString anadeCoste(int n, const char *tipo, double importe)
{
    return otraCopia(QStringLiteral("INSERT INTO DBQXXKAI VALUES (%1, 1, %2, '%3', 'De la otra copia', %4)")
                         .arg(kEntidad)
                         .arg(n)
                         .arg(QLatin1String(tipo))
                         .arg(importe));
}
QString cambiaCoste(int n, const char *tipo, double importe)
{
    return otraCopia(QStringLiteral("UPDATE DBQXXKAI SET QXPRADIN = '%1', QXPRIMPO = %2 WHERE QXPRIDAI = %3")
                         .arg(QLatin1String(tipo))
                         .arg(importe)
                         .arg(n));
}
QString borraCoste(int n)
{
    return otraCopia(QStringLiteral("DELETE FROM DBQXXKAI WHERE QXPRIDAI = %1").arg(n));
}
QString anadeFamilia(const char *codigo, int cursos, bool anexo2)
{
    return otraCopia(QStringLiteral("INSERT INTO DBQXXKF2 VALUES (%1, 2, '%2', %3, NULL, %4)")
                         .arg(kEntidad, QLatin1String(codigo))
                         .arg(cursos)
                         .arg(anexo2 ? 1 : 0));
}
QString cambiaFamilia(const char *codigo, int cursos)
{
    return otraCopia(
        QStringLiteral("UPDATE DBQXXKF2 SET QXPRNCUR = %1 WHERE QXPRIDFA = '%2'").arg(cursos).arg(QLatin1String(codigo)));
}
QString borraFamilia(const char *codigo)
{
    return otraCopia(QStringLiteral("DELETE FROM DBQXXKF2 WHERE QXPRIDFA = '%1'").arg(QLatin1String(codigo)));
}

// The user's store on the screen; `otra` runs the other copy's work at its moment.
using Grabar = std::function<void(ProgramaXK &, const std::function<void()> &otra)>;

// The page's "Grabar y Salir", after the other copy stored.
void grabarYSalir(ProgramaXK &p, const std::function<void()> &otra)
{
    otra();
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
}

// The row of the list whose number or code is `clave` made current.
void fila(ProgramaXK &p, const QString &lista, const QVariant &clave, int columna)
{
    const int f = p.grid(lista)->buscarFila(9, clave);
    QVERIFY2(f > 0, qPrintable(clave.toString()));
    p.u.celda(lista, f, columna);
}

// A row dialog opened by `boton` on the current row (or for a new one): the other copy stores
// while it is open, then `rellenar` types and the dialog is accepted.
void enDialogo(ProgramaXK &p, const QString &dialogo, const QString &boton, const std::function<void()> &otra,
               const std::function<void(QWidget *)> &rellenar)
{
    alAbrirse(dialogo, [&](QWidget *d) {
        otra();
        rellenar(d);
        en(d).click(QStringLiteral("Boton(0)"));
    });
    p.u.click(boton);
    QVERIFY(sinDialogo());
}

// Borrar on the current row, both questions answered yes, after the other copy stored.
void borrar(ProgramaXK &p, const std::function<void()> &otra)
{
    otra();
    p.e.msg().responder({clsMensaje::Si, clsMensaje::Si});
    p.u.click(QStringLiteral("Boton(6)"));
}

// A row dialog opened on the row the other copy deletes while it is open: Aceptar tells it once by
// the common notice; the dialog is then cancelled.
void borradaEnDialogo(ProgramaXK &p, const QString &dialogo, const QString &caja, const QString &borrarla)
{
    alAbrirse(dialogo, [&](QWidget *d) {
        en(d).escribir(caja, QStringLiteral("7"));
        qxtest::Grabar_Lo_Borrado(
            p.e, [&] { return p.e.sql(QStringLiteral("BASXK"), borrarla); },
            [&] { en(d).click(QStringLiteral("Boton(0)")); });
        QVERIFY(d->isVisible());
        en(d).click(QStringLiteral("Boton(1)"));
    });
    p.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(sinDialogo());
}

// "Validar, Grabar y Salir" refused by check `aviso` on the totals the rows give now, answered
// "no": the page stays with the maximum subsidy of those totals, nothing stored.
void validacionRechazada(ProgramaXK &p, int aviso, const QString &maximo)
{
    p.e.msg().limpiar();
    p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
    p.u.click(QStringLiteral("Boton(4)"));
    QCOMPARE(p.e.textos(), (QStringList{Carga_Texto(aviso), Carga_Texto(5200)}));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE5")));
    QCOMPARE(p.texto(QStringLiteral("Dato(6)")), maximo);
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXXKPR WHERE QXPRIDPRO = 1"), QStringLiteral("0"));
}

// After the other copy stored, the validation refused by check `aviso` (validacionRechazada); the
// financing then typed again box by box, and validated.
Grabar validadoTrasRechazo(int aviso, const QString &maximo, const QString &propios, const QString &subvencion)
{
    return [=](ProgramaXK &p, const std::function<void()> &otra) {
        otra();
        validacionRechazada(p, aviso, maximo);
        p.e.msg().limpiar();
        p.u.escribir(QStringLiteral("Dato(2)"), subvencion);
        p.u.escribir(QStringLiteral("Dato(0)"), propios);
        p.u.enfocar(QStringLiteral("Dato(4)"));
        p.u.click(QStringLiteral("Boton(4)"));
        QCOMPARE(p.e.textos(), QStringList());
        QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    };
}

// The row dialog opened again on the row of `clave` and accepted untouched.
std::function<void(ProgramaXK &)> aceptarOtraVez(const QString &lista, const QVariant &clave, int columna,
                                                 const QString &dialogo)
{
    return [=](ProgramaXK &p) {
        fila(p, lista, clave, columna);
        enDialogo(p, dialogo, QStringLiteral("Boton(5)"), [] {}, [](QWidget *) {});
    };
}

// "Validar, Grabar y Salir" on a project that passes.
void validarOtraVez(ProgramaXK &p)
{
    p.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
}

struct Caso {
    const char *nombre;
    int proyecto; // its row in the list: 1 equipment, 2 management costs
    int pagina;   // the page of its path the screen is on
    QString otra; // what the other copy stores meanwhile
    Grabar grabar;
    QString guardado; // the columns stored: TOAD/TOIN/TOAI/TOCU/TCA2/PORC
    bool validado = false;
    // The same store made again on the reopened page, nothing typed ("Grabar y Salir" by default).
    std::function<void(ProgramaXK &)> otraVez = {};
};

const std::vector<Caso> &casos()
{
    static const std::vector<Caso> c{
        {"page 1/5, an item added", 1, 1, anadeCoste(3, "A", 700),
         grabarYSalir, "1700.00/500.00/2200.00/0/0/0.0000"},
        {"page 2/5, an item deleted", 1, 2, borraCoste(2), grabarYSalir,
         "1000.00/0.00/1000.00/0/0/0.0000"},
        {"page 3/5, an item changed", 1, 3, cambiaCoste(1, "A", 1200),
         grabarYSalir, "1200.00/500.00/1700.00/0/0/0.0000"},
        {"page 4/5, an item moved to installation", 1, 4,
         cambiaCoste(1, "I", 1000), grabarYSalir,
         "0.00/1500.00/1500.00/0/0/0.0000"},
        {"page 5/5, an item added", 1, 5, anadeCoste(3, "I", 250.5),
         grabarYSalir, "1000.00/750.50/1750.50/0/0/0.0000"},
        {"a new item accepted while another was added", 1, 3,
         anadeCoste(3, "A", 700),
         [](ProgramaXK &p, const std::function<void()> &otra) {
             enDialogo(p, QStringLiteral("FrmAI"), QStringLiteral("Boton(4)"), otra, [](QWidget *d) {
                 QVERIFY(elegir(d, QStringLiteral("cmboQXPRADIN"), QStringLiteral("A")));
                 escribirVarias(d, QStringLiteral("QXPRDESC"), QStringLiteral("Torno"));
                 en(d).escribir(QStringLiteral("QXPRIMPO"), QStringLiteral("300"));
             });
         },
         "2000.00/500.00/2500.00/0/0/0.0000", false,
         aceptarOtraVez(QStringLiteral("GridAI"), 4, 12, QStringLiteral("FrmAI"))},
        {"an item accepted while another was changed", 1, 3,
         cambiaCoste(2, "I", 800),
         [](ProgramaXK &p, const std::function<void()> &otra) {
             fila(p, QStringLiteral("GridAI"), 1, 12);
             enDialogo(p, QStringLiteral("FrmAI"), QStringLiteral("Boton(5)"), otra, [](QWidget *d) {
                 escribirVarias(d, QStringLiteral("QXPRDESC"), QStringLiteral("Brazo de seis ejes"));
             });
         },
         "1000.00/800.00/1800.00/0/0/0.0000", false,
         aceptarOtraVez(QStringLiteral("GridAI"), 1, 12, QStringLiteral("FrmAI"))},
        {"an item deleted while another was changed", 1, 3,
         cambiaCoste(2, "I", 800),
         [](ProgramaXK &p, const std::function<void()> &otra) {
             fila(p, QStringLiteral("GridAI"), 1, 12);
             borrar(p, otra);
         },
         "0.00/800.00/800.00/0/0/0.0000"},
        {"an item opened that the other copy deleted", 1, 3, QString(),
         [](ProgramaXK &p, const std::function<void()> &) {
             fila(p, QStringLiteral("GridAI"), 1, 12);
             borradaEnDialogo(p, QStringLiteral("FrmAI"), QStringLiteral("QXPRIMPO"),
                              borraCoste(1));
         },
         "0.00/500.00/500.00/0/0/0.0000"},
        {"validated after an item was added", 1, 5,
         anadeCoste(3, "A", 500),
         // 750 + 750 no longer covers the cost of 2000 the items give now.
         validadoTrasRechazo(112, QStringLiteral("1.000,00"), QStringLiteral("1250"), QStringLiteral("750")),
         "1500.00/500.00/2000.00/0/0/0.0000", true,
         validarOtraVez},
        {"validated after an item was deleted", 1, 5, borraCoste(2),
         // A subsidy of 750 is above half the cost of 1000 the items give now.
         validadoTrasRechazo(5012, QStringLiteral("500,00"), QStringLiteral("500"), QStringLiteral("500")),
         "1000.00/0.00/1000.00/0/0/0.0000", true,
         validarOtraVez},
        {"page 1/2, a family added", 2, 1,
         anadeFamilia("02", 5, true), grabarYSalir,
         "0.00/0.00/0.00/9/8/88.8800"},
        {"a new family accepted while another was changed", 2, 1,
         cambiaFamilia("12", 6),
         [](ProgramaXK &p, const std::function<void()> &otra) {
             enDialogo(p, QStringLiteral("FrmF2"), QStringLiteral("Boton(4)"), otra, [](QWidget *d) {
                 QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("13")));
                 en(d).escribir(QStringLiteral("QXPRNCUR"), QStringLiteral("2"));
             });
         },
         "0.00/0.00/0.00/11/5/45.4500", false,
         aceptarOtraVez(QStringLiteral("GridFA"), QStringLiteral("13"), 10, QStringLiteral("FrmF2"))},
        {"a family deleted while another was added", 2, 1,
         anadeFamilia("02", 5, true),
         [](ProgramaXK &p, const std::function<void()> &otra) {
             fila(p, QStringLiteral("GridFA"), QStringLiteral("12"), 10);
             borrar(p, otra);
         },
         "0.00/0.00/0.00/8/8/100.0000"},
        {"a family opened that the other copy deleted", 2, 1, QString(),
         [](ProgramaXK &p, const std::function<void()> &) {
             fila(p, QStringLiteral("GridFA"), QStringLiteral("09"), 10);
             borradaEnDialogo(p, QStringLiteral("FrmF2"), QStringLiteral("QXPRNCUR"),
                              borraFamilia("09"));
         },
         "0.00/0.00/0.00/1/0/0.0000"},
        {"page 2/2, a family deleted", 2, 2, borraFamilia("12"),
         grabarYSalir, "0.00/0.00/0.00/3/3/100.0000"},
        {"validation after every family was deleted", 2, 2,
         borraFamilia("09") + borraFamilia("12"),
         [](ProgramaXK &p, const std::function<void()> &otra) {
             otra();
             // No course is left: refused, and nothing stored.
             p.e.msg().limpiar();
             p.e.msg().responder({clsMensaje::Aceptar, clsMensaje::No});
             p.u.click(QStringLiteral("Boton(4)"));
             QCOMPARE(p.e.textos(), (QStringList{Carga_Texto(5014), Carga_Texto(5200)}));
             QVERIFY(p.pantalla(QStringLiteral("FrmPNG2")));
             QCOMPARE(p.v->var().gtProyecto.QXPRTOCU, 0);
         },
         "0.00/0.00/0.00/0/0/0.0000"},
    };
    return c;
}

// The project's stored columns that its rows give, and the same computed from its rows.
QString guardados(const ProgramaXK &p, int proyecto)
{
    return p.valor("SELECT printf('%.2f/%.2f/%.2f/%d/%d/%.4f', QXPRTOAD, QXPRTOIN, QXPRTOAI, QXPRTOCU, QXPRTCA2,"
                   " QXPRPORC) FROM DBQXXKPR WHERE QXPRIDPRO = ?",
                   {proyecto});
}
QString deLasFilas(const ProgramaXK &p, int proyecto)
{
    return p.valor(
        "SELECT printf('%.2f/%.2f/%.2f/%d/%d/%.4f', coalesce(sum(CASE WHEN QXPRADIN = 'A' THEN QXPRIMPO END), 0),"
        " coalesce(sum(CASE WHEN QXPRADIN = 'I' THEN QXPRIMPO END), 0), coalesce(sum(QXPRIMPO), 0),"
        " (SELECT coalesce(sum(QXPRNCUR), 0) FROM DBQXXKF2 WHERE QXPRIDPRO = ?),"
        " (SELECT coalesce(sum(QXPRNCUR), 0) FROM DBQXXKF2 WHERE QXPRIDPRO = ? AND QXPRANX2 <> 0),"
        " (SELECT CASE WHEN sum(QXPRNCUR) > 0 THEN 10000 * sum(CASE WHEN QXPRANX2 <> 0 THEN QXPRNCUR ELSE 0 END)"
        " / sum(QXPRNCUR) / 100.0 ELSE 0 END FROM DBQXXKF2 WHERE QXPRIDPRO = ?)) FROM DBQXXKAI WHERE QXPRIDPRO = ?",
        {proyecto, proyecto, proyecto, proyecto});
}

// The page that shows the project's totals (3/5, 1/2) shows them as stored, and page 5/5 the
// maximum subsidy they give.
void muestraLoGuardado(ProgramaXK &p, int proyecto)
{
    const auto g = [&](const char *columna) {
        return p.valor(QStringLiteral("SELECT %1 FROM DBQXXKPR WHERE QXPRIDPRO = ?").arg(QLatin1String(columna)),
                       {proyecto})
            .toDouble();
    };
    const QString pagina = proyecto == 1 ? QStringLiteral("FrmPNE3") : QStringLiteral("FrmPNG1");
    if (!p.pantalla(pagina))
        abrirEnPagina(p, proyecto, proyecto == 1 ? 3 : 1);
    if (proyecto == 1) {
        QCOMPARE(p.texto(QStringLiteral("QXPRTOAD")), CajaCifra::Texto(g("QXPRTOAD")));
        QCOMPARE(p.texto(QStringLiteral("QXPRTOIN")), CajaCifra::Texto(g("QXPRTOIN")));
        QCOMPARE(p.texto(QStringLiteral("QXPRTOAI")), CajaCifra::Texto(g("QXPRTOAI")));
        abrirEnPagina(p, 1, 5);
        QCOMPARE(p.texto(QStringLiteral("Dato(6)")), Calculos::Maximo_Subvencion(g("QXPRTOAI")));
    } else {
        QCOMPARE(p.texto(QStringLiteral("QXPRTOCU")), CajaCifra::Texto(g("QXPRTOCU")));
        QCOMPARE(p.texto(QStringLiteral("QXPRTCA2")), CajaCifra::Texto(g("QXPRTCA2")));
        QCOMPARE(p.texto(QStringLiteral("QXPRPORC")), CajaCifra::Texto(g("QXPRPORC")));
    }
}

// The totals a page shows beside its list, "TOAD/TOIN/TOAI" (3/5) or "TOCU/TCA2" (1/2), and the
// same worked from the rows the list shows.
QString totalesMostrados(const ProgramaXK &p, int proyecto)
{
    if (proyecto == 1)
        return QStringList{p.texto(QStringLiteral("QXPRTOAD")), p.texto(QStringLiteral("QXPRTOIN")),
                           p.texto(QStringLiteral("QXPRTOAI"))}
            .join(u'/');
    return p.texto(QStringLiteral("QXPRTOCU")) + u'/' + p.texto(QStringLiteral("QXPRTCA2"));
}
QString totalesDeLaLista(const ProgramaXK &p, int proyecto)
{
    const GridEX *g = p.grid(proyecto == 1 ? QStringLiteral("GridAI") : QStringLiteral("GridFA"));
    double suma[3] = {0, 0, 0};
    for (int f = 1; f <= g->filas(); ++f) {
        if (proyecto == 1) {
            const double importe = g->valor(f, 13).toDouble();
            suma[g->valor(f, 10).toString() == u"A" ? 0 : 1] += importe;
            suma[2] += importe;
        } else {
            const double cursos = g->valor(f, 11).toDouble();
            suma[0] += cursos;
            if (g->valor(f, 13).toBool())
                suma[1] += cursos;
        }
    }
    QStringList t;
    for (int i = 0; i < (proyecto == 1 ? 3 : 2); ++i)
        t << CajaCifra::Texto(suma[i]);
    return t.join(u'/');
}

} // namespace

class TstTotales : public QObject {
    Q_OBJECT
private slots:
    void totalesDeLasFilas_data();
    void totalesDeLasFilas();
    void trasUnRechazo_data();
    void trasUnRechazo();
    void conSuLista_data();
    void conSuLista();
    void maximoAlRestaurar_data();
    void maximoAlRestaurar();
};

void TstTotales::totalesDeLasFilas_data()
{
    QTest::addColumn<int>("caso");
    for (int i = 0; i < int(casos().size()); ++i)
        QTest::newRow(casos()[i].nombre) << i;
}

void TstTotales::totalesDeLasFilas()
{
    QFETCH(int, caso);
    const Caso &c = casos()[caso];
    ProgramaXK p(proyectos());
    for (int proyecto : {1, 2})
        QCOMPARE(guardados(p, proyecto), deLasFilas(p, proyecto));
    abrirEnPagina(p, c.proyecto, c.pagina);
    if (QTest::currentTestFailed())
        return;
    c.grabar(p, [&] {
        if (!c.otra.isEmpty())
            QVERIFY(qxtest::En_Otra_Copia([&] { return p.e.sql(QStringLiteral("BASXK"), c.otra); }));
    });
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.e.errores().count(), 0);
    QCOMPARE(guardados(p, c.proyecto), c.guardado);
    for (int proyecto : {1, 2})
        QCOMPARE(guardados(p, proyecto), deLasFilas(p, proyecto));
    QCOMPARE(p.valor("SELECT QXPRVALIDADO FROM DBQXXKPR WHERE QXPRIDPRO = ?", {c.proyecto}),
             c.validado ? QStringLiteral("1") : QStringLiteral("0"));
    muestraLoGuardado(p, c.proyecto);

    // Reopened and stored again through the same screen, nothing typed: nothing changes.
    const QStringList antes = guardado(p);
    abrirEnPagina(p, c.proyecto, c.pagina);
    p.e.msg().limpiar();
    if (c.otraVez)
        c.otraVez(p);
    else
        grabarYSalir(p, [] {});
    QCOMPARE(p.e.textos(), QStringList());
    QCOMPARE(p.e.errores().count(), 0);
    const QStringList cambios = qxtest::Cambios(antes, guardado(p));
    QVERIFY2(cambios.isEmpty(), qPrintable(cambios.join(QStringLiteral("\n"))));
}

void TstTotales::trasUnRechazo_data()
{
    QTest::addColumn<int>("proyecto");   // its row in the list: 1 equipment, 2 management costs
    QTest::addColumn<int>("pagina");     // the page of its path that lists the rows beside the totals
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QVariant>("clave"); // the row the user deletes or changes
    QTest::addColumn<int>("columna");    // a cell of it
    QTest::addColumn<QString>("otra");   // what the other copy stores meanwhile: that row deleted and another in its place
    QTest::addColumn<QString>("dialogo"); // the row changed through it (the box typed over), else deleted
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QStringList>("cajas"); // the page's total boxes
    QTest::addColumn<QStringList>("textos"); // and what they show of the rows now stored

    const QStringList costes{QStringLiteral("QXPRTOAD"), QStringLiteral("QXPRTOIN"), QStringLiteral("QXPRTOAI")};
    const QStringList cursos{QStringLiteral("QXPRTOCU"), QStringLiteral("QXPRTCA2"), QStringLiteral("QXPRPORC")};
    // Item 1 (acquisition, 1000) deleted and stored again as an installation of 500.
    const QString coste = borraCoste(1) + anadeCoste(1, "I", 500);
    // Family 09 (3 annex-2 courses) deleted and stored again with 5.
    const QString familia = borraFamilia("09") + anadeFamilia("09", 5, true);
    QTest::newRow("page 3/5, an item deleted") << 1 << 3 << "GridAI" << QVariant(1) << 12 << coste << QString()
                                               << QString() << costes << QStringList{"0", "1.000", "1.000"};
    QTest::newRow("page 3/5, an item changed") << 1 << 3 << "GridAI" << QVariant(1) << 12 << coste << "FrmAI"
                                               << "QXPRIMPO" << costes << QStringList{"0", "1.000", "1.000"};
    QTest::newRow("page 1/2, a family deleted") << 2 << 1 << "GridFA" << QVariant("09") << 10 << familia << QString()
                                                << QString() << cursos << QStringList{"6", "5", "83,33"};
    QTest::newRow("page 1/2, a family changed") << 2 << 1 << "GridFA" << QVariant("09") << 10 << familia << "FrmF2"
                                                << "QXPRNCUR" << cursos << QStringList{"6", "5", "83,33"};
}

// A page listing the rows that give the project's totals beside them, while another copy of the
// program deletes one of the rows and stores another in its place, with the totals that gives. The
// user deletes that row from the stale list, or changes it through its dialog (Aceptar, then
// Cancelar): refused and told, the list is read again, and the total boxes show what the rows now
// stored give, as does the project's row.
void TstTotales::trasUnRechazo()
{
    QFETCH(int, proyecto);
    QFETCH(int, pagina);
    QFETCH(QString, lista);
    QFETCH(QVariant, clave);
    QFETCH(int, columna);
    QFETCH(QString, otra);
    QFETCH(QString, dialogo);
    QFETCH(QString, caja);
    QFETCH(QStringList, cajas);
    QFETCH(QStringList, textos);
    ProgramaXK p(proyectos());
    abrirEnPagina(p, proyecto, pagina);
    if (QTest::currentTestFailed())
        return;
    fila(p, lista, clave, columna);
    const auto deLaOtra = [&] { QVERIFY(qxtest::En_Otra_Copia([&] { return p.e.sql(QStringLiteral("BASXK"), otra); })); };
    p.e.msg().limpiar();
    if (dialogo.isEmpty()) {
        borrar(p, deLaOtra);
    } else {
        alAbrirse(dialogo, [&](QWidget *d) {
            deLaOtra();
            en(d).escribir(caja, QStringLiteral("7"));
            en(d).click(QStringLiteral("Boton(0)"));
            QVERIFY(d->isVisible());
            en(d).click(QStringLiteral("Boton(1)"));
        });
        p.u.click(QStringLiteral("Boton(5)"));
        QVERIFY(sinDialogo());
    }
    qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), dialogo.isEmpty() ? 42 : 41);
    QCOMPARE(guardados(p, proyecto), deLasFilas(p, proyecto));
    QVERIFY(p.grid(lista)->buscarFila(9, clave) > 0);
    QStringList mostrados;
    for (const QString &c : std::as_const(cajas))
        mostrados << p.texto(c);
    QCOMPARE(mostrados, textos);
}

void TstTotales::conSuLista_data()
{
    QTest::addColumn<int>("proyecto"); // its row in the list: 1 equipment (page 3/5), 2 management costs (1/2)
    QTest::addColumn<int>("pagina");   // the page of its path the user stands on
    // What the user does there, after which the page reads its list and the totals beside it:
    // "nueva" a new row through its dialog, "borrar" row 1 deleted, "releer" a click on the list
    // that could not be read while another program held the file (the question answered Cancelar),
    // "abrir" the page opened from the one before it, or shown again from the one after it.
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("otra"); // what the other copy stores, rows and totals together
    const QString coste = anadeCoste(9, "I", 300);
    const QString familia = anadeFamilia("02", 5, true);
    QTest::newRow("page 3/5, an item stored through its dialog") << 1 << 3 << "nueva" << coste;
    QTest::newRow("page 3/5, an item deleted") << 1 << 3 << "borrar" << coste;
    QTest::newRow("page 3/5, its list read again with a click") << 1 << 3 << "releer" << coste;
    QTest::newRow("page 3/5 opened") << 1 << 2 << "abrir" << coste;
    QTest::newRow("page 1/2, a family stored through its dialog") << 2 << 1 << "nueva" << familia;
    QTest::newRow("page 1/2, a family deleted") << 2 << 1 << "borrar" << familia;
    QTest::newRow("page 1/2, its list read again with a click") << 2 << 1 << "releer" << familia;
    QTest::newRow("page 1/2 shown again") << 2 << 2 << "abrir" << familia;
}

// A page that shows the project's totals beside the rows that give them reads its list again;
// another copy of the program stores a row and the totals it gives just as the list has read its
// rows. The totals shown are those of the rows listed: the other copy's store comes after both
// reads, never between them.
void TstTotales::conSuLista()
{
    QFETCH(int, proyecto);
    QFETCH(int, pagina);
    QFETCH(QString, accion);
    QFETCH(QString, otra);
    ProgramaXK p(proyectos());
    const QString base = p.e.carpeta().base(QStringLiteral("BASXK"));
    const QString lista = proyecto == 1 ? QStringLiteral("GridAI") : QStringLiteral("GridFA");
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    const auto tomada = [&] {
        bloqueo = std::make_unique<qxtest::Bloqueo>(base);
        QVERIFY(bloqueo->ok);
        p.e.msg().responder(clsMensaje::Cancelar);
    };
    if (accion == u"releer" && pagina > 1) {
        abrirEnPagina(p, proyecto, pagina - 1);
        tomada();
        p.u.click(QStringLiteral("Boton(1)"));
        bloqueo.reset();
    } else if (accion == u"releer") {
        // The file is taken as the project dialog opens the first page.
        abrirLista(p);
        p.u.celda(QStringLiteral("GridPro"), proyecto, 2);
        alAbrirse(QStringLiteral("FrmNuPro"), [&](QWidget *d) {
            tomada();
            en(d).click(QStringLiteral("Boton(0)"));
        });
        p.u.click(QStringLiteral("Boton(1)"));
        QVERIFY(sinDialogo());
        bloqueo.reset();
    } else {
        abrirEnPagina(p, proyecto, pagina);
    }
    if (QTest::currentTestFailed())
        return;
    if (accion != u"abrir")
        QCOMPARE(p.grid(lista)->leida(), accion != u"releer");
    p.e.msg().limpiar();

    std::optional<qxtest::OtraCopiaEnCurso> laOtra;
    {
        ListaLeidaPrueba trasLeer([&](const QString &ruta) {
            if (laOtra || ruta != base)
                return;
            laOtra.emplace([&] { return p.e.sql(QStringLiteral("BASXK"), otra); });
            // Given its time to store, unless the page's read holds it back.
            laOtra->Terminada(500);
        });
        if (accion == u"nueva") {
            enDialogo(p, proyecto == 1 ? QStringLiteral("FrmAI") : QStringLiteral("FrmF2"),
                      QStringLiteral("Boton(4)"), [] {}, [&](QWidget *d) {
                          if (proyecto == 1) {
                              rellenaFila(d);
                          } else {
                              QVERIFY(elegir(d, QStringLiteral("cmboQXPRIDFA"), QStringLiteral("13")));
                              en(d).escribir(QStringLiteral("QXPRNCUR"), QStringLiteral("2"));
                          }
                      });
        } else if (accion == u"borrar") {
            p.u.celda(lista, 1, proyecto == 1 ? 12 : 10);
            borrar(p, [] {});
        } else if (accion == u"abrir") {
            p.u.click(proyecto == 1 ? QStringLiteral("Boton(1)") : QStringLiteral("Boton(2)"));
        } else {
            p.u.click(lista);
        }
    }
    QVERIFY(laOtra);
    QVERIFY(laOtra->Hecho());
    QCOMPARE(p.e.errores().count(), 0);
    const QStringList preguntas = accion == u"borrar" ? QStringList{Carga_Texto(5002), Carga_Texto(5003)} : QStringList();
    QCOMPARE(p.e.textos(), preguntas);
    QVERIFY(p.grid(lista)->leida());
    QCOMPARE(totalesMostrados(p, proyecto), totalesDeLaLista(p, proyecto));
    // The other copy's row is not among those listed: it was stored after the list was read.
    QCOMPARE(p.grid(lista)->buscarFila(9, proyecto == 1 ? QVariant(9) : QVariant(QStringLiteral("02"))), 0);
}

void TstTotales::maximoAlRestaurar_data()
{
    QTest::addColumn<bool>("antes");    // the subsidy typed before the window is minimised (refused then)
    QTest::addColumn<bool>("retenida"); // another program holds the file as it is restored, the wait answered Cancelar
    QTest::addColumn<bool>("recrea");   // the other copy deletes the project and stores its own under its number
    QTest::newRow("typed once restored") << false << false << false;
    QTest::newRow("typed and refused before, left once restored") << true << false << false;
    QTest::newRow("typed once restored, the file held") << false << true << false;
    QTest::newRow("the project stored again by the other copy") << false << false << true;
}

// Project 1 on page 5/5, its maximum subsidy 750,00 (half its cost of 1.500); the user minimises
// the main window while another copy of the program makes its first item 2.000 (a cost of 2.500),
// restores it and types a subsidy of 1.000 (or typed it before, refused then as above 50 % of the
// cost, the focus kept in its box). Restored, the page shows the maximum the stored cost gives now,
// 1.250,00, and judges the subsidy against it: accepted, "Anterior" goes to page 4/5 and the
// project is stored with it. With the file held by another program as the window is restored and
// its wait answered Cancelar, the maximum stays as it was and so does the judgement: 1.000 is
// refused; restored again once the file is free, it is accepted. A project the other copy deleted,
// storing its own under its number, is told once, and the project list shows.
void TstTotales::maximoAlRestaurar()
{
    QFETCH(bool, antes);
    QFETCH(bool, retenida);
    QFETCH(bool, recrea);
    ProgramaXK p(proyectos());
    abrirEnPagina(p, 1, 5);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.texto(QStringLiteral("Dato(6)")), QStringLiteral("750,00"));
    const QString refusal = Carga_Texto(5012);
    p.e.msg().limpiar();
    if (antes) {
        p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("1000"));
        p.u.tab();
        QCOMPARE(p.e.textos(), QStringList{refusal});
        QVERIFY(p.u.w<QLineEdit>(QStringLiteral("Dato(2)"))->hasFocus());
    }
    const auto minimizar = [&] {
        p.v->showMinimized();
        QTRY_VERIFY(p.v->isMinimized());
    };
    const auto restaurar = [&] {
        p.v->showMaximized();
        QTRY_VERIFY(!p.v->isMinimized());
        QTest::qWait(50);
    };
    minimizar();
    QVERIFY(qxtest::En_Otra_Copia([&] {
        return recrea ? p.e.sql(QStringLiteral("BASXK"),
                                QStringLiteral("DELETE FROM DBQXXKAI; DELETE FROM DBQXXKF2; DELETE FROM DBQXXKPR;") + proyectos()
                                    + cambiaCoste(1, "A", 2000))
                      : p.e.sql(QStringLiteral("BASXK"), cambiaCoste(1, "A", 2000));
    }));
    p.e.msg().limpiar();
    if (recrea) {
        restaurar();
        QTRY_VERIFY(p.pantalla(QStringLiteral("FrmProy")));
        qxtest::Borrado_Avisado(p.e, 0, QStringLiteral("C"), 45);
        QVERIFY(!p.pantalla(QStringLiteral("FrmPNE5")));
        return;
    }
    if (retenida) {
        {
            qxtest::Bloqueo bloqueo(p.e.carpeta().base(QStringLiteral("BASXK")));
            QVERIFY(bloqueo.ok);
            p.e.msg().responder(clsMensaje::Cancelar);
            restaurar();
            QTRY_VERIFY_WITH_TIMEOUT(p.e.msg().cuenta() > 0, 20000); // once the wait for the file ran out
            QTest::qWait(50);
        }
        QCOMPARE(p.e.msg().cuenta(), 1);
        QCOMPARE(p.e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QVERIFY(p.pantalla(QStringLiteral("FrmPNE5")));
        QCOMPARE(p.texto(QStringLiteral("Dato(6)")), QStringLiteral("750,00"));
        p.e.msg().limpiar();
        p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("1000"));
        p.u.tab();
        QCOMPARE(p.e.textos(), QStringList{refusal});
        minimizar();
        p.e.msg().limpiar();
    }
    restaurar();
    QTRY_COMPARE(p.texto(QStringLiteral("Dato(6)")), QStringLiteral("1.250,00"));
    if (!antes) {
        p.u.escribir(QStringLiteral("Dato(2)"), QStringLiteral("1000"));
        p.u.tab();
    }
    p.u.click(QStringLiteral("Boton(2)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmPNE4")));
    QCOMPARE(p.e.textos(), QStringList());
    p.u.click(QStringLiteral("Boton(3)"));
    QVERIFY(p.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(p.valor("SELECT QXPRFISD || '/' || QXPRTOAI FROM DBQXXKPR WHERE QXPRIDPRO = 1"),
             QStringLiteral("1000.0/2500.0"));
    QCOMPARE(p.e.errores().count(), 0);
}

QX_TEST(TstTotales)
#include "tst_totales.moc"
