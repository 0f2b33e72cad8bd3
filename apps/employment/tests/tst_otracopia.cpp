// Another copy of the program at work on the same records while this one's screens are open. An
// item opened for a change that the other copy deletes while its dialog is open: its store is told
// by the common notice, stores nothing (the row never comes back), keeps what was typed, and the
// dialog's Salir still leaves to the list, read anew without it. Rows the other copy adds, changes
// or deletes under a record: whatever this copy stores then, the totals stored are what the stored
// rows give, and the screens show them. A record the other copy deletes and replaces by its own
// under the same number: nothing this copy stores, deletes, opens or reads again takes the other
// copy's record or rows for its own, and the user is told so once. A row of a list the other copy
// deletes, or deletes and replaces by its own under its number: neither deleted, opened nor stored
// over from the list not read again, told once.
#include "Guardados.h"
#include "Zj.h"
#include "apps/employment/shell/Cajas.h"
#include "libs/common/Textos.h"
#include "libs/employment/ClsIL.h"
#include "platform/base/Numeros.h"
#include "platform/base/Textos.h"
#include "platform/report/PrintJob.h"
#include "platform/testsupport/Bloqueo.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/OtraCopia.h"
#include "platform/testsupport/PdfText.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"
#include "platform/ui/GridEnlace.h"
#include "platform/ui/clsMensaje.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QtTest>
#include <optional>
#include "platform/testsupport/TestMain.h"

using qxtest::EntidadPrueba;
using ModUtil::Carga_Texto;
using zjtest::Zj;

class TstOtraCopia : public QObject {
    Q_OBJECT
private slots:
    void filaBorrada_data();
    void filaBorrada();
    void listaTrasResponsable_data();
    void listaTrasResponsable();
    void totalesDeLasFilas_data();
    void totalesDeLasFilas();
    void ingresoDeOtraCopiaEnLaValidacion();
    void ingresoBorradoAntesDeLaValidacion();
    void numeroTomadoPorOtraCopia_data();
    void numeroTomadoPorOtraCopia();
    void contratacionNumeradaDeNuevo();
    void registroBorradoYOtroConSuNumero_data();
    void registroBorradoYOtroConSuNumero();
    void filaDeLaLista_data();
    void filaDeLaLista();
    void rechazadoCadaVez_data();
    void rechazadoCadaVez();
    void participantesLeidosConSuPorcentaje();
    void abrirDeLaLista_data();
    void abrirDeLaLista();
    void totalesConSuLista_data();
    void totalesConSuLista();
    void leidaAntesDeMostrarse_data();
    void leidaAntesDeMostrarse();
};

namespace {

// What the other copy stores meanwhile, each as the program stores it: the row with the totals of
// its record in one transaction.
enum class Otra {
    GastoDe500,        // an expense line of type 1 of project 1
    IngresoDe100,      // an income line of project 1
    HombresDe5,        // five men under 25 in project 1's statistics
    ContratoDe700,     // a contract at date of project 2
    SocioDe3000,       // a partner of the company
    Contrato80Abierto, // a line-80 contract not validated
    Participantes,     // fifteen women and five men under 25 in project 1's statistics
};

bool otraCopia(Otra que, const QString &base)
{
    return qxtest::En_Otra_Copia([&] {
        const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI, il = QStringLiteral("IL");
        return ClsIL().En_Transaccion(base, [&](ClsIL &t) {
            T_clsIL insercion = zjtest::ProyectoIL(1, QStringLiteral("I"), QString());
            switch (que) {
            case Otra::GastoDe500: {
                auto g = t.Inicializa_Gasto234(nif, dis, base, il, 1, 1);
                if (!g)
                    return false;
                g->QXZJ_CONCEPTO = QStringLiteral("DE OTRA COPIA");
                g->QXZJ_IMPORTE = g->QXZJ_IMPIMP = 500;
                return t.Graba_Gasto234(base, zj::NUEVO, *g) && t.Actualiza_Totales_Proyecto(base, insercion);
            }
            case Otra::IngresoDe100: {
                auto i = t.Inicializa_Ingreso(nif, dis, base, il, 1);
                if (!i)
                    return false;
                i->QXZJ_ENTIDAD = QStringLiteral("DE OTRA COPIA");
                i->QXZJ_IMPORTE = 100;
                return t.Graba_Ingreso(base, zj::NUEVO, *i) && t.Actualiza_Totales_Proyecto(base, insercion);
            }
            case Otra::HombresDe5: {
                T_clsEstadistica c = t.Recupera_Estadistica(base, nif, dis, il, 1, QStringLiteral("H"), QStringLiteral("1"));
                c.QXZJ_PART = c.QXZJ_DESE_6 = c.QXZJ_RESTO = c.QXZJ_EST_I = 5;
                return t.Graba_Estadistica(base, zj::Modificar, c) && t.Actualiza_Totales_Proyecto(base, insercion);
            }
            case Otra::Participantes: {
                for (const auto &[sexo, n] : {std::pair{QStringLiteral("M"), 15.0}, std::pair{QStringLiteral("H"), 5.0}}) {
                    T_clsEstadistica c = t.Recupera_Estadistica(base, nif, dis, il, 1, sexo, QStringLiteral("1"));
                    c.QXZJ_PART = c.QXZJ_DESE_6 = c.QXZJ_RESTO = c.QXZJ_EST_I = n;
                    if (!t.Graba_Estadistica(base, zj::Modificar, c))
                        return false;
                }
                return t.Actualiza_Totales_Proyecto(base, insercion);
            }
            case Otra::ContratoDe700: {
                auto c = t.Inicializa_ContratoFecha(nif, dis, base, il, 2);
                if (!c)
                    return false;
                zjtest::persona(*c);
                zjtest::contrato(*c);
                c->QXZJ_DNI = QStringLiteral("87654321");
                c->QXZJ_RETRIBUCION = 700;
                T_clsIL contratacion = zjtest::ProyectoIL(2, QStringLiteral("C"), QString());
                return t.Graba_ContratoFecha(base, zj::NUEVO, *c) && t.Actualiza_Totales_Proyecto(base, contratacion);
            }
            case Otra::SocioDe3000: {
                auto s = t.Inicializa_SocioES(nif, dis, base, QStringLiteral("ES"));
                if (!s)
                    return false;
                zjtest::persona(*s);
                s->QXZJ_DNI = QStringLiteral("10000002");
                s->QXZJ_DNILTR = QStringLiteral("Q");
                s->QXZJ_DESEMBOL = 3000;
                s->QXZJ_VALIDADO = true;
                T_clsES es = t.Recupera_ProyectoES(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                                   QStringLiteral("ES"), QStringLiteral("2004"));
                return t.Graba_SocioES(base, zj::NUEVO, *s) && t.Graba_ProyectoES(base, zj::Modificar, es);
            }
            case Otra::Contrato80Abierto: {
                auto o = t.Inicializa_Contrato80(nif, dis, base, QStringLiteral("80"));
                if (!o)
                    return false;
                zjtest::persona(*o);
                o->QXZJ_DNI = QStringLiteral("33333333");
                o->QXZJ_VALIDADO = false;
                return t.Graba_Contrato80(base, zj::NUEVO, *o);
            }
            }
            return false;
        });
    });
}

// A record's totals as stored, and as its stored rows give them, each family in one text.
enum class Familia { Insercion, Contratacion, Empresa, Linea80 };

const char *const kGuardados[] = {
    "SELECT QXZJ_GASTO1 || '/' || QXZJ_GASTO2 || '/' || QXZJ_GASTO3 || '/' || QXZJ_GASTO4 || ' ' || QXZJ_IMPPRE"
    " || ' ' || QXZJ_INGENT || ' ' || QXZJ_TOTAL || ' ' || QXZJ_NPAR_M || '/' || QXZJ_NPAR_H || ' ' || QXZJ_PORINS"
    " FROM DBQXILPR WHERE QXZJ_IDPRO = 1",
    "SELECT QXZJ_IMPPRE || ' ' || QXZJ_TOTAL FROM DBQXILPR WHERE QXZJ_IDPRO = 2",
    "SELECT QXZJ_FCAPITALPR FROM DBQXESPR",
    "SELECT QXZJ_VALIDADO FROM DBQX80PR",
};

const char *const kDeLasFilas[] = {
    "SELECT g1 || '/' || g2 || '/' || g3 || '/' || g4 || ' ' || (g1 + g2 + g3 + g4) || ' ' || i || ' '"
    " || ((g1 + g2 + g3 + g4) - (i + p.QXZJ_INGPRO)) || ' ' || m || '/' || h || ' '"
    " || CASE WHEN m + h = 0 THEN 0.0 ELSE CAST(CAST(p.QXZJ_NUMINS * 100 / (m + h) AS INTEGER) AS REAL) END"
    " FROM DBQXILPR p,"
    " (SELECT TOTAL(CASE QXZJ_TIPO WHEN '1' THEN QXZJ_IMPIMP END) g1, TOTAL(CASE QXZJ_TIPO WHEN '2' THEN QXZJ_IMPIMP END) g2,"
    " TOTAL(CASE QXZJ_TIPO WHEN '3' THEN QXZJ_IMPIMP END) g3, TOTAL(CASE QXZJ_TIPO WHEN '4' THEN QXZJ_IMPIMP END) g4"
    " FROM DBQXILGC WHERE QXZJ_IDPRO = 1),"
    " (SELECT TOTAL(QXZJ_IMPORTE) i FROM DBQXILIN WHERE QXZJ_IDPRO = 1),"
    " (SELECT CAST(TOTAL(CASE QXZJ_SEXO WHEN 'M' THEN QXZJ_PART END) AS INTEGER) m,"
    " CAST(TOTAL(CASE QXZJ_SEXO WHEN 'H' THEN QXZJ_PART END) AS INTEGER) h FROM DBQXILCO WHERE QXZJ_IDPRO = 1)"
    " WHERE p.QXZJ_IDPRO = 1",
    "SELECT t || ' ' || t FROM (SELECT TOTAL(QXZJ_RETRIBUCION) t FROM DBQXILDC WHERE QXZJ_IDPRO = 2)",
    "SELECT TOTAL(QXZJ_DESEMBOL) FROM DBQXESSO",
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM DBQX80DC WHERE QXZJ_VALIDADO <> 0)"
    " AND NOT EXISTS (SELECT 1 FROM DBQX80DC WHERE QXZJ_VALIDADO = 0) THEN 1 ELSE 0 END",
};

// Ten women under 25 in project 1 and two persons to insert: 20 in a hundred, until others are
// added.
const char *const kDiezMujeres =
    "UPDATE DBQXILCO SET QXZJ_PART = 10, QXZJ_DESE_6 = 10, QXZJ_RESTO = 10, QXZJ_EST_I = 10"
    " WHERE QXZJ_SEXO = 'M' AND QXZJ_EDAD = '1'; UPDATE DBQXILPR SET QXZJ_NUMINS = 2 WHERE QXZJ_IDPRO = 1;";

// A screen that stores a value its rows decide, reached from its line's list, and what the user
// does there.
struct Caso {
    const char *nombre;
    int linea;
    QStringList pasos;      // from the line's list to the screen that stores
    QString preparar;       // statements run on the stored records before the program opens them
    Otra otra;              // what the other copy stores once the screen is open
    QStringList grabar;     // the clicks that store, as a person does, every question answered yes
    Familia familia;
    bool repetible;         // a store that can be made again, unchanged, on the record reopened
    QStringList despues;    // the clicks from where the store leaves the user to the screen showing
    QString caja;           // the box that shows the value, and the value as the rows give it
    QString valor;
    bool importe = true;    // an amount; otherwise a count
};

QList<Caso> casos()
{
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QStringList a6{modificar, s, s, s, s, s};
    const QString gastos = QStringLiteral("SELECT TOTAL(QXZJ_IMPIMP) FROM DBQXILGC");
    const QString neto = QStringLiteral("SELECT (SELECT TOTAL(QXZJ_IMPIMP) FROM DBQXILGC) - ((SELECT TOTAL(QXZJ_IMPORTE)"
                                        " FROM DBQXILIN) + QXZJ_INGPRO) FROM DBQXILPR WHERE QXZJ_IDPRO = 1");
    const QString capital = QStringLiteral("SELECT TOTAL(QXZJ_DESEMBOL) FROM DBQXESSO");
    const QString diezMujeres = QString::fromLatin1(kDiezMujeres);
    const QString aplicacionCompleta =
        QStringLiteral("UPDATE DBQX80PR SET QXZJ_DNIRESP = '12345678', QXZJ_LETRARESP = 'Z', QXZJ_VALIDADO = 1;");
    return {
        {"1/6 Grabar", 4, {modificar}, {}, Otra::GastoDe500, {QStringLiteral("Boton(2)")}, Familia::Insercion, true,
         {s, s, s, s}, QStringLiteral("QXZJ_IMPPRE"), gastos},
        {"participantes sin tocar", 4, {modificar, s, s, s, QStringLiteral("Boton(5)")}, diezMujeres, Otra::HombresDe5,
         {s}, Familia::Insercion, true, {}, QStringLiteral("QXZJ_PORINS"),
         QStringLiteral("SELECT CAST(QXZJ_NUMINS * 100 / (SELECT TOTAL(QXZJ_PART) FROM DBQXILCO) AS INTEGER)"
                        " FROM DBQXILPR WHERE QXZJ_IDPRO = 1"),
         false},
        {"linea de gasto sin tocar", 4, {modificar, s, s, s, s, QStringLiteral("Boton(3)"), QStringLiteral("Boton(4)")},
         {}, Otra::IngresoDe100, {s}, Familia::Insercion, true, {QStringLiteral("Boton(2)"), s},
         QStringLiteral("QXZJ_INGENT"), QStringLiteral("SELECT TOTAL(QXZJ_IMPORTE) FROM DBQXILIN")},
        {"ingreso sin tocar", 4, a6 + QStringList{QStringLiteral("Boton(4)")}, {}, Otra::GastoDe500, {s},
         Familia::Insercion, true, {}, QStringLiteral("QXZJ_TOTAL"), neto},
        {"validacion final", 4, a6, {}, Otra::IngresoDe100, {s}, Familia::Insercion, true, {}, {}, {}},
        {"borrar una linea de gasto", 4, {modificar, s, s, s, s, QStringLiteral("Boton(3)")}, {}, Otra::GastoDe500,
         {QStringLiteral("Boton(3)")}, Familia::Insercion, false, {QStringLiteral("Boton(2)")},
         QStringLiteral("QXZJ_IMPPRE"), gastos},
        {"borrar un ingreso", 4, a6, {}, Otra::GastoDe500, {QStringLiteral("Boton(3)")}, Familia::Insercion, false, {},
         QStringLiteral("QXZJ_TOTAL"), neto},
        {"contratacion 1/3 Grabar", 3, {modificar}, {}, Otra::ContratoDe700, {QStringLiteral("Boton(2)")},
         Familia::Contratacion, true, {}, {}, {}},
        {"contrato a la fecha sin tocar", 3, {modificar, s, QStringLiteral("Boton(4)"), s, s}, {}, Otra::ContratoDe700,
         {s}, Familia::Contratacion, true, {}, {}, {}},
        {"socio sin tocar", 2, {s, QStringLiteral("Boton(4)")}, {}, Otra::SocioDe3000, {s}, Familia::Empresa, true, {},
         QStringLiteral("QXZJ_FCAPITALPR"), capital},
        {"borrar un socio", 2, {s}, {}, Otra::SocioDe3000, {QStringLiteral("Boton(3)")}, Familia::Empresa, false, {},
         QStringLiteral("QXZJ_FCAPITALPR"), capital},
        {"empresa 3/3", 2, {s, s}, {}, Otra::SocioDe3000, {s}, Familia::Empresa, true, {}, {}, {}},
        {"contrato de la linea 80 sin tocar", 1, {modificar, s}, aplicacionCompleta, Otra::Contrato80Abierto, {s},
         Familia::Linea80, true, {}, {}, {}},
    };
}

// The stored records stored again over their rows, as the program stores them.
void Guardar_Otra_Vez(const Zj &z)
{
    const QString base = z.base();
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI;
    QVERIFY(ClsIL().En_Transaccion(base, [&](ClsIL &t) {
        for (qint32 id : {1, 2}) {
            T_clsIL p = t.Recupera_Proyecto(base, nif, dis, QStringLiteral("IL"), id);
            if (!t.Graba_Proyecto(base, zj::Modificar, p))
                return false;
        }
        T_clsES es = t.Recupera_ProyectoES(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                           QStringLiteral("ES"), QStringLiteral("2004"));
        return t.Graba_ProyectoES(base, zj::Modificar, es);
    }));
}

// A line's screen reached as a person reaches it from the line chooser: the line, then the clicks
// `pasos` from its list.
void Hasta(Zj &z, int linea, const QStringList &pasos)
{
    // The stability line opens on its responsible person, taken as it is.
    if (linea == 1)
        qxtest::EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(0)")); });
    z.linea(linea);
    for (const QString &b : pasos)
        z.u.click(b);
}

// The same, the last click made while another program holds the file, its wait answered
// Cancelar: the list `grid` it shows is shown unread.
void Hasta_Sin_Leer(Zj &z, int linea, const QStringList &pasos, const QString &grid)
{
    Hasta(z, linea, pasos.mid(0, pasos.size() - 1));
    z.e.msg().responder(clsMensaje::Cancelar);
    qxtest::Bloqueo bloqueo(z.base());
    QVERIFY(bloqueo.ok);
    z.u.click(pasos.last());
    auto *lista = z.u.w<GridEX>(grid);
    QVERIFY(lista && !lista->leida());
    QCOMPARE(lista->filas(), 0);
}

// The screen that stores, reached as a person reaches it from the line chooser.
void abrir(Zj &z, const Caso &c)
{
    Hasta(z, c.linea, c.pasos);
}

void grabar(Zj &z, const Caso &c)
{
    z.e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3});
    for (const QString &b : c.grabar)
        z.u.click(b);
    z.e.msg().limpiar();
}


// Another copy of the program stores its own new project of the IL line as number `numero`, of
// action `accion`, with rows under it: for insertion five men under 25, an expense line of type 3
// and an income line; for contracting a validated contract at date. Through the data library.
bool Proyecto_Del_Otro(const QString &base, const QString &accion, qint32 numero = 1)
{
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI, il = QStringLiteral("IL");
    return ClsIL().En_Transaccion(base, [&](ClsIL &t) {
        T_clsIL p = zjtest::ProyectoIL(numero, accion, QStringLiteral("DEL OTRO"));
        if (!t.Graba_Proyecto(base, zj::NUEVO, p) || p.QXZJ_IDPRO != numero)
            return false;
        if (accion == u"C") {
            auto c = t.Inicializa_ContratoFecha(nif, dis, base, il, numero);
            if (!c)
                return false;
            zjtest::persona(*c);
            zjtest::contrato(*c);
            return t.Graba_ContratoFecha(base, zj::NUEVO, *c) && t.Actualiza_Totales_Proyecto(base, p);
        }
        if (!t.Graba_Estadistica_Inicio(base, p))
            return false;
        T_clsEstadistica h =
            t.Recupera_Estadistica(base, nif, dis, il, numero, QStringLiteral("H"), QStringLiteral("1"));
        h.QXZJ_PART = h.QXZJ_DESE_6 = h.QXZJ_RESTO = h.QXZJ_EST_I = 5;
        auto g = t.Inicializa_Gasto234(nif, dis, base, il, numero, 3);
        auto i = t.Inicializa_Ingreso(nif, dis, base, il, numero);
        if (!g || !i)
            return false;
        g->QXZJ_CONCEPTO = i->QXZJ_ENTIDAD = QStringLiteral("DEL OTRO");
        g->QXZJ_IMPORTE = g->QXZJ_IMPIMP = 500;
        i->QXZJ_IMPORTE = 100;
        return t.Graba_Estadistica(base, zj::Modificar, h) && t.Graba_Gasto234(base, zj::NUEVO, *g)
            && t.Graba_Ingreso(base, zj::NUEVO, *i) && t.Actualiza_Totales_Proyecto(base, p);
    });
}

// The same, stored by another copy of the program on connections of its own.
bool Proyecto_De_Otra_Copia(const QString &base, const QString &accion)
{
    return qxtest::En_Otra_Copia([&] { return Proyecto_Del_Otro(base, accion); });
}

// A record another copy of the program deletes, with its rows, and replaces at once by a record of
// its own under the same key with rows of its own (each numbered 1): the insertion project 1 (an
// expense line and an income line), the contracting project 2 (a contract at date and a later
// contract), the line-80 application (a contract), the company (a partner). Through the data library (the
// application and the company, which the program never deletes, by statements).
enum class Registro { Insercion, Contratacion, Linea80, Empresa };

// Where the user is once told that another copy replaced the record: on the screen they were
// (a store refused, what was typed kept), on the line's project list, or on the chooser alone.
enum class Vuelta { Pantalla, Lista, Selector };

bool Reemplazar(Registro r, const qxtest::Escenario &e, const QString &base)
{
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI;
    ClsIL il;
    switch (r) {
    case Registro::Insercion:
        return zjtest::Borrar_Proyecto(base, 1) && Proyecto_Del_Otro(base, QStringLiteral("I"));
    case Registro::Contratacion: {
        if (!zjtest::Borrar_Proyecto(base, 2) || !Proyecto_Del_Otro(base, QStringLiteral("C"), 2))
            return false;
        auto c = il.Inicializa_ContratoPosterior(nif, dis, base, QStringLiteral("IL"), 2);
        if (!c)
            return false;
        zjtest::origen(*c);
        c->QXZJ_NOMPRO = QStringLiteral("DEL OTRO");
        return c->QXZJ_IDCON == 1 && il.Graba_ContratoPosterior(base, zj::NUEVO, *c);
    }
    case Registro::Linea80: {
        if (!e.sql(QStringLiteral("BASZJ"), QStringLiteral("DELETE FROM DBQX80DC; DELETE FROM DBQX80PR;")))
            return false;
        T_cls80 a = il.Recupera_Proyecto80(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                           QStringLiteral("80"), QStringLiteral("2004"));
        a.QXZJ_RESP = QStringLiteral("DEL OTRO");
        auto o = il.Inicializa_Contrato80(nif, dis, base, QStringLiteral("80"));
        if (!o)
            return false;
        zjtest::persona(*o);
        o->QXZJ_DNI = QStringLiteral("33333333");
        o->QXZJ_PUESTO = QStringLiteral("DEL OTRO");
        return a.NUEVO && il.Graba_Proyecto80(base, a) && o->QXZJ_IDCON == 1 && il.Graba_Contrato80(base, zj::NUEVO, *o);
    }
    case Registro::Empresa: {
        if (!e.sql(QStringLiteral("BASZJ"), QStringLiteral("DELETE FROM DBQXESSO; DELETE FROM DBQXESPR;")))
            return false;
        T_clsES es = il.Recupera_ProyectoES(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                            QStringLiteral("ES"), QStringLiteral("2004"));
        es.QXZJ_RESP = QStringLiteral("DEL OTRO");
        auto s = il.Inicializa_SocioES(nif, dis, base, QStringLiteral("ES"));
        if (!s)
            return false;
        zjtest::persona(*s);
        s->QXZJ_NOMBRE = QStringLiteral("DEL OTRO");
        return es.NUEVO && il.Graba_ProyectoES(base, zj::NUEVO, es) && s->QXZJ_IDSO == 1
            && il.Graba_SocioES(base, zj::NUEVO, *s) && il.Graba_ProyectoES(base, zj::Modificar, es);
    }
    }
    return false;
}

// The rows of the lists another copy changes, by number: 0 the expense line (of type 1), 1 the
// income (of project 1), 2 the partner, 3 the contract at date, 4 the later contract (of project
// 2), 5 the line-80 contract, 6 an expense line of type 3 (number 2 of project 1, stored by
// Gasto_De_Tipo_3).
constexpr int kGastoTipo3 = 6;

// The IL project a row of that numbering belongs to.
qint32 Proyecto_De_La_Fila(int fila)
{
    return fila < 3 || fila == kGastoTipo3 ? 1 : 2;
}

// An expense line of type 3 of project 1, "EQUIPO", 300, with the project's totals, as the program
// stores it: line 2 (the types share one numbering).
bool Gasto_De_Tipo_3(const QString &base)
{
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI, il = QStringLiteral("IL");
    return ClsIL().En_Transaccion(base, [&](ClsIL &t) {
        auto g = t.Inicializa_Gasto234(nif, dis, base, il, 1, 3);
        if (!g || g->QXZJ_IDGASTO != 2)
            return false;
        g->QXZJ_CONCEPTO = QStringLiteral("EQUIPO");
        g->QXZJ_IMPORTE = g->QXZJ_IMPIMP = 300;
        T_clsIL proyecto = t.Recupera_Proyecto(base, nif, dis, il, 1);
        return t.Graba_Gasto234(base, zj::NUEVO, *g) && t.Actualiza_Totales_Proyecto(base, proyecto);
    });
}

// Another copy's delete of a row of a list (numbered as above), as it reads the row and its record
// now (through `il`, in its transaction when it runs inside one).
bool Borrar_Fila(const QString &base, int fila, ClsIL &il)
{
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI, linea = QStringLiteral("IL");
    const T_clsIL proyecto = il.Recupera_Proyecto(base, nif, dis, linea, Proyecto_De_La_Fila(fila));
    switch (fila) {
    case 0:
        return il.Borrar_Gasto234(base, nif, dis, linea, 1, 1,
                                  il.Recupera_Gasto234(base, nif, dis, linea, 1, 1, 1).Identidad, proyecto);
    case kGastoTipo3:
        return il.Borrar_Gasto234(base, nif, dis, linea, 1, 2,
                                  il.Recupera_Gasto234(base, nif, dis, linea, 1, 3, 2).Identidad, proyecto);
    case 1:
        return il.Borrar_Ingreso(base, nif, dis, linea, 1, 1, il.Recupera_Ingreso(base, nif, dis, linea, 1, 1).Identidad,
                                 proyecto);
    case 2:
        return il.Borrar_Socio(base, nif, dis, QStringLiteral("ES"), 1,
                               il.Recupera_SocioES(base, nif, dis, QStringLiteral("ES"), 1).Identidad,
                               il.Recupera_ProyectoES(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                                      QStringLiteral("ES"), QStringLiteral("2004")));
    case 3:
        return il.Borrar_ContratoFecha(base, nif, dis, linea, 2, 1,
                                       il.Recupera_ContratoFecha(base, nif, dis, linea, 2, 1).Identidad, proyecto);
    case 4:
        return il.Borrar_ContratoPosterior(base, nif, dis, linea, 2, 1,
                                           il.Recupera_ContratoPosterior(base, nif, dis, linea, 2, 1).Identidad,
                                           proyecto);
    default:
        return il.Borrar_Contrato80(base, nif, dis, QStringLiteral("80"), 1,
                                    il.Recupera_Contrato80(base, nif, dis, QStringLiteral("80"), 1).Identidad,
                                    il.Recupera_Proyecto80(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                                           QStringLiteral("80"), QStringLiteral("2004")));
    }
}

bool Borrar_Fila(const QString &base, int fila)
{
    ClsIL il;
    return Borrar_Fila(base, fila, il);
}

// What another copy does to row 1 of a list while this copy's list shows it.
enum class Cambio {
    Nada,      // nothing
    ReCreada,  // deletes it and adds one of its own, which takes its number (the highest is reused)
    Borrada,   // deletes it
};

// Another copy of the program changes row 1 of a list (Borrar_Fila's numbering) as `cambio` says,
// as the program stores it: the row (its own marked "DEL OTRO") with its record's totals, in one
// transaction.
bool Cambiar_Fila(const QString &base, int fila, Cambio cambio)
{
    if (cambio == Cambio::Nada)
        return true;
    return qxtest::En_Otra_Copia([&] {
        return ClsIL().En_Transaccion(base, [&](ClsIL &t) {
            const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI, il = QStringLiteral("IL");
            const QString otro = QStringLiteral("DEL OTRO");
            if (!Borrar_Fila(base, fila, t))
                return false;
            const bool nueva = cambio == Cambio::ReCreada;
            T_clsIL proyecto = t.Recupera_Proyecto(base, nif, dis, il, Proyecto_De_La_Fila(fila));
            switch (fila) {
            case 0:
            case kGastoTipo3: {
                auto g = t.Inicializa_Gasto234(nif, dis, base, il, 1, fila == 0 ? 1 : 3);
                if (!g || g->QXZJ_IDGASTO != (fila == 0 ? 1 : 2))
                    return false;
                g->QXZJ_CONCEPTO = otro;
                g->QXZJ_IMPORTE = g->QXZJ_IMPIMP = 700;
                return (!nueva || t.Graba_Gasto234(base, zj::NUEVO, *g)) && t.Actualiza_Totales_Proyecto(base, proyecto);
            }
            case 1: {
                auto i = t.Inicializa_Ingreso(nif, dis, base, il, 1);
                if (!i || i->QXZJ_IDING != 1)
                    return false;
                i->QXZJ_ENTIDAD = otro;
                i->QXZJ_IMPORTE = 300;
                return (!nueva || t.Graba_Ingreso(base, zj::NUEVO, *i)) && t.Actualiza_Totales_Proyecto(base, proyecto);
            }
            case 2: {
                auto s = t.Inicializa_SocioES(nif, dis, base, QStringLiteral("ES"));
                if (!s || s->QXZJ_IDSO != 1)
                    return false;
                zjtest::persona(*s);
                s->QXZJ_DNI = QStringLiteral("10000002");
                s->QXZJ_DNILTR = QStringLiteral("Q");
                s->QXZJ_NOMBRE = otro;
                s->QXZJ_DESEMBOL = 3000;
                s->QXZJ_VALIDADO = true;
                T_clsES es = t.Recupera_ProyectoES(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                                   QStringLiteral("ES"), QStringLiteral("2004"));
                return (!nueva || t.Graba_SocioES(base, zj::NUEVO, *s)) && t.Graba_ProyectoES(base, zj::Modificar, es);
            }
            case 3: {
                auto c = t.Inicializa_ContratoFecha(nif, dis, base, il, 2);
                if (!c || c->QXZJ_IDCON != 1)
                    return false;
                zjtest::persona(*c);
                zjtest::contrato(*c);
                c->QXZJ_DNI = QStringLiteral("87654321");
                c->QXZJ_NOMBRE = otro;
                c->QXZJ_RETRIBUCION = 700;
                return (!nueva || t.Graba_ContratoFecha(base, zj::NUEVO, *c))
                    && t.Actualiza_Totales_Proyecto(base, proyecto);
            }
            case 4: {
                auto c = t.Inicializa_ContratoPosterior(nif, dis, base, il, 2);
                if (!c || c->QXZJ_IDCON != 1)
                    return false;
                zjtest::origen(*c);
                c->QXZJ_NOMPRO = otro;
                return !nueva || t.Graba_ContratoPosterior(base, zj::NUEVO, *c);
            }
            default: {
                auto o = t.Inicializa_Contrato80(nif, dis, base, QStringLiteral("80"));
                if (!o || o->QXZJ_IDCON != 1)
                    return false;
                zjtest::persona(*o);
                o->QXZJ_DNI = QStringLiteral("33333333");
                o->QXZJ_PUESTO = otro;
                return !nueva || t.Graba_Contrato80(base, zj::NUEVO, *o);
            }
            }
        });
    });
}

// The line's screen shown, of those named.
QWidget *Mostrada(const Zj &z, const QStringList &nombres)
{
    for (const QString &n : nombres)
        if (QWidget *w = z.pantalla(n))
            return w;
    return nullptr;
}

QString Encabezado(const QWidget *pantalla)
{
    return pantalla->findChild<QLabel *>(QStringLiteral("LblProyecto"))->text();
}

// The rows the other copy stored under its project 1 are all there as it stored them: nothing of
// them went or came.
void Sin_Tocar_Lo_Del_Otro(const Zj &z, const QStringList &antes)
{
    const QStringList ahora = qxtest::Foto(z.e, QStringLiteral("BASZJ"), zjtest::kTablas);
    for (const QString &fila : qxtest::Cambios(antes, ahora))
        QVERIFY2(!fila.contains(QStringLiteral("QXZJ_IDPRO=1,")), qPrintable(fila));
}

// What the screens shown show that the user does not type: the project label, each locked box
// and each list's rows.
QStringList Lo_Mostrado(const Zj &z)
{
    QApplication::processEvents();
    QStringList visto;
    const auto mostrado = [](QWidget *w) { return qxtest::Usuario::Visible(w) && w->isVisible(); };
    for (QLabel *l : z.zj->findChildren<QLabel *>(QStringLiteral("LblProyecto")))
        if (mostrado(l))
            visto << l->text();
    for (QLineEdit *c : z.zj->findChildren<QLineEdit *>())
        if (c->isReadOnly() && mostrado(c))
            visto << c->objectName() + u'=' + c->text();
    for (GridEX *g : z.zj->findChildren<GridEX *>())
        if (mostrado(g))
            for (int f = 1; f <= g->filas(); ++f)
                for (int c = 1; c <= g->columnas(); ++c)
                    visto << QStringLiteral("%1(%2,%3)=%4")
                                 .arg(g->objectName())
                                 .arg(f)
                                 .arg(c)
                                 .arg(g->valor(f, c).toString());
    return visto;
}

// The totals shown beside a list, each box followed by the query that gives its amount from the
// stored rows: those of the expense lines of one type, of the incomes (with the expenses and the
// net total beside them) and of the partners.
QStringList Totales_Gastos(int tipo)
{
    const QString de = QStringLiteral(" FROM DBQXILGC WHERE QXZJ_IDPRO = 1 AND QXZJ_TIPO = '%1'").arg(tipo);
    return {QStringLiteral("TOTALHORAS"), QStringLiteral("SELECT TOTAL(QXZJ_IMPORTE)") + de,
            QStringLiteral("TOTALTOTAL"), QStringLiteral("SELECT TOTAL(QXZJ_IMPIMP)") + de};
}

const QStringList kTotalesIngresos = {
    QStringLiteral("QXZJ_IMPPRE"), QStringLiteral("SELECT TOTAL(QXZJ_IMPIMP) FROM DBQXILGC WHERE QXZJ_IDPRO = 1"),
    QStringLiteral("QXZJ_INGENT"), QStringLiteral("SELECT TOTAL(QXZJ_IMPORTE) FROM DBQXILIN WHERE QXZJ_IDPRO = 1"),
    QStringLiteral("QXZJ_TOTAL"),
    QStringLiteral("SELECT (SELECT TOTAL(QXZJ_IMPIMP) FROM DBQXILGC WHERE QXZJ_IDPRO = 1) - ((SELECT TOTAL(QXZJ_IMPORTE)"
                   " FROM DBQXILIN WHERE QXZJ_IDPRO = 1) + QXZJ_INGPRO) FROM DBQXILPR WHERE QXZJ_IDPRO = 1")};

const QStringList kTotalesSocios = {QStringLiteral("QXZJ_FCAPITALPR"),
                                    QStringLiteral("SELECT TOTAL(QXZJ_DESEMBOL) FROM DBQXESSO")};

// Each box of `totales` shows what the stored rows give.
void Totales_Mostrados(const Zj &z, const QStringList &totales)
{
    for (int i = 0; i + 1 < totales.size(); i += 2) {
        const double valor = z.e.valor(QStringLiteral("BASZJ"), totales.at(i + 1)).toDouble();
        QVERIFY2(z.u.w<QLineEdit>(totales.at(i)) && z.u.w<QLineEdit>(totales.at(i))->isVisible(),
                 qPrintable(totales.at(i)));
        QCOMPARE(z.u.texto(totales.at(i)), zj04::Cajas::Texto_Importe(valor, true));
    }
}


// What another copy does to a row listed, or to its record, before this copy opens the row.
enum class AntesDeAbrir {
    FilaReCreada,   // the row deleted and another stored under its number
    FilaBorrada,    // the row deleted
    FilaCambiada,   // the row changed where it stands (the same row)
    Reemplazado,    // the record deleted and another stored under its number, with rows of its own
    RegistroBorrado, // the record deleted with its rows
    Retenido,       // another program holds the file, its wait answered Cancelar
    Soltado,        // the same, the file let go as the question shows, before Cancelar
};

// A row of a list another copy changed in place, as the program stores it: its text column
// `columna` now reads "CAMBIADO" (of the lowest number of the table; of the IL projects, the one of
// action `accion`).
bool Cambiar_En_Su_Sitio(const qxtest::Escenario &e, const QString &tabla, const QString &columna,
                         const QString &accion)
{
    const QString numero = tabla == u"DBQXILGC" ? QStringLiteral("QXZJ_IDGASTO")
        : tabla == u"DBQXILIN"                  ? QStringLiteral("QXZJ_IDING")
        : tabla == u"DBQXESSO"                  ? QStringLiteral("QXZJ_IDSO")
                                                : QStringLiteral("QXZJ_IDCON");
    const QString donde = tabla == u"DBQXILPR"
        ? QStringLiteral("QXZJ_ACCI = '%1'").arg(accion)
        : QStringLiteral("%1 = (SELECT MIN(%1) FROM %2)").arg(numero, tabla);
    return qxtest::En_Otra_Copia([&] {
        return e.sql(QStringLiteral("BASZJ"),
                     QStringLiteral("UPDATE %1 SET %2 = 'CAMBIADO' WHERE %3").arg(tabla, columna, donde));
    });
}

// A row of a list the user opens, by Borrar_Fila's numbering (7: the women under 25 of project
// 1's participants), as its table and key name it.
struct FilaAbierta {
    const char *tabla;
    const char *donde;
};
constexpr int kMujeresMenores = 7;

FilaAbierta Fila_Abierta(int fila)
{
    switch (fila) {
    case 0: return {"DBQXILGC", "QXZJ_IDPRO = 1 AND QXZJ_IDGASTO = 1"};
    case 1: return {"DBQXILIN", "QXZJ_IDPRO = 1 AND QXZJ_IDING = 1"};
    case 2: return {"DBQXESSO", "QXZJ_IDSO = 1"};
    case 3: return {"DBQXILDC", "QXZJ_IDPRO = 2 AND QXZJ_IDCON = 1"};
    case 4: return {"DBQXILCP", "QXZJ_IDPRO = 2 AND QXZJ_IDCON = 1"};
    case 5: return {"DBQX80DC", "QXZJ_IDCON = 1"};
    default: return {"DBQXILCO", "QXZJ_IDPRO = 1 AND QXZJ_SEXO = 'M' AND QXZJ_EDAD = '1'"};
    }
}

// Another copy of the program changes a row where it stands (the same row, its identity kept) as
// the program stores it, with its record's totals in one transaction: texts, amounts and counts
// its dialog shows and a column its list shows. Answers the columns it changed.
QStringList Cambiar_Toda_La_Fila(const QString &base, int fila)
{
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI, il = QStringLiteral("IL");
    const QString cambiado = QStringLiteral("CAMBIADO");
    QStringList columnas;
    const bool hecho = qxtest::En_Otra_Copia([&] {
        return ClsIL().En_Transaccion(base, [&](ClsIL &t) {
            T_clsIL proyecto = t.Recupera_Proyecto(base, nif, dis, il, fila == 3 || fila == 4 ? 2 : 1);
            switch (fila) {
            case 0: {
                T_clsGasto234 g = t.Recupera_Gasto234(base, nif, dis, il, 1, 1, 1);
                g.QXZJ_CONCEPTO = cambiado;
                g.QXZJ_IMPORTE = 900;
                g.QXZJ_IMPIMP = 800;
                columnas = {"QXZJ_CONCEPTO", "QXZJ_IMPORTE", "QXZJ_IMPIMP"};
                return t.Graba_Gasto234(base, zj::Modificar, g) && t.Actualiza_Totales_Proyecto(base, proyecto);
            }
            case 1: {
                T_clsIngreso i = t.Recupera_Ingreso(base, nif, dis, il, 1, 1);
                i.QXZJ_ENTIDAD = cambiado;
                i.QXZJ_IMPORTE = 350;
                columnas = {"QXZJ_ENTIDAD", "QXZJ_IMPORTE"};
                return t.Graba_Ingreso(base, zj::Modificar, i) && t.Actualiza_Totales_Proyecto(base, proyecto);
            }
            case 2: {
                T_clsSocioES so = t.Recupera_SocioES(base, nif, dis, QStringLiteral("ES"), 1);
                so.QXZJ_NOMBRE = cambiado;
                so.QXZJ_APELLIDO1 = QStringLiteral("OTRO");
                so.QXZJ_DESEMBOL = 2500;
                columnas = {"QXZJ_NOMBRE", "QXZJ_APELLIDO1", "QXZJ_DESEMBOL"};
                T_clsES es = t.Recupera_ProyectoES(base, nif, dis, QStringLiteral("9"), QStringLiteral("12"),
                                                   QStringLiteral("ES"), QStringLiteral("2004"));
                return t.Graba_SocioES(base, zj::Modificar, so) && t.Graba_ProyectoES(base, zj::Modificar, es);
            }
            case 3: {
                T_clsContratoFecha c = t.Recupera_ContratoFecha(base, nif, dis, il, 2, 1);
                c.QXZJ_NOMBRE = cambiado;
                c.QXZJ_PUESTO = cambiado;
                c.QXZJ_NOMPRO = cambiado;
                c.QXZJ_SALARIO += 100;
                c.QXZJ_RETRIBUCION += 100;
                columnas = {"QXZJ_NOMBRE", "QXZJ_PUESTO", "QXZJ_NOMPRO", "QXZJ_SALARIO", "QXZJ_RETRIBUCION"};
                return t.Graba_ContratoFecha(base, zj::Modificar, c) && t.Actualiza_Totales_Proyecto(base, proyecto);
            }
            case 4: {
                T_clsContratoPosterior c = t.Recupera_ContratoPosterior(base, nif, dis, il, 2, 1);
                c.QXZJ_SEXO = 2;
                c.QXZJ_NOMPRO = cambiado;
                c.QXZJ_DURA = 6;
                c.QXZJ_IMPCON = 1500;
                columnas = {"QXZJ_NOMPRO", "QXZJ_DURA", "QXZJ_IMPCON"};
                return t.Graba_ContratoPosterior(base, zj::Modificar, c);
            }
            case 5: {
                T_clsContrato80 c = t.Recupera_Contrato80(base, nif, dis, QStringLiteral("80"), 1);
                c.QXZJ_NOMBRE = cambiado;
                c.QXZJ_PUESTO = cambiado;
                c.QXZJ_HORAS_CONT = 35;
                columnas = {"QXZJ_NOMBRE", "QXZJ_PUESTO", "QXZJ_HORAS_CONT"};
                return t.Graba_Contrato80(base, zj::Modificar, c);
            }
            default: {
                T_clsEstadistica c = t.Recupera_Estadistica(base, nif, dis, il, 1, QStringLiteral("M"), QStringLiteral("1"));
                c.QXZJ_PART = c.QXZJ_DESE_6 = c.QXZJ_RESTO = c.QXZJ_EST_I = 4;
                columnas = {"QXZJ_DESE_6", "QXZJ_RESTO", "QXZJ_EST_I"};
                return t.Graba_Estadistica(base, zj::Modificar, c) && t.Actualiza_Totales_Proyecto(base, proyecto);
            }
            }
        });
    });
    return hecho ? columnas : QStringList{};
}

// Every box of the screen shown that holds a column of the row opened shows the column as stored
// now (an amount or a count its value, any other its text): the columns so seen.
QStringList Cajas_Como_Guardadas(const Zj &z, const QWidget *pantalla, const FilaAbierta &f)
{
    const QString tabla = QString::fromLatin1(f.tabla);
    const QStringList columnas =
        z.e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('%1')").arg(tabla))
            .split(u',');
    QStringList vistas;
    for (const QLineEdit *c : pantalla->findChildren<QLineEdit *>()) {
        if (!columnas.contains(c->objectName()) || !c->isVisibleTo(pantalla))
            continue;
        const QString guardado = z.e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                                       .arg(c->objectName(), tabla,
                                                                            QLatin1String(f.donde)));
        bool numero = false;
        const double v = guardado.toDouble(&numero);
        const bool igual = numero ? Numeros::Leer_Numero(c->text()) == v
                                  : c->text() == guardado || (guardado.isEmpty() && Numeros::Leer_Numero(c->text()) == 0);
        if (!igual)
            return {QStringLiteral("%1 shows %2, stored %3").arg(c->objectName(), c->text(), guardado)};
        vistas << c->objectName();
    }
    return vistas;
}

// The values of a row of a list, as it shows them.
QVariantList Valores(const GridEX *g, int fila)
{
    QVariantList v;
    for (int c = 1; c <= g->columnas(); ++c)
        v << g->valor(fila, c);
    return v;
}

} // namespace

void TstOtraCopia::filaBorrada_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos"); // from the line's list to the item's dialog
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("caja");      // typed into before the store
    QTest::addColumn<QString>("lista");     // the screen shown again on leaving, and its list
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<int>("borrar");        // the other copy deletes: 0 the expense line, 1 the income,
                                            // 2 the partner, 3 the contract at date, 4 the later
                                            // contract, 5 the line-80 contract
    const QString siguiente = QStringLiteral("Boton(0)");
    const QString modificar = QStringLiteral("Boton(1)");
    const QString item = QStringLiteral("Boton(4)");
    QTest::newRow("linea de gasto")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente, siguiente, QStringLiteral("Boton(3)"), item}
        << QStringLiteral("FrmPNILI53") << QStringLiteral("QXZJ_CONCEPTO") << QStringLiteral("FrmPNILI51")
        << QStringLiteral("GridGA") << QStringLiteral("DBQXILGC") << 0;
    QTest::newRow("ingreso")
        << 4 << QStringList{modificar, siguiente, siguiente, siguiente, siguiente, siguiente, item}
        << QStringLiteral("FrmPNILI61") << QStringLiteral("QXZJ_ENTIDAD") << QStringLiteral("FrmPNILI6")
        << QStringLiteral("GridIN") << QStringLiteral("DBQXILIN") << 1;
    QTest::newRow("socio") << 2 << QStringList{siguiente, item} << QStringLiteral("FrmPNES21")
                           << QStringLiteral("QXZJ_NOMBRE") << QStringLiteral("FrmPNES2") << QStringLiteral("GridSO")
                           << QStringLiteral("DBQXESSO") << 2;
    QTest::newRow("contrato a la fecha")
        << 3 << QStringList{modificar, siguiente, item, siguiente, siguiente} << QStringLiteral("FrmPN23")
        << QStringLiteral("QXZJ_NOMPRO") << QStringLiteral("FrmPN2") << QStringLiteral("GridCO")
        << QStringLiteral("DBQXILDC") << 3;
    QTest::newRow("contrato posterior")
        << 3 << QStringList{modificar, siguiente, siguiente, item, siguiente} << QStringLiteral("FrmPN32")
        << QStringLiteral("QXZJ_NOMPRO") << QStringLiteral("FrmPN2") << QStringLiteral("GridCO")
        << QStringLiteral("DBQXILCP") << 4;
    QTest::newRow("contrato de la linea 80")
        << 1 << QStringList{modificar, siguiente} << QStringLiteral("FrmPN803") << QStringLiteral("QXZJ_PUESTO")
        << QStringLiteral("FrmProy") << QStringLiteral("GridPro") << QStringLiteral("DBQX80DC") << 5;
}

void TstOtraCopia::filaBorrada()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, dialogo);
    QFETCH(QString, caja);
    QFETCH(QString, lista);
    QFETCH(QString, grid);
    QFETCH(QString, tabla);
    QFETCH(int, borrar);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    Hasta(z, linea, pasos);
    QVERIFY(z.pantalla(dialogo));
    z.u.escribir(caja, QStringLiteral("cambiado"));
    const QString base = z.base();
    const QString nif = EntidadPrueba::NIF, discrimi = EntidadPrueba::DISCRIMI;
    qxtest::Grabar_Lo_Borrado(
        e,
        [&] {
            return Borrar_Fila(base, borrar);
        },
        [&] {
            e.msg().responder({3, 3, 3, 3, 3, 3});
            z.u.click(QStringLiteral("Boton(0)"));
        });
    QCOMPARE(e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)), 0);
    QVERIFY(z.pantalla(dialogo));
    QCOMPARE(z.u.texto(caja), QStringLiteral("CAMBIADO"));

    // A way back that stores nothing: Salir, what was typed given up, shows the list read anew.
    e.msg().responder({3});
    z.u.click(QStringLiteral("Boton(1)"));
    QWidget *w = z.pantalla(lista);
    QVERIFY(w);
    QCOMPARE(w->findChild<GridEX *>(grid)->filas(), 0);
    QCOMPARE(e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)), 0);
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::listaTrasResponsable_data()
{
    QTest::addColumn<bool>("solicitud"); // the other copy deletes the application with its contracts
    QTest::newRow("solicitud borrada") << true;
    QTest::newRow("contrato borrado") << false;
}

// The stability line chosen, and while its responsible person's dialog is open another copy
// deletes the application's contract, or the application with it: once the dialog closes, the
// screen shows what is stored, never the contract read before.
void TstOtraCopia::listaTrasResponsable()
{
    QFETCH(bool, solicitud);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    const QString borrar = solicitud ? QStringLiteral("DELETE FROM DBQX80DC; DELETE FROM DBQX80PR;")
                                     : QStringLiteral("DELETE FROM DBQX80DC;");
    qxtest::EnDialogo([&](QWidget *d) {
        qxtest::Usuario u(d);
        if (!solicitud) {
            QVERIFY(qxtest::En_Otra_Copia([&] { return e.sql(QStringLiteral("BASZJ"), borrar); }));
            u.click(QStringLiteral("Boton(0)"));
            return;
        }
        u.escribir(QStringLiteral("QXZJ_RESP"), QStringLiteral("miren"));
        qxtest::Grabar_Lo_Borrado(
            e, [&] { return e.sql(QStringLiteral("BASZJ"), borrar); },
            [&] { u.click(QStringLiteral("Boton(0)")); });
        u.click(QStringLiteral("Boton(1)"));
    });
    z.linea(1);
    QWidget *lista = z.pantalla(QStringLiteral("FrmProy"));
    QVERIFY(lista);
    auto *grid = lista->findChild<GridEX *>(QStringLiteral("GridPro"));
    QVERIFY(grid);
    // Without an application there is no list; with it, the list holds no contract.
    QCOMPARE(grid->isVisible(), !solicitud);
    QCOMPARE(grid->filas(), 0);
    QCOMPARE(z.cuenta("DBQX80PR"), solicitud ? 0 : 1);
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::totalesDeLasFilas_data()
{
    QTest::addColumn<int>("caso");
    const QList<Caso> c = casos();
    for (int i = 0; i < c.size(); ++i)
        QTest::newRow(c.at(i).nombre) << i;
}

// Each screen that stores a value its record's rows decide, open while another copy adds a row
// under the record (with the totals it stores with it), then stored as a person stores it: what is
// stored is what the stored rows give, the screen shows it, and reopened and stored again
// unchanged nothing changes.
void TstOtraCopia::totalesDeLasFilas()
{
    QFETCH(int, caso);
    const Caso c = casos().at(caso);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    std::optional<Zj> z;
    z.emplace(e);
    zjtest::Guardar_Todo(*z);
    if (!c.preparar.isEmpty()) {
        QVERIFY(e.sql(QStringLiteral("BASZJ"), c.preparar));
        Guardar_Otra_Vez(*z);
    }
    const QString guardados = QString::fromLatin1(kGuardados[int(c.familia)]);
    const QString deLasFilas = QString::fromLatin1(kDeLasFilas[int(c.familia)]);
    abrir(*z, c);
    QVERIFY(otraCopia(c.otra, z->base()));
    const QString antes = e.valor(QStringLiteral("BASZJ"), deLasFilas);
    grabar(*z, c);
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), guardados), e.valor(QStringLiteral("BASZJ"), deLasFilas));
    // The user's own change is among the rows (a row deleted), or the rows are the other copy's.
    QVERIFY(c.repetible ? e.valor(QStringLiteral("BASZJ"), deLasFilas) == antes
                        : e.valor(QStringLiteral("BASZJ"), deLasFilas) != antes);
    for (const QString &b : c.despues)
        z->u.click(b);
    if (!c.caja.isEmpty()) {
        const double valor = e.valor(QStringLiteral("BASZJ"), c.valor).toDouble();
        QCOMPARE(z->u.texto(c.caja), c.importe ? zj04::Cajas::Texto_Importe(valor, true) : QString::number(qint64(valor)));
    }
    QCOMPARE(e.errores().count(), 0);
    if (!c.repetible)
        return;
    const QStringList foto = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    z.reset();
    z.emplace(e);
    abrir(*z, c);
    grabar(*z, c);
    QCOMPARE(qxtest::Cambios(foto, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

// Screen 6/6 shows two income lines, 1.600,00; another copy adds a third of 200. The final
// validation stores the incomes the three lines give with the net total they leave, validated,
// and the draft prints that one income figure.
void TstOtraCopia::ingresoDeOtraCopiaEnLaValidacion()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    std::optional<Zj> z;
    z.emplace(e);
    zjtest::Guardar_Insercion_Valida(*z, {{1, 1000}, {2, 600}});
    z->abrir(4, false, QStringLiteral("FrmPN1"));
    for (int i = 0; i < 5; ++i)
        z->u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z->pantalla(QStringLiteral("FrmPNILI6")));
    QCOMPARE(z->u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("1.600,00"));
    QVERIFY(qxtest::En_Otra_Copia([&] {
        ClsIL il;
        const QString base = z->base();
        return il.En_Transaccion(base, [&](ClsIL &t) {
            auto i = t.Inicializa_Ingreso(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, base, QStringLiteral("IL"), 1);
            T_clsIL p = zjtest::ProyectoIL(1, QStringLiteral("I"), QString());
            i->QXZJ_ENTIDAD = QStringLiteral("AYUNTAMIENTO");
            i->QXZJ_IMPORTE = 200;
            return t.Graba_Ingreso(base, zj::NUEVO, *i) && t.Actualiza_Totales_Proyecto(base, p);
        });
    }));
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT QXZJ_INGENT FROM DBQXILPR")), QStringLiteral("1800"));
    z->u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(z->pantalla(QStringLiteral("FrmProy")));
    const char *totales = "SELECT QXZJ_INGENT || ' ' || QXZJ_TOTAL || ' ' || QXZJ_VALIDADO FROM DBQXILPR";
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), totales), QStringLiteral("1800.0 48200.0 1"));
    // The draft of the project just stored, selected in the list.
    z->u.click(QStringLiteral("Boton(3)"));
    const report::PrintJobRecorder &r = e.impresiones();
    QCOMPARE(r.jobs.size(), 8);
    QString texto;
    for (int i = 4; i < 8; ++i)
        if (!r.jobs.at(i).outputFile.isEmpty())
            texto += qxtest::pdfText(r.jobs.at(i).outputFile);
    QVERIFY2(texto.contains(QStringLiteral("1.800,00")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral("48.200,00")), qPrintable(texto));
    QVERIFY2(!texto.contains(QStringLiteral("1.600,00")), qPrintable(texto));
    QCOMPARE(e.errores().count(), 0);

    // Reopened and validated again unchanged: nothing changes.
    const QStringList foto = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    z.reset();
    z.emplace(e);
    z->abrir(4, false, QStringLiteral("FrmPN1"));
    for (int i = 0; i < 5; ++i)
        z->u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z->u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("1.800,00"));
    z->u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z->pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(qxtest::Cambios(foto, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
}

// Another copy deletes the income line being edited: its store is told (common texts 40 and 41)
// and stores nothing; back on 6/6 the incomes shown, and those the final validation stores, are
// what the lines left give.
void TstOtraCopia::ingresoBorradoAntesDeLaValidacion()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Insercion_Valida(z, {{1, 100}});
    z.abrir(4, false, QStringLiteral("FrmPN1"));
    for (int i = 0; i < 5; ++i)
        z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("100,00"));
    z.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI61")));
    z.u.escribir(QStringLiteral("QXZJ_IMPORTE"), QStringLiteral("150"));
    const QString base = z.base();
    qxtest::Grabar_Lo_Borrado(
        e,
        [&] {
            return ClsIL().En_Transaccion(base, [&](ClsIL &t) {
                T_clsIL p = zjtest::ProyectoIL(1, QStringLiteral("I"), QString());
                return Borrar_Fila(base, 1, t) && t.Actualiza_Totales_Proyecto(base, p);
            });
        },
        [&] { z.u.click(QStringLiteral("Boton(0)")); });
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI61")));
    // Salir, what was typed given up: 6/6 shows what is stored.
    e.msg().responder({3});
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("0,00"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_TOTAL")), QStringLiteral("50.000,00"));
    e.msg().limpiar();
    z.u.click(QStringLiteral("Boton(0)"));
    QCOMPARE(e.msg().cuenta(), 0);
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), "SELECT QXZJ_INGENT || ' ' || QXZJ_TOTAL || ' ' || QXZJ_VALIDADO"
                                             " FROM DBQXILPR"),
             QStringLiteral("0.0 50000.0 1"));
    QCOMPARE(z.cuenta("DBQXILIN"), 0);
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::numeroTomadoPorOtraCopia_data()
{
    QTest::addColumn<QStringList>("pasos"); // from screen 1/6 of the new project to the screen that stores
    QTest::addColumn<QStringList>("cajas"); // typed there: box, value, box, value ...
    QTest::addColumn<QString>("queda");     // the screen shown once stored; empty: the project list
    QTest::addColumn<QString>("fila");      // the row stored, as "project/number"; empty: none
    QTest::addColumn<QString>("grid");      // its list on the screen shown, and the list's number column
    QTest::addColumn<int>("columna");
    const QString s = QStringLiteral("Boton(0)");
    QTest::newRow("participants cell") << QStringList{s, s, s, QStringLiteral("Boton(4)")} << QStringList{}
                                       << QStringLiteral("FrmPNILI4") << QString() << QString() << 0;
    QTest::newRow("expense line") << QStringList{s, s, s, s, QStringLiteral("Boton(5)"), QStringLiteral("Boton(5)")}
                                  << QStringList{"QXZJ_CONCEPTO", "ALQUILER", "QXZJ_IMPORTE", "100", "QXZJ_IMPIMP", "100"}
                                  << QStringLiteral("FrmPNILI51")
                                  << QStringLiteral("SELECT QXZJ_IDPRO || '/' || QXZJ_IDGASTO FROM DBQXILGC"
                                                    " WHERE QXZJ_CONCEPTO = 'ALQUILER'")
                                  << QStringLiteral("GridGA") << 4;
    QTest::newRow("income line") << QStringList{s, s, s, s, s, QStringLiteral("Boton(5)")}
                                 << QStringList{"QXZJ_ENTIDAD", "DIPUTACION", "QXZJ_IMPORTE", "1000"}
                                 << QStringLiteral("FrmPNILI6")
                                 << QStringLiteral("SELECT QXZJ_IDPRO || '/' || QXZJ_IDING FROM DBQXILIN"
                                                   " WHERE QXZJ_ENTIDAD = 'DIPUTACION'")
                                 << QStringLiteral("GridIN") << 3;
    QTest::newRow("final validation") << QStringList{s, s, s, s, s} << QStringList{} << QString() << QString()
                                      << QString() << 0;
}

// A new insertion project, given number 1 at Nuevo, while another copy of the program stores its
// own project 1 with participants, an expense line and an income line. Until it is stored its
// screens show none of those rows as its own; its first store (its first row, or the final
// validation, every question answered yes) puts it under 2, the next free number: every screen
// then heads it with 2, the list stands on it, the other project keeps its rows, and opened again
// and validated again it stays as it was stored. Its first row is its line 1, whatever the other
// copy numbered under 1, and its list stands on that line.
void TstOtraCopia::numeroTomadoPorOtraCopia()
{
    QFETCH(QStringList, pasos);
    QFETCH(QStringList, cajas);
    QFETCH(QString, queda);
    QFETCH(QString, fila);
    QFETCH(QString, grid);
    QFETCH(int, columna);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.abrir(4, true, QStringLiteral("FrmPN1"));
    z.u.escribir(QStringLiteral("QXZJ_DENCOR"), QStringLiteral("MIO"));
    QVERIFY(Proyecto_De_Otra_Copia(z.base(), QStringLiteral("I")));
    const QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    const QString s = QStringLiteral("Boton(0)"), anterior = QStringLiteral("Boton(2)");
    // The participants, the expense lines of type 3 and the income lines: none.
    for (int i = 0; i < 3; ++i)
        z.u.click(s);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    QCOMPARE(z.u.texto(QStringLiteral("TOTALP6(0)")), QStringLiteral("0"));
    QCOMPARE(z.u.texto(QStringLiteral("TOTALP6(1)")), QStringLiteral("0"));
    z.u.click(s);
    z.u.click(QStringLiteral("Boton(5)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI51")));
    QCOMPARE(z.u.w<GridEX>(QStringLiteral("GridGA"))->filas(), 0);
    QCOMPARE(z.u.texto(QStringLiteral("TOTALTOTAL")), QStringLiteral("0,00"));
    z.u.click(anterior);
    z.u.click(s);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
    QCOMPARE(z.u.w<GridEX>(QStringLiteral("GridIN"))->filas(), 0);
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_INGENT")), QStringLiteral("0,00"));
    for (int i = 0; i < 5; ++i)
        z.u.click(anterior);
    QVERIFY(z.pantalla(QStringLiteral("FrmPN1")));

    for (const QString &b : pasos)
        z.u.click(b);
    for (int i = 0; i + 1 < cajas.size(); i += 2)
        z.u.escribir(cajas[i], cajas[i + 1]);
    e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    z.u.click(s);
    e.msg().limpiar();
    QCOMPARE(e.valor("BASZJ", "SELECT group_concat(QXZJ_IDPRO || ':' || QXZJ_DENCOR, ' | ')"
                              " FROM (SELECT * FROM DBQXILPR ORDER BY QXZJ_IDPRO)"),
             QStringLiteral("1:DEL OTRO | 2:MIO"));
    QCOMPARE(e.cuenta("BASZJ", "SELECT count(*) FROM DBQXILCO WHERE QXZJ_IDPRO = 2"), 8);
    Sin_Tocar_Lo_Del_Otro(z, delOtro);
    if (!fila.isEmpty()) {
        QCOMPARE(e.valor("BASZJ", fila), QStringLiteral("2/1"));
        GridEX *lineas = z.u.w<GridEX>(grid);
        QCOMPARE(lineas->filas(), 1);
        QCOMPARE(lineas->valor(lineas->filaActual(), columna).toInt(), 1);
    }
    const QStringList pantallas{QStringLiteral("FrmPN1"),     QStringLiteral("FrmPNILI2"), QStringLiteral("FrmPNILI3"),
                                QStringLiteral("FrmPNILI4"),  QStringLiteral("FrmPNILI5"), QStringLiteral("FrmPNILI51"),
                                QStringLiteral("FrmPNILI6")};
    if (!queda.isEmpty()) {
        // Back through the screens to 1/6, already built and hidden, each headed with 2; then left.
        QWidget *w = z.pantalla(queda);
        QVERIFY(w);
        for (int i = 0; w && i < 8; ++i) {
            QCOMPARE(Encabezado(w), QStringLiteral("2 - MIO"));
            if (w->objectName() == u"FrmPN1")
                break;
            z.u.click(anterior);
            w = Mostrada(z, pantallas);
        }
        QVERIFY(w && w->objectName() == u"FrmPN1");
        e.msg().responder(3);
        z.u.click(QStringLiteral("Boton(1)"));
    }
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
    GridEX *lista = z.u.w<GridEX>(QStringLiteral("GridPro"));
    QCOMPARE(lista->filas(), 2);
    QCOMPARE(lista->valor(lista->filaActual(), 7).toInt(), 2);
    // Opened again from its row: 2 on every screen; validated again as before, nothing changes.
    const QStringList guardados = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    z.u.celda(QStringLiteral("GridPro"), lista->filaActual(), 1);
    z.u.click(QStringLiteral("Boton(1)"));
    for (int i = 0; i < 6; ++i) {
        QWidget *w = Mostrada(z, pantallas);
        QVERIFY(w);
        QCOMPARE(Encabezado(w), QStringLiteral("2 - MIO"));
        if (i < 5)
            z.u.click(s);
    }
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
    e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    z.u.click(s);
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(qxtest::Cambios(guardados, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

// A new contracting project, given number 1 at Nuevo, while another copy of the program stores its
// own project 1 with a validated contract. Its Grabar judges its own contracts, of which it has
// none: the question 195 comes, and a yes stores it unvalidated under 2. The contract list then
// heads it with 2 and lists nothing, and its first contract is its contract 1; the other project
// keeps its contract; opened again and stored again it stays as it was stored.
void TstOtraCopia::contratacionNumeradaDeNuevo()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    z.abrir(3, true, QStringLiteral("FrmPNC1"));
    const QList<std::pair<const char *, const char *>> cajas{
        {"QXZJ_DENCOR", "MIO"},      {"QXZJ_DNIRESP", "12345678"}, {"QXZJ_LETRARESP", "Z"},
        {"QXZJ_RESP", "ANE"},        {"QXZJ_DOMRES", "KALEA 1"},   {"QXZJ_CPRES", "48020"},
        {"QXZJ_MUNRES", "48020"}};
    for (const auto &[caja, valor] : cajas)
        z.u.escribir(QLatin1String(caja), QLatin1String(valor));
    z.u.enfocar(QStringLiteral("QXZJ_DENCOR"));
    QVERIFY(Proyecto_De_Otra_Copia(z.base(), QStringLiteral("C")));
    const QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    e.msg().limpiar();
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(195)});
    QCOMPARE(e.valor("BASZJ", "SELECT group_concat(QXZJ_IDPRO || ':' || QXZJ_DENCOR || ':' || QXZJ_VALIDADO, ' | ')"
                              " FROM (SELECT * FROM DBQXILPR ORDER BY QXZJ_IDPRO)"),
             QStringLiteral("1:DEL OTRO:0 | 2:MIO:0"));
    Sin_Tocar_Lo_Del_Otro(z, delOtro);
    z.u.click(QStringLiteral("Boton(0)"));
    QWidget *contratos = z.pantalla(QStringLiteral("FrmPN2"));
    QVERIFY(contratos);
    QCOMPARE(Encabezado(contratos), QStringLiteral("2 - MIO"));
    GridEX *lista = contratos->findChild<GridEX *>(QStringLiteral("GridCO"));
    QCOMPARE(lista->filas(), 0);
    // Its first contract, stored unvalidated through its three steps, is its contract 1.
    z.u.click(QStringLiteral("Boton(5)"));
    for (const char *paso : {"FrmPN21", "FrmPN22", "FrmPN23"}) {
        QVERIFY(z.pantalla(QLatin1String(paso)));
        e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        z.u.click(QStringLiteral("Boton(0)"));
    }
    e.msg().limpiar();
    contratos = z.pantalla(QStringLiteral("FrmPN2"));
    QVERIFY(contratos);
    QCOMPARE(e.valor("BASZJ", "SELECT group_concat(QXZJ_IDPRO || '/' || QXZJ_IDCON, ' | ')"
                              " FROM (SELECT * FROM DBQXILDC ORDER BY QXZJ_IDPRO)"),
             QStringLiteral("1/1 | 2/1"));
    lista = contratos->findChild<GridEX *>(QStringLiteral("GridCO"));
    QCOMPARE(lista->filas(), 1);
    QCOMPARE(lista->valor(lista->filaActual(), 7).toInt(), 1);
    z.u.click(QStringLiteral("Boton(2)"));
    QWidget *proyecto = z.pantalla(QStringLiteral("FrmPNC1"));
    QVERIFY(proyecto);
    QCOMPARE(Encabezado(proyecto), QStringLiteral("2 - MIO"));
    const QStringList guardados = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    e.msg().responder(3);
    z.u.click(QStringLiteral("Boton(2)"));
    QCOMPARE(qxtest::Cambios(guardados, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::registroBorradoYOtroConSuNumero_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos"); // from the line's list to the screen shown
    QTest::addColumn<bool>("sinLeer");      // the last of them made while another program holds the file
    QTest::addColumn<QStringList>("cajas"); // typed there: box, value, box, value ...
    QTest::addColumn<QStringList>("hace");  // then: a store, a delete, a step that reads the rows again
    QTest::addColumn<int>("registro");      // Registro: what the other copy replaces meanwhile
    QTest::addColumn<int>("vuelta");        // Vuelta: where the user is then
    QTest::addColumn<int>("aviso");         // the common text that tells what was not done
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QString item = QStringLiteral("Boton(4)"), nuevo = QStringLiteral("Boton(5)");
    const QString anterior = QStringLiteral("Boton(2)"), salir = QStringLiteral("Boton(1)");
    const QString borrar = QStringLiteral("Boton(3)"), borrarRegistro = QStringLiteral("Boton(2)");
    const QString grabar1 = QStringLiteral("Boton(2)"); // screen 1/6's and 1/3's Grabar
    const QString celda = QStringLiteral("Boton(4)");   // 4/6: women under 25
    const QStringList p4{modificar, s, s, s}; // insertion step 4/6, 5/6, 6/6, and 5/6's expense lines of type 1
    const QStringList p5 = p4 + QStringList{s}, p6 = p5 + QStringList{s}, gastos = p5 + QStringList{borrar};
    const int insercion = int(Registro::Insercion), contratacion = int(Registro::Contratacion);
    const int empresa = int(Registro::Empresa), linea80 = int(Registro::Linea80);
    const int queda = int(Vuelta::Pantalla), lista = int(Vuelta::Lista), selector = int(Vuelta::Selector);
    // The record or one of its rows stored.
    QTest::newRow("income line added on 6/6")
        << 4 << p6 + QStringList{nuevo} << false << QStringList{"QXZJ_ENTIDAD", "MIA", "QXZJ_IMPORTE", "150"}
        << QStringList{s} << insercion << queda << 41;
    QTest::newRow("income line changed") << 4 << p6 + QStringList{item} << false
                                         << QStringList{"QXZJ_IMPORTE", "150"} << QStringList{s} << insercion
                                         << queda << 41;
    QTest::newRow("expense line added")
        << 4 << gastos + QStringList{nuevo} << false
        << QStringList{"QXZJ_CONCEPTO", "MIO", "QXZJ_IMPORTE", "70", "QXZJ_IMPIMP", "70"} << QStringList{s}
        << insercion << queda << 41;
    QTest::newRow("expense line changed") << 4 << gastos + QStringList{item} << false
                                          << QStringList{"QXZJ_CONCEPTO", "MIO"} << QStringList{s} << insercion
                                          << queda << 41;
    QTest::newRow("insertion project stored on 1/6") << 4 << QStringList{modificar} << false
                                                     << QStringList{"QXZJ_DENCOR", "MIO"} << QStringList{grabar1}
                                                     << insercion << queda << 41;
    QTest::newRow("final validation on 6/6") << 4 << p6 << false << QStringList{} << QStringList{s} << insercion
                                             << queda << 41;
    QTest::newRow("contract at date changed") << 3 << QStringList{modificar, s, item, s, s} << false
                                              << QStringList{"QXZJ_NOMPRO", "MIO"} << QStringList{s} << contratacion
                                              << queda << 41;
    QTest::newRow("later contract changed") << 3 << QStringList{modificar, s, s, item, s} << false
                                            << QStringList{"QXZJ_NOMPRO", "MIO"} << QStringList{s} << contratacion
                                            << queda << 41;
    QTest::newRow("contracting project stored on 1/3") << 3 << QStringList{modificar} << false
                                                       << QStringList{"QXZJ_DENCOR", "MIO"} << QStringList{grabar1}
                                                       << contratacion << queda << 41;
    QTest::newRow("line-80 contract changed") << 1 << QStringList{modificar, s} << false
                                              << QStringList{"QXZJ_PUESTO", "MIO"} << QStringList{s} << linea80
                                              << queda << 41;
    QTest::newRow("partner changed") << 2 << QStringList{s, item} << false << QStringList{"QXZJ_NOMBRE", "MIO"}
                                     << QStringList{s} << empresa << queda << 41;
    QTest::newRow("company stored on 3/3") << 2 << QStringList{s, s} << false << QStringList{} << QStringList{s}
                                           << empresa << queda << 41;
    // A store refused, then the screens left where the record's rows are read again: told once.
    QTest::newRow("expense line changed, then left")
        << 4 << gastos + QStringList{item} << false << QStringList{"QXZJ_CONCEPTO", "MIO"} << QStringList{s, salir}
        << insercion << lista << 41;
    QTest::newRow("income line changed, then left")
        << 4 << p6 + QStringList{item} << false << QStringList{"QXZJ_IMPORTE", "150"} << QStringList{s, salir}
        << insercion << lista << 41;
    QTest::newRow("insertion project stored on 1/6, then on to 4/6")
        << 4 << QStringList{modificar} << false << QStringList{"QXZJ_DENCOR", "MIO"}
        << QStringList{grabar1, s, s, s} << insercion << lista << 41;
    QTest::newRow("final validation on 6/6, then back to 5/6") << 4 << p6 << false << QStringList{}
                                                               << QStringList{s, anterior} << insercion << lista << 41;
    QTest::newRow("contract at date changed, then left")
        << 3 << QStringList{modificar, s, item, s, s} << false << QStringList{"QXZJ_NOMPRO", "MIO"}
        << QStringList{s, salir} << contratacion << lista << 41;
    QTest::newRow("partner changed, then left") << 2 << QStringList{s, item} << false
                                                << QStringList{"QXZJ_NOMBRE", "MIO"} << QStringList{s, salir}
                                                << empresa << selector << 41;
    QTest::newRow("company stored on 3/3, then back to its partners")
        << 2 << QStringList{s, s} << false << QStringList{} << QStringList{s, anterior} << empresa << selector << 41;
    QTest::newRow("line-80 contract changed, then left")
        << 1 << QStringList{modificar, s} << false << QStringList{"QXZJ_PUESTO", "MIO"} << QStringList{s, salir}
        << linea80 << selector << 41;
    // The record deleted from the records' list, or a row from a list of the record's rows.
    QTest::newRow("insertion project deleted from its list") << 4 << QStringList{} << false << QStringList{}
                                                              << QStringList{borrarRegistro} << insercion << lista << 42;
    QTest::newRow("contracting project deleted from its list") << 3 << QStringList{} << false << QStringList{}
                                                                << QStringList{borrarRegistro} << contratacion
                                                                << lista << 42;
    QTest::newRow("expense line deleted") << 4 << gastos << false << QStringList{} << QStringList{borrar} << insercion
                                          << lista << 42;
    QTest::newRow("income line deleted") << 4 << p6 << false << QStringList{} << QStringList{borrar} << insercion
                                         << lista << 42;
    QTest::newRow("contract at date deleted") << 3 << QStringList{modificar, s} << false << QStringList{}
                                              << QStringList{borrar} << contratacion << lista << 42;
    QTest::newRow("later contract deleted") << 3 << QStringList{modificar, s, s} << false << QStringList{}
                                            << QStringList{borrar} << contratacion << lista << 42;
    QTest::newRow("partner deleted") << 2 << QStringList{s} << false << QStringList{} << QStringList{borrar}
                                     << empresa << selector << 42;
    QTest::newRow("line-80 contract deleted") << 1 << QStringList{} << false << QStringList{}
                                              << QStringList{borrarRegistro} << linea80 << selector << 42;
    // The record's draft printed from the records' list.
    const QString imprimir = QStringLiteral("Boton(3)");
    QTest::newRow("insertion project's draft printed") << 4 << QStringList{} << false << QStringList{}
                                                        << QStringList{imprimir} << insercion << lista << 44;
    QTest::newRow("contracting project's draft printed") << 3 << QStringList{} << false << QStringList{}
                                                          << QStringList{imprimir} << contratacion << lista << 44;
    QTest::newRow("line-80 application's draft printed") << 1 << QStringList{} << false << QStringList{}
                                                          << QStringList{imprimir} << linea80 << selector << 44;
    // The record opened from the records' list.
    QTest::newRow("insertion project opened from its list") << 4 << QStringList{} << false << QStringList{}
                                                             << QStringList{modificar} << insercion << lista << 43;
    QTest::newRow("contracting project opened from its list") << 3 << QStringList{} << false << QStringList{}
                                                               << QStringList{modificar} << contratacion << lista
                                                               << 43;
    // A row of a list of the record's rows opened: the list is read again with the record's check,
    // and the record gone is told as its rows read again are.
    QTest::newRow("expense line opened") << 4 << gastos << false << QStringList{} << QStringList{item} << insercion
                                         << lista << 45;
    QTest::newRow("income line opened") << 4 << p6 << false << QStringList{} << QStringList{item} << insercion
                                        << lista << 45;
    QTest::newRow("participants' cell opened") << 4 << p4 << false << QStringList{} << QStringList{celda}
                                               << insercion << lista << 45;
    QTest::newRow("contract at date opened") << 3 << QStringList{modificar, s} << false << QStringList{}
                                             << QStringList{item} << contratacion << lista << 45;
    QTest::newRow("later contract opened") << 3 << QStringList{modificar, s, s} << false << QStringList{}
                                           << QStringList{item} << contratacion << lista << 45;
    QTest::newRow("partner opened") << 2 << QStringList{s} << false << QStringList{} << QStringList{item}
                                    << empresa << selector << 45;
    QTest::newRow("line-80 contract opened") << 1 << QStringList{} << false << QStringList{}
                                             << QStringList{modificar} << linea80 << selector << 45;
    // The record's rows read again: a step shown again, a list after its item's dialog.
    QTest::newRow("participants shown again") << 4 << p5 << false << QStringList{} << QStringList{anterior}
                                              << insercion << lista << 45;
    QTest::newRow("expense totals shown again") << 4 << p6 << false << QStringList{} << QStringList{anterior}
                                                << insercion << lista << 45;
    QTest::newRow("expense lines after a line's dialog") << 4 << gastos + QStringList{item} << false << QStringList{}
                                                         << QStringList{salir} << insercion << lista << 45;
    QTest::newRow("incomes after an income's dialog") << 4 << p6 + QStringList{item} << false << QStringList{}
                                                      << QStringList{salir} << insercion << lista << 45;
    QTest::newRow("contracts after a contract's wizard") << 3 << QStringList{modificar, s, item} << false
                                                         << QStringList{} << QStringList{salir} << contratacion
                                                         << lista << 45;
    QTest::newRow("partners after a partner's dialog") << 2 << QStringList{s, item} << false << QStringList{}
                                                       << QStringList{salir} << empresa << selector << 45;
    QTest::newRow("economic data shown") << 2 << QStringList{s} << false << QStringList{} << QStringList{s}
                                         << empresa << selector << 45;
    QTest::newRow("line-80 contracts after a contract") << 1 << QStringList{modificar} << false << QStringList{}
                                                        << QStringList{salir} << linea80 << selector << 45;
    // A list that could not be read, read again with a click once the file is free.
    QTest::newRow("expense lines read again") << 4 << gastos << true << QStringList{} << QStringList{"GridGA"}
                                              << insercion << lista << 45;
    QTest::newRow("incomes read again") << 4 << p6 << true << QStringList{} << QStringList{"GridIN"} << insercion
                                        << lista << 45;
    QTest::newRow("participants read again") << 4 << p4 << true << QStringList{} << QStringList{"Grid1M(0)"}
                                             << insercion << lista << 45;
    QTest::newRow("contracts read again") << 3 << QStringList{modificar, s} << true << QStringList{}
                                          << QStringList{"GridCO"} << contratacion << lista << 45;
    QTest::newRow("partners read again") << 2 << QStringList{s} << true << QStringList{} << QStringList{"GridSO"}
                                         << empresa << selector << 45;
    QTest::newRow("line-80 contracts read again") << 1 << QStringList{modificar, salir} << true << QStringList{}
                                                  << QStringList{"GridPro"} << linea80 << selector << 45;
}

// A screen open on a stored record (or on one of its rows) while another copy of the program
// deletes the record and stores one of its own under the same number, with rows of its own under
// the same numbers. Whatever the user does then (stores what was typed, deletes the record or a
// row listed, prints the record's draft, opens the record or a row listed, goes where the record's
// rows are read again, reads again a list that could not be read), the common notice that another
// copy deleted the record, saying what was not done (stored, deleted, opened, printed, shown), is
// shown once, nothing of the other copy's record and rows changes or is printed, and
// the other copy's rows are never shown as the record's own: a store refused keeps the screen as it
// showed it and what was typed; otherwise the screens go back to the project list, read anew (for
// the company and the line-80 application, the chooser alone).
void TstOtraCopia::registroBorradoYOtroConSuNumero()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(bool, sinLeer);
    QFETCH(QStringList, cajas);
    QFETCH(QStringList, hace);
    QFETCH(int, registro);
    QFETCH(int, vuelta);
    QFETCH(int, aviso);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    const QString base = z.base();
    if (sinLeer)
        Hasta_Sin_Leer(z, linea, pasos, hace.first());
    else
        Hasta(z, linea, pasos);
    for (int i = 0; i + 1 < cajas.size(); i += 2)
        z.u.escribir(cajas[i], cajas[i + 1]);
    const QStringList mostrado = Lo_Mostrado(z);
    QVERIFY(qxtest::En_Otra_Copia([&] { return Reemplazar(Registro(registro), e, base); }));
    const QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    const int antes = e.msg().cuenta();
    e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3});
    for (const QString &b : hace)
        z.u.click(b);
    qxtest::Borrado_Avisado(e, antes, QStringLiteral("C"), aviso);
    e.msg().limpiar();
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
    QCOMPARE(e.impresiones().jobs.size(), 0);
    QWidget *proyectos = z.pantalla(QStringLiteral("FrmProy"));
    QCOMPARE(proyectos != nullptr, Vuelta(vuelta) != Vuelta::Pantalla);
    if (proyectos) {
        auto *grid = proyectos->findChild<GridEX *>(QStringLiteral("GridPro"));
        QCOMPARE(grid->isVisible(), Vuelta(vuelta) == Vuelta::Lista);
        if (grid->isVisible()) {
            QCOMPARE(grid->filas(), 1);
            QCOMPARE(grid->valor(1, 1).toString(), QStringLiteral("DEL OTRO"));
        }
    } else {
        QCOMPARE(Lo_Mostrado(z), mostrado);
        for (int i = 0; i + 1 < cajas.size(); i += 2)
            QVERIFY2(z.u.texto(cajas[i]).startsWith(cajas[i + 1]), qPrintable(cajas[i]));
    }
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::filaDeLaLista_data()
{
    QTest::addColumn<int>("fila");          // Borrar_Fila's numbering of the lists' rows
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos"); // from the line's list to the list, the last step reading it
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QStringList>("dialogo"); // from the row opened to the screen that stores it
    QTest::addColumn<QString>("caja");        // a box of that screen
    QTest::addColumn<int>("familia");         // Familia: the record's stored totals
    QTest::addColumn<QStringList>("totales"); // the totals shown beside the list (Totales_Mostrados)
    QTest::addColumn<int>("cambio");          // Cambio: what another copy does to the row listed
    QTest::addColumn<QString>("hace");        // "borrar", "abrir", or "grabar" (the row opened, then changed)
    QTest::addColumn<bool>("sinLeer");        // the list first read while another program holds the file
    QTest::addColumn<int>("aviso");           // the common text told; 0 none
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    struct Lista {
        const char *nombre;
        int linea;
        QStringList pasos;
        const char *grid;
        const char *tabla;
        QStringList dialogo;
        const char *caja;
        Familia familia;
        QStringList totales;
    };
    const Lista listas[] = {
        {"expense line", 4, {modificar, s, s, s, s, QStringLiteral("Boton(3)")}, "GridGA", "DBQXILGC",
         {}, "QXZJ_CONCEPTO", Familia::Insercion, Totales_Gastos(1)},
        {"income line", 4, {modificar, s, s, s, s, s}, "GridIN", "DBQXILIN", {}, "QXZJ_ENTIDAD", Familia::Insercion,
         kTotalesIngresos},
        {"partner", 2, {s}, "GridSO", "DBQXESSO", {}, "QXZJ_NOMBRE", Familia::Empresa, kTotalesSocios},
        {"contract at date", 3, {modificar, s}, "GridCO", "DBQXILDC", {s, s}, "QXZJ_NOMPRO", Familia::Contratacion, {}},
        {"later contract", 3, {modificar, s, s}, "GridCO", "DBQXILCP", {s}, "QXZJ_NOMPRO", Familia::Contratacion, {}},
        {"line-80 contract", 1, {modificar, QStringLiteral("Boton(1)")}, "GridPro", "DBQX80DC", {s}, "QXZJ_PUESTO",
         Familia::Linea80, {}},
    };
    struct Caso {
        const char *nombre;
        Cambio cambio;
        const char *hace;
        bool sinLeer;
        int aviso;
    };
    const Caso casos[] = {
        {"re-created, deleted", Cambio::ReCreada, "borrar", false, 42},
        {"re-created, opened", Cambio::ReCreada, "abrir", false, 43},
        {"re-created while open, stored", Cambio::ReCreada, "grabar", false, 41},
        {"deleted, deleted", Cambio::Borrada, "borrar", false, 42},
        {"deleted, opened", Cambio::Borrada, "abrir", false, 43},
        {"untouched, deleted", Cambio::Nada, "borrar", false, 0},
        {"untouched, opened and stored", Cambio::Nada, "grabar", false, 0},
        {"after a lock wait, deleted", Cambio::Nada, "borrar", true, 0},
        {"after a lock wait, opened and stored", Cambio::Nada, "grabar", true, 0},
    };
    for (int f = 0; f < 6; ++f) {
        const Lista &l = listas[f];
        for (const Caso &c : casos)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(l.nombre), QLatin1String(c.nombre))))
                << f << l.linea << l.pasos << QString::fromLatin1(l.grid) << QString::fromLatin1(l.tabla) << l.dialogo
                << QString::fromLatin1(l.caja) << int(l.familia) << l.totales << int(c.cambio)
                << QString::fromLatin1(c.hace)
                << c.sinLeer << c.aviso;
    }
}

// A list of a record's rows, as the user sees it while another copy deletes its row, or deletes it
// and stores one of its own that takes its number. A delete or an open of the row from the list
// not read again deletes or opens nothing: the notice of what was not done is shown once, with no
// error box, and the list is read again (it shows what is stored); a row opened before and stored
// after the other copy stored its own in its place writes nothing, and its screen keeps what was
// typed. Whatever the other copy stored stays whole, with its record's totals. A row nobody touched
// is deleted with its record's totals as its rows give them, or opened and stored again unchanged
// with nothing changed, also once the list could not be read while another program held the file
// and was read again with a click.
void TstOtraCopia::filaDeLaLista()
{
    QFETCH(int, fila);
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, grid);
    QFETCH(QString, tabla);
    QFETCH(QStringList, dialogo);
    QFETCH(QString, caja);
    QFETCH(int, familia);
    QFETCH(QStringList, totales);
    QFETCH(int, cambio);
    QFETCH(QString, hace);
    QFETCH(bool, sinLeer);
    QFETCH(int, aviso);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    const QString base = z.base();
    if (sinLeer) {
        Hasta_Sin_Leer(z, linea, pasos, grid);
        // Read again with a click once the file is free.
        e.msg().limpiar();
        z.u.click(grid);
    } else {
        Hasta(z, linea, pasos);
    }
    QPointer<GridEX> lista = z.u.w<GridEX>(grid);
    QVERIFY(lista && lista->leida());
    QCOMPARE(lista->filas(), 1);
    const bool linea80 = grid == u"GridPro";
    const QString borrar = linea80 ? QStringLiteral("Boton(2)") : QStringLiteral("Boton(3)");
    const QString abrir = linea80 ? QStringLiteral("Boton(1)") : QStringLiteral("Boton(4)");
    const QString guardados = QString::fromLatin1(kGuardados[familia]);
    const QString deLasFilas = QString::fromLatin1(kDeLasFilas[familia]);
    z.u.celda(grid, 1, 1);
    if (hace == u"grabar") {
        z.u.click(abrir);
        for (const QString &b : dialogo)
            z.u.click(b);
        QVERIFY(z.u.w<QLineEdit>(caja) && z.u.w<QLineEdit>(caja)->isVisible());
    }
    QVERIFY(Cambiar_Fila(base, fila, Cambio(cambio)));
    const QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    e.msg().limpiar();
    e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3});
    if (hace == u"borrar") {
        z.u.click(borrar);
    } else if (hace == u"abrir") {
        z.u.click(abrir);
    } else {
        if (aviso)
            z.u.escribir(caja, QStringLiteral("mio"));
        z.u.click(QStringLiteral("Boton(0)"));
    }
    if (aviso) {
        qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), aviso);
        // Nothing of what is stored changed: the other copy's row and its record's totals whole.
        QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
        QCOMPARE(e.valor(QStringLiteral("BASZJ"), guardados), e.valor(QStringLiteral("BASZJ"), deLasFilas));
        if (hace == u"grabar") {
            // The screen stays, with what was typed.
            QVERIFY(z.u.w<QLineEdit>(caja)->isVisible());
            QVERIFY(z.u.texto(caja).startsWith(QStringLiteral("MIO")));
        } else {
            // The list shows, read again: the row stored now, or none, and the totals beside it
            // as the stored rows give them.
            QVERIFY(lista && lista->isVisible());
            Totales_Mostrados(z, totales);
            QCOMPARE(lista->filas(), e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)));
            if (lista->filas() == 1)
                QCOMPARE(lista->identidad(1).value,
                         e.valor(QStringLiteral("BASZJ"),
                                 QStringLiteral("SELECT qx_identidad('main', '%1', rowid) FROM %1").arg(tabla))
                             .toLongLong());
        }
        QCOMPARE(e.errores().count(), 0);
        return;
    }
    e.msg().limpiar();
    QCOMPARE(e.errores().count(), 0);
    if (hace == u"borrar") {
        QCOMPARE(e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)), 0);
        QCOMPARE(e.valor(QStringLiteral("BASZJ"), guardados), e.valor(QStringLiteral("BASZJ"), deLasFilas));
        QVERIFY(lista && lista->isVisible());
        QCOMPARE(lista->filas(), 0);
        Totales_Mostrados(z, totales);
        return;
    }
    // Opened and stored unchanged: nothing changes; reopened from the list and stored again, the same.
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
    lista = z.u.w<GridEX>(grid);
    QVERIFY(lista && lista->isVisible());
    QCOMPARE(lista->filas(), 1);
    z.u.celda(grid, 1, 1);
    z.u.click(abrir);
    for (const QString &b : dialogo)
        z.u.click(b);
    e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3});
    z.u.click(QStringLiteral("Boton(0)"));
    e.msg().limpiar();
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::rechazadoCadaVez_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos");    // from the line's list to the editor
    QTest::addColumn<int>("fila");             // the row another copy deletes and stores anew (Borrar_Fila's
                                               // numbering), or -1:
    QTest::addColumn<int>("registro");         // the record it replaces by its own (Registro)
    QTest::addColumn<int>("familia");          // Familia: the record's stored totals
    QTest::addColumn<QString>("aceptar");      // the editor's store
    QTest::addColumn<QString>("caja");         // typed into before it
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QStringList>("totales");  // shown where leaving the editor goes (Totales_Mostrados)
    QTest::addColumn<QStringList>("reabrir");  // from there to the editor of the row listed now (Zj::pasos)
    QTest::addColumn<QString>("otraVez");      // typed into `caja` there before its store,
    QTest::addColumn<QString>("guardado");     // and what that store keeps: a query and its value
    QTest::addColumn<QString>("esperado");
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QString item = QStringLiteral("Boton(4)"), grabar1 = QStringLiteral("Boton(2)");
    const QStringList p6{modificar, s, s, s, s, s};
    const int ninguna = -1, insercion = int(Registro::Insercion), contratacion = int(Registro::Contratacion);
    const int empresa = int(Registro::Empresa);
    const int fInsercion = int(Familia::Insercion), fContratacion = int(Familia::Contratacion);
    const int fEmpresa = int(Familia::Empresa), fLinea80 = int(Familia::Linea80);
    // The row editors, the row deleted and stored anew by another copy under its number.
    QTest::newRow("expense line of type 1")
        << 4 << QStringList{modificar, s, s, s, s, QStringLiteral("Boton(3)"), item} << 0 << ninguna << fInsercion
        << s << "QXZJ_CONCEPTO" << "mio" << Totales_Gastos(1) << QStringList{"@GridGA", item} << "nuevo"
        << "SELECT QXZJ_CONCEPTO FROM DBQXILGC WHERE QXZJ_IDPRO = 1 AND QXZJ_IDGASTO = 1" << "NUEVO";
    QTest::newRow("expense line of type 3")
        << 4 << QStringList{modificar, s, s, s, s, QStringLiteral("Boton(5)"), item} << kGastoTipo3 << ninguna
        << fInsercion << s << "QXZJ_CONCEPTO" << "mio" << Totales_Gastos(3) << QStringList{"@GridGA", item}
        << "nuevo" << "SELECT QXZJ_CONCEPTO FROM DBQXILGC WHERE QXZJ_IDPRO = 1 AND QXZJ_IDGASTO = 2" << "NUEVO";
    QTest::newRow("income line") << 4 << p6 + QStringList{item} << 1 << ninguna << fInsercion << s << "QXZJ_ENTIDAD"
                                 << "mia" << kTotalesIngresos << QStringList{"@GridIN", item} << "nueva"
                                 << "SELECT QXZJ_ENTIDAD FROM DBQXILIN WHERE QXZJ_IDPRO = 1 AND QXZJ_IDING = 1"
                                 << "NUEVA";
    QTest::newRow("partner") << 2 << QStringList{s, item} << 2 << ninguna << fEmpresa << s << "QXZJ_NOMBRE" << "mio"
                             << kTotalesSocios << QStringList{"@GridSO", item} << "nuevo"
                             << "SELECT QXZJ_NOMBRE FROM DBQXESSO WHERE QXZJ_IDSO = 1" << "NUEVO";
    QTest::newRow("contract at date")
        << 3 << QStringList{modificar, s, item, s, s} << 3 << ninguna << fContratacion << s << "QXZJ_NOMPRO" << "mio"
        << QStringList{} << QStringList{"@GridCO", item, "=QXZJ_DNILTR:x", s, s} << "nuevo"
        << "SELECT QXZJ_NOMPRO FROM DBQXILDC WHERE QXZJ_IDPRO = 2 AND QXZJ_IDCON = 1" << "NUEVO";
    QTest::newRow("later contract")
        << 3 << QStringList{modificar, s, s, item, s} << 4 << ninguna << fContratacion << s << "QXZJ_NOMPRO" << "mio"
        << QStringList{} << QStringList{"@GridCO", item, s} << "nuevo"
        << "SELECT QXZJ_NOMPRO FROM DBQXILCP WHERE QXZJ_IDPRO = 2 AND QXZJ_IDCON = 1" << "NUEVO";
    QTest::newRow("line-80 contract")
        << 1 << QStringList{modificar, s} << 5 << ninguna << fLinea80 << s << "QXZJ_PUESTO" << "mio" << QStringList{}
        << QStringList{"@GridPro", modificar, "=QXZJ_DNILTR:p", s} << "nuevo"
        << "SELECT QXZJ_PUESTO FROM DBQX80DC WHERE QXZJ_IDCON = 1" << "NUEVO";
    // The record editors that stay after a refused store, the record replaced by another copy's.
    QTest::newRow("insertion project 1/6")
        << 4 << QStringList{modificar} << ninguna << insercion << fInsercion << grabar1 << "QXZJ_DENCOR" << "mio"
        << QStringList{} << QStringList{"@GridPro", modificar} << "nuevo"
        << "SELECT QXZJ_DENCOR FROM DBQXILPR WHERE QXZJ_IDPRO = 1" << "NUEVO";
    QTest::newRow("final validation 6/6")
        << 4 << p6 << ninguna << insercion << fInsercion << s << "QXZJ_INGPRO" << "25" << QStringList{}
        << QStringList{"@GridPro"} + p6 << "35" << "SELECT QXZJ_INGPRO FROM DBQXILPR WHERE QXZJ_IDPRO = 1" << "35";
    QTest::newRow("contracting project 1/3")
        << 3 << QStringList{modificar} << ninguna << contratacion << fContratacion << grabar1 << "QXZJ_DENCOR"
        << "mio" << QStringList{} << QStringList{"@GridPro", modificar} << "nuevo"
        << "SELECT QXZJ_DENCOR FROM DBQXILPR WHERE QXZJ_IDPRO = 2" << "NUEVO";
    QTest::newRow("company 3/3") << 2 << QStringList{s, s} << ninguna << empresa << fEmpresa << s
                                 << "QXZJ_IVCONSTITU" << "300" << QStringList{} << QStringList{"Barra(2)", s, s}
                                 << "400" << "SELECT QXZJ_IVCONSTITU FROM DBQXESPR" << "400";
}

// An editor kept open after another copy deleted its row and stored its own under the same number
// (or replaced the record the editor stores): every store is refused the same way, told each time,
// nothing stored, the other copy's rows and its record's totals whole, and the editor keeps what
// was typed. Left, the screen shows what is stored, with the totals its rows give; the row listed
// now, which nobody touched since, is opened, typed over and stored as typed.
void TstOtraCopia::rechazadoCadaVez()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(int, fila);
    QFETCH(int, registro);
    QFETCH(int, familia);
    QFETCH(QString, aceptar);
    QFETCH(QString, caja);
    QFETCH(QString, tecleado);
    QFETCH(QStringList, totales);
    QFETCH(QStringList, reabrir);
    QFETCH(QString, otraVez);
    QFETCH(QString, guardado);
    QFETCH(QString, esperado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    const QString base = z.base();
    if (fila == kGastoTipo3)
        QVERIFY(Gasto_De_Tipo_3(base));
    Hasta(z, linea, pasos);
    QVERIFY(z.u.w<QLineEdit>(caja) && z.u.w<QLineEdit>(caja)->isVisible());
    z.u.escribir(caja, tecleado);
    const QString escrito = z.u.texto(caja);
    QVERIFY(fila >= 0 ? Cambiar_Fila(base, fila, Cambio::ReCreada)
                      : qxtest::En_Otra_Copia([&] { return Reemplazar(Registro(registro), e, base); }));
    const QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    const QString guardados = QString::fromLatin1(kGuardados[familia]);
    const QString deLasFilas = QString::fromLatin1(kDeLasFilas[familia]);
    for (int vez = 1; vez <= 2; ++vez) {
        e.msg().limpiar();
        e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3});
        z.u.click(aceptar);
        qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), 41);
        QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
        QCOMPARE(e.valor(QStringLiteral("BASZJ"), guardados), e.valor(QStringLiteral("BASZJ"), deLasFilas));
        QVERIFY2(z.u.w<QLineEdit>(caja) && z.u.w<QLineEdit>(caja)->isVisible(), qPrintable(QString::number(vez)));
        QVERIFY2(z.u.texto(caja).startsWith(escrito), qPrintable(z.u.texto(caja)));
    }
    // Left, what was typed given up.
    e.msg().limpiar();
    e.msg().responder({3});
    z.u.click(QStringLiteral("Boton(1)"));
    Totales_Mostrados(z, totales);
    e.msg().limpiar();
    z.pasos(reabrir);
    QVERIFY(z.u.w<QLineEdit>(caja) && z.u.w<QLineEdit>(caja)->isVisible());
    z.u.escribir(caja, otraVez);
    e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3});
    z.u.click(aceptar);
    e.msg().limpiar();
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), guardado), esperado);
    QCOMPARE(e.errores().count(), 0);
}

// Step 4/6 shown while another program held the file, its participants unread; once it is free,
// another copy adds five men to the ten women and the user reads the participants again with a
// click: the share to insert beside them is worked out from the participants now read (2 of 15),
// not from the ones the project held when it was opened (2 of 10).
void TstOtraCopia::participantesLeidosConSuPorcentaje()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    QVERIFY(e.sql(QStringLiteral("BASZJ"), QString::fromLatin1(kDiezMujeres)));
    Guardar_Otra_Vez(z);
    const QString s = QStringLiteral("Boton(0)");
    Hasta_Sin_Leer(z, 4, {QStringLiteral("Boton(1)"), s, s, s}, QStringLiteral("Grid1M(0)"));
    QVERIFY(otraCopia(Otra::HombresDe5, z.base()));
    e.msg().limpiar();
    z.u.click(QStringLiteral("Grid1M(0)"));
    QVERIFY(z.u.w<GridEX>(QStringLiteral("Grid1M(0)"))->leida());
    QCOMPARE(z.u.texto(QStringLiteral("TOTALP6(0)")), QStringLiteral("15"));
    QCOMPARE(z.u.texto(QStringLiteral("QXZJ_PORINS")), QStringLiteral("13"));
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::abrirDeLaLista_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos"); // from the line's list to the list the row is opened from
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");   // a text of a record, shown by its screen as `caja`
    QTest::addColumn<QString>("caja");
    QTest::addColumn<QString>("abrir");     // the list's Modificar; empty: a double click on the row
    QTest::addColumn<QStringList>("dialogo"); // the screens the row opens, in their order
    QTest::addColumn<int>("fila");          // Borrar_Fila's numbering; -1 the record itself
    QTest::addColumn<int>("registro");      // Registro: the row's record
    QTest::addColumn<QStringList>("totales");
    QTest::addColumn<int>("antes");         // AntesDeAbrir
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QString item = QStringLiteral("Boton(4)");
    const QStringList p4{modificar, s, s, s}, p6{modificar, s, s, s, s, s};
    const QStringList gastos{modificar, s, s, s, s, QStringLiteral("Boton(3)")};
    using A = AntesDeAbrir;
    const QList<A> todo{A::FilaReCreada, A::FilaBorrada, A::FilaCambiada, A::Reemplazado, A::RegistroBorrado,
                        A::Retenido, A::Soltado};
    // A double click opens the row as Modificar does.
    const QList<A> doble{A::FilaBorrada, A::FilaCambiada};
    // The counts go only with their project.
    const QList<A> cuentas{A::FilaCambiada, A::Reemplazado, A::RegistroBorrado, A::Retenido, A::Soltado};
    // A record opened from its list is the row itself.
    const QList<A> registro{A::FilaCambiada, A::Reemplazado};
    struct Lista {
        const char *nombre;
        int linea;
        QStringList pasos;
        const char *grid, *tabla, *columna, *caja;
        QString abrir;
        QStringList dialogo;
        int fila;
        Registro registro;
        QStringList totales;
        QList<A> cambios;
    };
    const Lista listas[] = {
        {"expense line of type 1", 4, gastos, "GridGA", "DBQXILGC", "QXZJ_CONCEPTO", "QXZJ_CONCEPTO", item,
         {"FrmPNILI53"}, 0, Registro::Insercion, Totales_Gastos(1), todo},
        {"expense line of type 1, double click", 4, gastos, "GridGA", "DBQXILGC", "QXZJ_CONCEPTO", "QXZJ_CONCEPTO", {},
         {"FrmPNILI53"}, 0, Registro::Insercion, Totales_Gastos(1), todo.mid(0, 4)},
        {"income line", 4, p6, "GridIN", "DBQXILIN", "QXZJ_ENTIDAD", "QXZJ_ENTIDAD", item, {"FrmPNILI61"}, 1,
         Registro::Insercion, kTotalesIngresos, todo},
        {"income line, double click", 4, p6, "GridIN", "DBQXILIN", "QXZJ_ENTIDAD", "QXZJ_ENTIDAD", {}, {"FrmPNILI61"},
         1, Registro::Insercion, kTotalesIngresos, todo.mid(0, 4)},
        {"participants' cell", 4, p4, "Grid1M(0)", "DBQXILCO", "", "", item, {"FrmPNILI41"}, kMujeresMenores,
         Registro::Insercion, {}, cuentas},
        {"partner", 2, {s}, "GridSO", "DBQXESSO", "QXZJ_NOMBRE", "QXZJ_NOMBRE", item, {"FrmPNES21"}, 2,
         Registro::Empresa, kTotalesSocios, todo},
        {"partner, double click", 2, {s}, "GridSO", "DBQXESSO", "QXZJ_NOMBRE", "QXZJ_NOMBRE", {}, {"FrmPNES21"}, 2,
         Registro::Empresa, kTotalesSocios, doble},
        {"contract at date", 3, {modificar, s}, "GridCO", "DBQXILDC", "QXZJ_NOMBRE", "QXZJ_NOMBRE", item,
         {"FrmPN21", "FrmPN22", "FrmPN23"}, 3, Registro::Contratacion, {}, todo},
        {"contract at date, double click", 3, {modificar, s}, "GridCO", "DBQXILDC", "QXZJ_NOMBRE", "QXZJ_NOMBRE", {},
         {"FrmPN21", "FrmPN22", "FrmPN23"}, 3, Registro::Contratacion, {}, doble},
        {"later contract", 3, {modificar, s, s}, "GridCO", "DBQXILCP", "QXZJ_NOMPRO", "QXZJ_TIPCON", item,
         {"FrmPN31", "FrmPN32"}, 4, Registro::Contratacion, {}, todo},
        {"later contract, double click", 3, {modificar, s, s}, "GridCO", "DBQXILCP", "QXZJ_NOMPRO", "QXZJ_TIPCON", {},
         {"FrmPN31", "FrmPN32"}, 4, Registro::Contratacion, {}, doble},
        {"line-80 contract", 1, {}, "GridPro", "DBQX80DC", "QXZJ_NOMBRE", "QXZJ_NOMBRE", modificar,
         {"FrmPN802", "FrmPN803"}, 5, Registro::Linea80, {}, todo},
        {"line-80 contract, double click", 1, {}, "GridPro", "DBQX80DC", "QXZJ_NOMBRE", "QXZJ_NOMBRE", {},
         {"FrmPN802", "FrmPN803"}, 5, Registro::Linea80, {}, doble},
        {"insertion project", 4, {}, "GridPro", "DBQXILPR", "QXZJ_DENCOR", "QXZJ_DENCOR", modificar, {"FrmPN1"}, -1,
         Registro::Insercion, {}, registro},
        {"contracting project", 3, {}, "GridPro", "DBQXILPR", "QXZJ_DENCOR", "QXZJ_DENCOR", modificar, {"FrmPNC1"}, -1,
         Registro::Contratacion, {}, registro},
    };
    const QHash<A, const char *> nombres{{A::FilaReCreada, "row deleted and stored again"},
                                         {A::FilaBorrada, "row deleted"},
                                         {A::FilaCambiada, "row changed in place"},
                                         {A::Reemplazado, "record deleted and stored again"},
                                         {A::RegistroBorrado, "record deleted"},
                                         {A::Retenido, "file held, Cancelar"},
                                         {A::Soltado, "file let go before Cancelar"}};
    for (const Lista &l : listas) {
        for (const A cambio : l.cambios) {
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(l.nombre), QLatin1String(nombres[cambio]))))
                << l.linea << l.pasos << QString::fromLatin1(l.grid) << QString::fromLatin1(l.tabla)
                << QString::fromLatin1(l.columna) << QString::fromLatin1(l.caja) << l.abrir << l.dialogo << l.fila
                << int(l.registro) << l.totales << int(cambio);
        }
    }
}

// A row of a list, or a record of the records' list, opened after another copy of the program
// changed it. Changed where it stands it is the same row: it opens showing it as stored now, every
// box of its screens, and the list behind it the same; stored untouched, what the other copy
// stored stays as it stored it, the record's totals with it. Deleted, or deleted and stored again
// under its number (the row, or its record with rows of its own), nothing opens: the open notice
// is told once (a record gone: the notice of its rows read again), with no error box, and the list
// is read again, with the totals beside it as the stored rows give them (a record gone: its
// records' list, read anew, or the chooser alone); nothing stored changes. Another program holding
// the file, its wait answered Cancelar (also once it let go of the file as the question showed),
// nothing opens and nothing more is told; the list, read again with the row, says so when it could
// not be read, and once the file is free (and the list read again with a click) the row opens.
void TstOtraCopia::abrirDeLaLista()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, grid);
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(QString, caja);
    QFETCH(QString, abrir);
    QFETCH(QStringList, dialogo);
    QFETCH(int, fila);
    QFETCH(int, registro);
    QFETCH(QStringList, totales);
    QFETCH(int, antes);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    const QString base = z.base();
    Hasta(z, linea, pasos);
    QPointer<GridEX> lista = z.u.w<GridEX>(grid);
    QVERIFY(lista && lista->leida() && lista->filas() >= 1);
    z.u.celda(grid, 1, 1);
    const QVariantList listada = Valores(lista, 1);
    const auto cambio = AntesDeAbrir(antes);
    QStringList cambiadas;
    std::unique_ptr<qxtest::Bloqueo> bloqueo;
    QStringList delOtro = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    switch (cambio) {
    case AntesDeAbrir::FilaReCreada:
        QVERIFY(Cambiar_Fila(base, fila, Cambio::ReCreada));
        break;
    case AntesDeAbrir::FilaBorrada:
        QVERIFY(Cambiar_Fila(base, fila, Cambio::Borrada));
        break;
    case AntesDeAbrir::FilaCambiada:
        if (fila < 0) {
            QVERIFY(Cambiar_En_Su_Sitio(e, tabla, columna, Registro(registro) == Registro::Contratacion
                                                               ? QStringLiteral("C") : QStringLiteral("I")));
        } else {
            cambiadas = Cambiar_Toda_La_Fila(base, fila);
            QVERIFY(!cambiadas.isEmpty());
        }
        break;
    case AntesDeAbrir::Reemplazado:
        QVERIFY(qxtest::En_Otra_Copia([&] { return Reemplazar(Registro(registro), e, base); }));
        break;
    case AntesDeAbrir::RegistroBorrado:
        QVERIFY(qxtest::En_Otra_Copia([&] {
            switch (Registro(registro)) {
            case Registro::Insercion: return zjtest::Borrar_Proyecto(base, 1);
            case Registro::Contratacion: return zjtest::Borrar_Proyecto(base, 2);
            case Registro::Linea80:
                return e.sql(QStringLiteral("BASZJ"), QStringLiteral("DELETE FROM DBQX80DC; DELETE FROM DBQX80PR;"));
            case Registro::Empresa:
                return e.sql(QStringLiteral("BASZJ"), QStringLiteral("DELETE FROM DBQXESSO; DELETE FROM DBQXESPR;"));
            }
            return false;
        }));
        break;
    case AntesDeAbrir::Retenido:
    case AntesDeAbrir::Soltado:
        bloqueo = std::make_unique<qxtest::Bloqueo>(base);
        QVERIFY(bloqueo->ok);
        break;
    }
    if (!bloqueo)
        delOtro = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    e.msg().limpiar();
    if (bloqueo) {
        e.msg().responder(clsMensaje::Cancelar);
        if (cambio == AntesDeAbrir::Soltado)
            e.msg().alMostrarse([&bloqueo](const MensajesPrueba::Mostrado &) { bloqueo->soltar(); });
    }
    const auto abrirFila = [&] {
        if (abrir.isEmpty())
            z.u.dobleClickCelda(grid, 1, 1);
        else
            z.u.click(abrir);
    };
    abrirFila();
    e.msg().alMostrarse({});
    if (cambio == AntesDeAbrir::FilaCambiada) {
        QCOMPARE(e.msg().cuenta(), 0);
        QVERIFY(z.pantalla(dialogo.first()));
        if (fila < 0) {
            if (caja == columna)
                QCOMPARE(z.u.texto(caja), QStringLiteral("CAMBIADO"));
            QCOMPARE(e.errores().count(), 0);
            return;
        }
        // The list behind the row's screens, where it stays, shows the row as stored too.
        if (lista)
            QVERIFY(Valores(lista, lista->filaActual()) != listada);
        // Every box of each of the row's screens, then its store untouched: what the other copy
        // stored is what stays.
        QStringList vistas;
        for (const QString &d : dialogo) {
            QWidget *w = z.pantalla(d);
            QVERIFY2(w, qPrintable(d));
            const QStringList cajas = Cajas_Como_Guardadas(z, w, Fila_Abierta(fila));
            QVERIFY2(cajas.isEmpty() || !cajas.first().contains(u' '), qPrintable(cajas.value(0)));
            vistas << cajas;
            e.msg().responder({3, 3, 3, 3, 3, 3, 3, 3});
            z.u.click(QStringLiteral("Boton(0)"));
        }
        for (const QString &c : cambiadas)
            QVERIFY2(vistas.contains(c), qPrintable(c));
        QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
        QVERIFY(!Mostrada(z, dialogo));
        QCOMPARE(e.errores().count(), 0);
        return;
    }
    if (bloqueo) {
        // Told once, by the lock's question; nothing opens.
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.msg().ultimo().titulo, Textos::Texto_Comun(6, QStringLiteral("C")));
        QVERIFY(!Mostrada(z, dialogo));
        QVERIFY(lista && lista->isVisible());
        // Cancelar: the action leaves the file alone, let go of or not: the list says it was not read.
        QVERIFY(!lista->leida());
        bloqueo.reset();
        QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
        if (!lista->leida())
            z.u.click(grid);
        QVERIFY(lista->leida());
        abrirFila();
        QVERIFY(z.pantalla(dialogo.first()));
        QCOMPARE(e.msg().cuenta(), 1);
        QCOMPARE(e.errores().count(), 0);
        return;
    }
    // A row's record gone is told as its rows read again with the open (the list) are.
    const bool registroIdo = cambio == AntesDeAbrir::Reemplazado || cambio == AntesDeAbrir::RegistroBorrado;
    qxtest::Borrado_Avisado(e, 0, QStringLiteral("C"), registroIdo && fila >= 0 ? 45 : 43);
    QVERIFY(!Mostrada(z, dialogo));
    QCOMPARE(qxtest::Cambios(delOtro, qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas)), QStringList());
    if (registroIdo) {
        // The record gone: its rows are not shown as this one's.
        QWidget *proyectos = z.pantalla(QStringLiteral("FrmProy"));
        QVERIFY(proyectos);
        auto *registros = proyectos->findChild<GridEX *>(QStringLiteral("GridPro"));
        const bool conLista = Registro(registro) == Registro::Insercion || Registro(registro) == Registro::Contratacion;
        QCOMPARE(registros->isVisible(), conLista);
        if (conLista) {
            const bool otro = cambio == AntesDeAbrir::Reemplazado;
            QCOMPARE(registros->filas(), otro ? 1 : 0);
            if (otro)
                QCOMPARE(registros->valor(1, 1).toString(), QStringLiteral("DEL OTRO"));
        }
        QCOMPARE(e.errores().count(), 0);
        return;
    }
    // The list read again: the rows stored now, each with its identity, the totals beside it.
    QVERIFY(lista && lista->isVisible() && lista->leida());
    QCOMPARE(lista->filas(), e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM %1").arg(tabla)));
    if (lista->filas() == 1)
        QCOMPARE(lista->identidad(1).value,
                 e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT qx_identidad('main', '%1', rowid) FROM %1").arg(tabla))
                     .toLongLong());
    Totales_Mostrados(z, totales);
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::totalesConSuLista_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos"); // from the line's list to the screen before the read
    QTest::addColumn<QString>("leer");      // the click that reads the list and the totals beside it
    QTest::addColumn<bool>("sinLeer");      // the list first shown unread (another program held the
                                            // file), `leer` then a click on it
    QTest::addColumn<int>("recrear");       // a row another copy re-creates first (Borrar_Fila's
                                            // numbering), `leer` its refused open; -1 none
    QTest::addColumn<int>("otra");          // Otra: what another copy stores as the list has read its rows
    QTest::addColumn<QString>("grid");
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QStringList p3{modificar, s, s}, p5{modificar, s, s, s, s}, p6 = p5 + QStringList{s};
    const int participantes = int(Otra::Participantes), ingreso = int(Otra::IngresoDe100);
    const int gasto = int(Otra::GastoDe500), socio = int(Otra::SocioDe3000);
    QTest::newRow("participants shown") << 4 << p3 << s << false << -1 << participantes << "Grid1M(0)";
    QTest::newRow("participants read again") << 4 << p3 + QStringList{s} << "Grid1M(0)" << true << -1
                                             << participantes << "Grid1M(0)";
    QTest::newRow("incomes shown") << 4 << p5 << s << false << -1 << ingreso << "GridIN";
    QTest::newRow("incomes read again") << 4 << p6 << "GridIN" << true << -1 << ingreso << "GridIN";
    QTest::newRow("incomes after a refused open") << 4 << p6 << "Boton(4)" << false << 1 << ingreso << "GridIN";
    QTest::newRow("expense lines shown") << 4 << p5 << "Boton(3)" << false << -1 << gasto << "GridGA";
    QTest::newRow("expense lines read again") << 4 << p5 + QStringList{"Boton(3)"} << "GridGA" << true << -1 << gasto
                                              << "GridGA";
    QTest::newRow("partners shown") << 2 << QStringList{} << s << false << -1 << socio << "GridSO";
    QTest::newRow("partners read again") << 2 << QStringList{s} << "GridSO" << true << -1 << socio << "GridSO";
}

// A list and the totals beside it read while another copy of the program stores rows and their
// record's totals together: its store, begun just after the list has read its rows, falls before
// or after all the screen reads, never between them, so each total shown is what the rows shown
// give (the share to insert beside the participants shown, the incomes, expenses and own capital
// beside their lines), whether the screen shows, the list is read again once it could not be read,
// or after a refused open.
void TstOtraCopia::totalesConSuLista()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, leer);
    QFETCH(bool, sinLeer);
    QFETCH(int, recrear);
    QFETCH(int, otra);
    QFETCH(QString, grid);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    const QString base = z.base();
    if (Otra(otra) == Otra::Participantes) {
        QVERIFY(e.sql(QStringLiteral("BASZJ"), QString::fromLatin1(kDiezMujeres)));
        Guardar_Otra_Vez(z);
    }
    if (sinLeer) {
        Hasta_Sin_Leer(z, linea, pasos, grid);
        e.msg().limpiar();
    } else {
        Hasta(z, linea, pasos);
    }
    if (recrear >= 0) {
        z.u.celda(grid, 1, 1);
        QVERIFY(Cambiar_Fila(base, recrear, Cambio::ReCreada));
    }
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas);
    std::optional<qxtest::OtraCopiaEnCurso> enCurso;
    bool armado = true;
    ListaLeidaPrueba trasLeer([&](const QString &ruta) {
        if (!armado || enCurso || ruta != base)
            return;
        enCurso.emplace([otra, base] { return otraCopia(Otra(otra), base); });
        // Time enough to store, unless it has to wait for the screen's read to end.
        enCurso->Terminada(1500);
    });
    z.u.click(leer);
    armado = false;
    QVERIFY(enCurso);
    QVERIFY(enCurso->Hecho());
    QVERIFY(qxtest::Foto(e, QStringLiteral("BASZJ"), zjtest::kTablas) != antes);
    QApplication::processEvents();
    auto *lista = z.u.w<GridEX>(grid);
    QVERIFY(lista && lista->isVisible() && lista->leida());
    const auto texto = [&](const char *caja) { return z.u.texto(QLatin1String(caja)); };
    const auto suma = [](const GridEX *g, int columna) {
        double t = 0;
        for (int f = 1; f <= g->filas(); ++f)
            t += g->valor(f, columna).toDouble();
        return zj04::Cajas::Texto_Importe(t, true);
    };
    if (Otra(otra) == Otra::Participantes) {
        // Each breakdown counts the same participants, women and men, and the share is of them.
        const qint64 todos = texto("TOTALP6(0)").toLongLong();
        QCOMPARE(texto("TOTALP6(1)"), texto("TOTALP6(0)"));
        QCOMPARE(texto("TOTALP6(2)"), texto("TOTALP6(0)"));
        QCOMPARE(texto("TOTALMV5(0)").toLongLong() + texto("TOTALHV5(0)").toLongLong(), todos);
        QVERIFY(todos > 0);
        QCOMPARE(texto("QXZJ_PORINS"), QString::number(texto("QXZJ_NUMINS").toLongLong() * 100 / todos));
    } else if (grid == u"GridIN") {
        QCOMPARE(texto("QXZJ_INGENT"), suma(lista, 2));
        const double neto = Numeros::Leer_Numero(texto("QXZJ_IMPPRE"))
            - (Numeros::Leer_Numero(texto("QXZJ_INGENT")) + Numeros::Leer_Numero(texto("QXZJ_INGPRO")));
        QCOMPARE(texto("QXZJ_TOTAL"), zj04::Cajas::Texto_Importe(neto, true));
    } else if (grid == u"GridGA") {
        QCOMPARE(texto("TOTALHORAS"), suma(lista, 2));
        QCOMPARE(texto("TOTALTOTAL"), suma(lista, 3));
    } else {
        QCOMPARE(texto("QXZJ_FCAPITALPR"), suma(lista, 5));
    }
    QCOMPARE(e.errores().count(), 0);
}

void TstOtraCopia::leidaAntesDeMostrarse_data()
{
    QTest::addColumn<int>("linea");
    QTest::addColumn<QStringList>("pasos"); // from the line's list to the screen before
    QTest::addColumn<QString>("ir");        // the click that shows the screen
    QTest::addColumn<QString>("pantalla");
    const QString s = QStringLiteral("Boton(0)"), modificar = QStringLiteral("Boton(1)");
    const QString item = QStringLiteral("Boton(4)"), salir = QStringLiteral("Boton(1)");
    const QString lineas = QStringLiteral("Boton(3)");
    const QStringList p5{modificar, s, s, s, s};
    QTest::newRow("participants 4/6") << 4 << QStringList{modificar, s, s} << s << "FrmPNILI4";
    QTest::newRow("incomes 6/6") << 4 << p5 << s << "FrmPNILI6";
    QTest::newRow("incomes after an income's dialog") << 4 << p5 + QStringList{s, item} << salir << "FrmPNILI6";
    QTest::newRow("expense lines") << 4 << p5 << lineas << "FrmPNILI51";
    QTest::newRow("expense lines after a line's dialog") << 4 << p5 + QStringList{lineas, item} << salir
                                                         << "FrmPNILI51";
    QTest::newRow("contracts at date") << 3 << QStringList{modificar} << s << "FrmPN2";
    QTest::newRow("later contracts") << 3 << QStringList{modificar, s} << s << "FrmPN2";
    QTest::newRow("partners") << 2 << QStringList{} << s << "FrmPNES2";
    QTest::newRow("partners after a partner's dialog") << 2 << QStringList{s, item} << salir << "FrmPNES2";
}

// A screen that shows its record's rows reads them, in one read with the record's check, before
// it shows: nothing it does as it is made and shown (a notice, the focus leaving a box) falls
// inside that read, where another copy's store would have to wait for the user.
void TstOtraCopia::leidaAntesDeMostrarse()
{
    QFETCH(int, linea);
    QFETCH(QStringList, pasos);
    QFETCH(QString, ir);
    QFETCH(QString, pantalla);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    zjtest::Guardar_Todo(z);
    Hasta(z, linea, pasos);
    e.msg().limpiar();
    const QString base = z.base();
    int leidas = 0;
    QStringList mostrada;
    ListaLeidaPrueba trasLeer([&](const QString &ruta) {
        if (ruta != base)
            return;
        ++leidas;
        for (QWidget *w : z.zj->findChildren<QWidget *>(pantalla))
            if (w->isVisible())
                mostrada << QStringLiteral("%1 shown as a list of it read").arg(pantalla);
    });
    z.u.click(ir);
    QVERIFY(leidas > 0);
    QCOMPARE(mostrada, QStringList());
    QVERIFY(z.pantalla(pantalla));
    QCOMPARE(e.msg().cuenta(), 0);
    QCOMPARE(e.errores().count(), 0);
}

QX_TEST(TstOtraCopia)
#include "tst_otracopia.moc"
