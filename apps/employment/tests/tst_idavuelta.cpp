// A stored record opened on its screens and stored again with the screens' own buttons, without
// typing, comes back as it was, with no notice; a stored code that its check refuses is told
// once each time its screen opens and stops no button until the user types it. Both languages.
#include "Completos.h"
#include "Zj.h"
#include "apps/employment/rules/ModFunci.h"
#include "libs/common/Textos.h"
#include "apps/employment/shell/FrmProy.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/GridEX.h"
#include "platform/testsupport/IdaVuelta.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/TestMain.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>

using ModUtil::Carga_Texto;
using qxtest::EntidadPrueba;
using zjtest::Zj;
using zjtest::clave;
using zjtest::contrato;
using zjtest::largo;
using zjtest::origen;
using zjtest::persona;
using zjtest::kGrande;
using zjtest::kMaximo;
using zjtest::kMedio;
using zjtest::kMinimo;
using namespace zj04;

namespace {

const QStringList kTablas{"DBQXILPR", "DBQXILCO", "DBQXILGC", "DBQXILIN", "DBQXILDC",
                          "DBQXILCP", "DBQXESPR", "DBQXESSO", "DBQX80PR", "DBQX80DC"};


// A record of every line with the values at the edges, each consistent with its totals and flags
// as the screens work them out: insertion project 1 with a statistics cell, an expense line of
// each type and an income line; contracting project 2, complete, with a contract at date and a
// later contract, both validated; the social-economy company with three partners; the stability
// application with a contract.
void guardar(const Zj &z)
{
    const QString base = z.base();
    ClsIL il;
    QVERIFY(il.En_Transaccion(base, [&](ClsIL &t) {
        T_clsIL i = zjtest::ProyectoIL(1, QStringLiteral("I"), largo(100));
        i.QXZJ_SERV = QStringLiteral("9");
        i.QXZJ_TIPO = QStringLiteral("12");
        i.QXZJ_ANIO = QStringLiteral("2004");
        i.QXZJ_DNIRESP = QStringLiteral("X1234567");
        i.QXZJ_LETRARESP = QStringLiteral("L");
        i.QXZJ_RESP = largo(50);
        i.QXZJ_DOMRES = largo(50);
        i.QXZJ_CPRES = QStringLiteral("01002");
        i.QXZJ_MUNRES = QStringLiteral("01002");
        i.QXZJ_NUMPUES = 99999;
        i.QXZJ_PROSPECCION = largo(600);
        i.QXZJ_FINI = QStringLiteral("01/01/2004");
        i.QXZJ_FFIN = QStringLiteral("28/02/2005");
        i.QXZJ_HORAS = 2147483647;
        i.QXZJ_INSE = largo(600);
        i.QXZJ_COLEC = QStringLiteral("5");
        i.QXZJ_NPAR_M = 5;
        i.QXZJ_NUMINS = 1;
        i.QXZJ_PORINS = 20;
        i.QXZJ_GASTO1 = kGrande;
        i.QXZJ_GASTO2 = kMedio;
        i.QXZJ_GASTO3 = kMinimo;
        i.QXZJ_GASTO4 = kMaximo;
        i.QXZJ_IMPPRE = i.QXZJ_GASTO1 + i.QXZJ_GASTO2 + i.QXZJ_GASTO3 + i.QXZJ_GASTO4;
        i.QXZJ_INGENT = kMedio;
        i.QXZJ_INGPRO = kMinimo;
        i.QXZJ_TOTAL = i.QXZJ_IMPPRE - (i.QXZJ_INGENT + i.QXZJ_INGPRO);
        i.QXZJ_VALIDADO = ModFunci::Es_Valido_ProyectoI(i) == true;
        if (!t.Graba_Proyecto(base, zj::NUEVO, i) || !t.Graba_Estadistica_Inicio(base, i))
            return false;
        T_clsEstadistica celda = t.Recupera_Estadistica(base, i.QXZJ_NIF, i.QXZJ_DISCRIMI, QStringLiteral("IL"), 1,
                                                        QStringLiteral("M"), QStringLiteral("1"));
        celda.QXZJ_PART = celda.QXZJ_DESE_6 = celda.QXZJ_RESTO = celda.QXZJ_EST_I = 5;
        if (!t.Graba_Estadistica(base, zj::Modificar, celda))
            return false;
        const double gastos[4] = {kGrande, kMedio, kMinimo, kMaximo};
        for (int tipo = 1; tipo <= 4; ++tipo) {
            T_clsGasto234 g;
            clave(g, QStringLiteral("IL"));
            g.QXZJ_IDPRO = 1;
            g.QXZJ_TIPO = QString::number(tipo);
            g.QXZJ_IDGASTO = tipo;
            g.QXZJ_CONCEPTO = largo(50);
            g.QXZJ_IMPORTE = kGrande;
            g.QXZJ_IMPIMP = gastos[tipo - 1];
            if (!t.Graba_Gasto234(base, zj::NUEVO, g))
                return false;
        }
        T_clsIngreso ingreso;
        clave(ingreso, QStringLiteral("IL"));
        ingreso.QXZJ_IDPRO = 1;
        ingreso.QXZJ_IDING = 1;
        ingreso.QXZJ_ENTIDAD = largo(50);
        ingreso.QXZJ_IMPORTE = kMedio;
        // Stored again over its rows, as every store of a project works its totals out.
        if (!t.Graba_Ingreso(base, zj::NUEVO, ingreso) || !t.Graba_Proyecto(base, zj::Modificar, i))
            return false;

        T_clsContratoFecha f;
        clave(f, QStringLiteral("IL"));
        f.QXZJ_IDPRO = 2;
        f.QXZJ_IDCON = 1;
        persona(f);
        f.QXZJ_TIEMDES = 999999999;
        contrato(f);
        f.QXZJ_JORNADA = 1;
        f.QXZJ_FECINI = QStringLiteral("01/08/2003");
        origen(f);
        T_clsIL c = zjtest::ProyectoIL(2, QStringLiteral("C"), largo(100));
        c.QXZJ_DNIRESP = QStringLiteral("X1234567");
        c.QXZJ_LETRARESP = QStringLiteral("L");
        c.QXZJ_RESP = largo(50);
        c.QXZJ_DOMRES = largo(50);
        c.QXZJ_CPRES = QStringLiteral("01002");
        c.QXZJ_MUNRES = QStringLiteral("01002");
        c.QXZJ_FINI = QStringLiteral("30/09/2004");
        c.QXZJ_IMPPRE = c.QXZJ_TOTAL = f.QXZJ_RETRIBUCION;
        c.QXZJ_VALIDADO = true;
        T_clsContratoPosterior p;
        clave(p, QStringLiteral("IL"));
        p.QXZJ_IDPRO = 2;
        p.QXZJ_IDCON = 1;
        p.QXZJ_TIPCON = QStringLiteral("402");
        p.QXZJ_SEXO = 1;
        p.QXZJ_COLEC = QStringLiteral("1");
        p.QXZJ_DESC_RIESG = largo(50);
        p.QXZJ_CNO = QStringLiteral("970");
        p.QXZJ_DURA = 2147483647;
        p.QXZJ_IMPCON = kGrande;
        p.QXZJ_MUNI = QStringLiteral("48093");
        origen(p);
        p.QXZJ_ANIO_EP = QStringLiteral("2004");
        p.QXZJ_NUMEXP_EP = QStringLiteral("0");
        p.QXZJ_FJUPRO = QStringLiteral("B");
        p.QXZJ_LETPRO.clear();
        p.QXZJ_VALIDADO = true;
        if (!t.Graba_Proyecto(base, zj::NUEVO, c) || !t.Graba_ContratoFecha(base, zj::NUEVO, f)
            || !t.Graba_ContratoPosterior(base, zj::NUEVO, p) || !t.Graba_Proyecto(base, zj::Modificar, c))
            return false;

        T_clsES es = t.Recupera_ProyectoES(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, QStringLiteral("9"),
                                           QStringLiteral("12"), QStringLiteral("ES"), QStringLiteral("2004"));
        es.QXZJ_DNIRESP = QStringLiteral("X1234567");
        es.QXZJ_LETRARESP = QStringLiteral("L");
        es.QXZJ_RESP = largo(50);
        es.QXZJ_FECINSC = QStringLiteral("14/04/2004");
        es.QXZJ_IMPESCRITUCON = kMinimo;
        es.QXZJ_IMPDESEMBCON = kMedio;
        es.QXZJ_IMPESCRITU02 = kMedio;
        es.QXZJ_IMPDESEMB02 = kGrande;
        es.QXZJ_DESCRIP = largo(255);
        es.QXZJ_DOMICILIO = largo(50);
        es.QXZJ_CP = QStringLiteral("48093");
        es.QXZJ_MUNICIPIO = QStringLiteral("48093");
        const double importes[13] = {kGrande, kMedio, kMinimo, kMaximo, kGrande, kMedio, kMinimo,
                                     kMaximo, kGrande, kMedio, kMinimo, kMaximo, kGrande};
        double *campos[13] = {&es.QXZJ_IVCONSTITU, &es.QXZJ_IVCONSTRUC, &es.QXZJ_IVEQU_INST, &es.QXZJ_IVMOBILIA,
                              &es.QXZJ_IVOTRASINV, &es.QXZJ_FCAPITALAJ, &es.QXZJ_GCOMPRAS, &es.QXZJ_GSALARIOS,
                              &es.QXZJ_GSEGSOCIAL, &es.QXZJ_GGENERALES, &es.QXZJ_GAMORTIZA, &es.QXZJ_GOTROSGAS,
                              &es.QXZJ_IGVENTAS};
        for (int k = 0; k < 13; ++k)
            *campos[k] = importes[k];
        es.QXZJ_IGOTROSING = kMinimo;
        es.QXZJ_VALIDADO = true;
        for (int s = 1; s <= 3; ++s) {
            T_clsSocioES socio;
            clave(socio, QStringLiteral("ES"));
            socio.QXZJ_IDSO = s;
            persona(socio);
            socio.QXZJ_FORMAC = largo(50);
            socio.QXZJ_EXPERIEN = largo(50);
            socio.QXZJ_CP = socio.QXZJ_MUNICIPIO = QStringLiteral("01002");
            socio.QXZJ_DESEMBOL = s == 1 ? kGrande : s == 2 ? kMaximo : 2000;
            socio.QXZJ_COLEC1 = socio.QXZJ_COLEC3 = socio.QXZJ_COLEC6 = true;
            socio.QXZJ_DESC_RIESG = largo(50);
            socio.QXZJ_VALIDADO = true;
            if (!t.Graba_SocioES(base, zj::NUEVO, socio))
                return false;
        }
        // The own capital is the partners' disbursements as the database sums them.
        const auto capital = t.Calcular_CapitalPropio_ProyectoES(base, es);
        if (!capital)
            return false;
        es.QXZJ_FCAPITALPR = *capital;

        T_cls80 a = t.Recupera_Proyecto80(base, EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, QStringLiteral("9"),
                                          QStringLiteral("12"), QStringLiteral("80"), QStringLiteral("2004"));
        a.QXZJ_DNIRESP = QStringLiteral("X1234567");
        a.QXZJ_LETRARESP = QStringLiteral("L");
        a.QXZJ_RESP = largo(50);
        a.QXZJ_VALIDADO = true;
        T_clsContrato80 o;
        clave(o, QStringLiteral("80"));
        o.QXZJ_IDCON = 1;
        persona(o);
        contrato(o);
        o.QXZJ_JORNADA = 2;
        o.QXZJ_FECINI = QStringLiteral("01/01/0001");
        o.QXZJ_FEC_CONV = QStringLiteral("05/05/2004");
        o.QXZJ_HORAS_CONT = 2147483647;
        o.QXZJ_HORAS_CONV = 1;
        return t.Graba_ProyectoES(base, zj::NUEVO, es) && t.Graba_Proyecto80(base, a)
            && t.Graba_Contrato80(base, zj::NUEVO, o);
    }));
}

// Each Recorrer goes through every box of the screen on top; each step checks the screen shown.
struct Paso {
    Zj &z;
    void ir(const QString &boton, const QString &pantalla) const
    {
        z.u.click(boton);
        QVERIFY2(z.pantalla(pantalla), qPrintable(pantalla));
    }
    void recorrer() const { qxtest::Recorrer(z.zj); }
};

// The ways through each screen that shows a stored record, ending on its store button.
using Camino = std::function<void(Zj &)>;

QMap<QString, Camino> caminos()
{
    QMap<QString, Camino> c;
    // Insertion project: the six steps and back, stored from 1/6.
    c[QStringLiteral("FrmPN1 to FrmPNILI6")] = [](Zj &z) {
        const Paso p{z};
        z.abrir(4, false, QStringLiteral("FrmPN1"));
        for (const char *s : {"FrmPNILI2", "FrmPNILI3", "FrmPNILI4", "FrmPNILI5", "FrmPNILI6"}) {
            p.recorrer();
            p.ir(QStringLiteral("Boton(0)"), QString::fromLatin1(s));
        }
        p.recorrer();
        for (const char *s : {"FrmPNILI5", "FrmPNILI4", "FrmPNILI3", "FrmPNILI2", "FrmPN1"})
            p.ir(QStringLiteral("Boton(2)"), QString::fromLatin1(s));
        z.u.click(QStringLiteral("Boton(2)"));
    };
    c[QStringLiteral("FrmPNILI41")] = [](Zj &z) {
        const Paso p{z};
        z.abrir(4, false, QStringLiteral("FrmPN1"));
        for (const char *s : {"FrmPNILI2", "FrmPNILI3", "FrmPNILI4"})
            p.ir(QStringLiteral("Boton(0)"), QString::fromLatin1(s));
        p.ir(QStringLiteral("Boton(4)"), QStringLiteral("FrmPNILI41"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPNILI4"));
    };
    c[QStringLiteral("FrmPNILI53")] = [](Zj &z) {
        const Paso p{z};
        z.abrir(4, false, QStringLiteral("FrmPN1"));
        for (const char *s : {"FrmPNILI2", "FrmPNILI3", "FrmPNILI4", "FrmPNILI5"})
            p.ir(QStringLiteral("Boton(0)"), QString::fromLatin1(s));
        for (int tipo = 1; tipo <= 4; ++tipo) {
            p.ir(QStringLiteral("Boton(%1)").arg(tipo + 2), QStringLiteral("FrmPNILI51"));
            z.u.celda(QStringLiteral("GridGA"), 1, 1);
            p.ir(QStringLiteral("Boton(4)"), QStringLiteral("FrmPNILI53"));
            p.recorrer();
            p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPNILI51"));
            p.ir(QStringLiteral("Boton(2)"), QStringLiteral("FrmPNILI5"));
        }
    };
    c[QStringLiteral("FrmPNILI61")] = [](Zj &z) {
        const Paso p{z};
        z.abrir(4, false, QStringLiteral("FrmPN1"));
        for (const char *s : {"FrmPNILI2", "FrmPNILI3", "FrmPNILI4", "FrmPNILI5", "FrmPNILI6"})
            p.ir(QStringLiteral("Boton(0)"), QString::fromLatin1(s));
        z.u.celda(QStringLiteral("GridIN"), 1, 1);
        p.ir(QStringLiteral("Boton(4)"), QStringLiteral("FrmPNILI61"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPNILI6"));
    };
    // Contracting project, stored from 1/3.
    c[QStringLiteral("FrmPNC1")] = [](Zj &z) {
        const Paso p{z};
        z.abrir(3, false, QStringLiteral("FrmPNC1"));
        p.recorrer();
        z.u.click(QStringLiteral("Boton(2)"));
    };
    c[QStringLiteral("FrmPN21 to FrmPN23")] = [](Zj &z) {
        const Paso p{z};
        z.abrir(3, false, QStringLiteral("FrmPNC1"));
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN2"));
        z.u.celda(QStringLiteral("GridCO"), 1, 1);
        p.ir(QStringLiteral("Boton(4)"), QStringLiteral("FrmPN21"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN22"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN23"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN2"));
    };
    c[QStringLiteral("FrmPN31 to FrmPN32")] = [](Zj &z) {
        const Paso p{z};
        z.abrir(3, false, QStringLiteral("FrmPNC1"));
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN2"));
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN2"));
        z.u.celda(QStringLiteral("GridCO"), 1, 1);
        p.ir(QStringLiteral("Boton(4)"), QStringLiteral("FrmPN31"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN32"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN2"));
    };
    // Social economy: the company through its three steps, and a partner.
    c[QStringLiteral("FrmPNES1 to FrmPNES3")] = [](Zj &z) {
        const Paso p{z};
        z.linea(2);
        QVERIFY(z.pantalla(QStringLiteral("FrmPNES1")));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPNES2"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPNES3"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmProy"));
    };
    c[QStringLiteral("FrmPNES21")] = [](Zj &z) {
        const Paso p{z};
        z.linea(2);
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPNES2"));
        for (int fila = 1; fila <= 3; ++fila) {
            z.u.celda(QStringLiteral("GridSO"), fila, 1);
            p.ir(QStringLiteral("Boton(4)"), QStringLiteral("FrmPNES21"));
            p.recorrer();
            p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPNES2"));
        }
    };
    // Stability: the responsible person, and a contract through its two steps.
    c[QStringLiteral("FrmPN801")] = [](Zj &z) {
        qxtest::EnDialogo([](QWidget *d) {
            qxtest::Recorrer(d);
            qxtest::Usuario(d).click(QStringLiteral("Boton(0)"));
        });
        z.linea(1);
    };
    c[QStringLiteral("FrmPN802 to FrmPN803")] = [](Zj &z) {
        const Paso p{z};
        qxtest::EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(0)")); });
        z.linea(1);
        z.u.celda(QStringLiteral("GridPro"), 1, 1);
        p.ir(QStringLiteral("Boton(1)"), QStringLiteral("FrmPN802"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmPN803"));
        p.recorrer();
        p.ir(QStringLiteral("Boton(0)"), QStringLiteral("FrmProy"));
    };
    return c;
}

// A screen opened on a stored code that its check refuses: the change that makes it so, the way
// to the screen, the notice, and the step its Siguiente (Boton(0)) goes on to, whose Anterior
// (Boton(2)) comes back (empty: its Boton(0) stores).
struct Rechazo {
    QString tabla, columna, codigo;
    int aviso;
    Camino abrir;
    QString siguiente;
};

QMap<QString, Rechazo> rechazos()
{
    auto hasta = [](int linea, const QString &primera, const QStringList &botones) {
        return Camino([=](Zj &z) {
            z.abrir(linea, false, primera);
            for (const QString &b : botones)
                z.u.click(b);
        });
    };
    const QString s = QStringLiteral("Boton(0)");
    QMap<QString, Rechazo> r;
    r[QStringLiteral("FrmPN1")] = {"DBQXILPR", "QXZJ_MUNRES", "99999", 132, hasta(4, "FrmPN1", {}), "FrmPNILI2"};
    r[QStringLiteral("FrmPNILI4")] = {"DBQXILPR", "QXZJ_COLEC", "7", 132, hasta(4, "FrmPN1", {s, s, s}), "FrmPNILI5"};
    r[QStringLiteral("FrmPNC1")] = {"DBQXILPR", "QXZJ_MUNRES", "0100", 184, hasta(3, "FrmPNC1", {}), "FrmPN2"};
    // A contract of the project's list of contracts at date, or of later contracts.
    auto contrato = [=](bool posterior, const QStringList &botones) {
        return Camino([=](Zj &z) {
            z.abrir(3, false, QStringLiteral("FrmPNC1"));
            z.u.click(s);
            if (posterior)
                z.u.click(s);
            z.u.celda(QStringLiteral("GridCO"), 1, 1);
            z.u.click(QStringLiteral("Boton(4)"));
            for (const QString &b : botones)
                z.u.click(b);
        });
    };
    r[QStringLiteral("FrmPN21")] = {"DBQXILDC", "QXZJ_MUNICIPIO", "01002", 331, contrato(false, {}), "FrmPN22"};
    r[QStringLiteral("FrmPN22")] = {"DBQXILDC", "QXZJ_TIPCON", "9999", 132, contrato(false, {s}), "FrmPN23"};
    r[QStringLiteral("FrmPN31")] = {"DBQXILCP", "QXZJ_COLEC", "7", 132, contrato(true, {}), "FrmPN32"};
    r[QStringLiteral("FrmPNES1")] = {"DBQXESPR", "QXZJ_MUNICIPIO", "12345", 331, Camino([](Zj &z) { z.linea(2); }),
                                     "FrmPNES2"};
    r[QStringLiteral("FrmPNES21")] = {"DBQXESSO", "QXZJ_MUNICIPIO", "9999", 184, Camino([=](Zj &z) {
                                          z.linea(2);
                                          z.u.click(s);
                                          z.u.celda(QStringLiteral("GridSO"), 1, 1);
                                          z.u.click(QStringLiteral("Boton(4)"));
                                      }),
                                     ""};
    auto estabilidad = [=](const QStringList &botones) {
        return Camino([=](Zj &z) {
            qxtest::EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(0)")); });
            z.linea(1);
            z.u.celda(QStringLiteral("GridPro"), 1, 1);
            for (const QString &b : botones)
                z.u.click(b);
        });
    };
    r[QStringLiteral("FrmPN802")] = {"DBQX80DC", "QXZJ_MUNICIPIO", "01002", 331,
                                    estabilidad({QStringLiteral("Boton(1)")}), "FrmPN803"};
    r[QStringLiteral("FrmPN803")] = {"DBQX80DC", "QXZJ_GRUCOT", "5", 185,
                                    estabilidad({QStringLiteral("Boton(1)"), s}), ""};
    return r;
}

// Rows: each screen in each language.
template <class Mapa> void filas(const Mapa &m)
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("pantalla");
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")})
        for (const QString &p : m.keys())
            QTest::newRow(qPrintable(p + u' ' + qxtest::Sufijo(letra))) << letra << p;
}

// From the line's list to the screen with the store button of a record of guardar(): "proyecto"
// the contracting project (1/3), "insercion" the insertion project (6/6), "fecha" and
// "posterior" its contracts, "empresa" the company (3/3), "socio" its first partner, "80" the
// line-80 contract (2/2).
void hastaGrabar(Zj &z, const QString &camino)
{
    const QString s = QStringLiteral("Boton(0)");
    if (camino == u"proyecto") {
        z.abrir(3, false, QStringLiteral("FrmPNC1"));
    } else if (camino == u"insercion") {
        z.abrir(4, false, QStringLiteral("FrmPN1"));
        for (int i = 0; i < 5; ++i)
            z.u.click(s);
        QVERIFY(z.pantalla(QStringLiteral("FrmPNILI6")));
    } else if (camino == u"fecha" || camino == u"posterior") {
        z.abrir(3, false, QStringLiteral("FrmPNC1"));
        z.u.click(s);
        if (camino == u"posterior")
            z.u.click(s);
        z.u.celda(QStringLiteral("GridCO"), 1, 1);
        z.u.click(QStringLiteral("Boton(4)"));
        z.u.click(s);
        if (camino == u"fecha")
            z.u.click(s);
        QVERIFY(z.pantalla(camino == u"fecha" ? QStringLiteral("FrmPN23") : QStringLiteral("FrmPN32")));
    } else if (camino == u"empresa" || camino == u"socio") {
        z.linea(2);
        z.u.click(s);
        if (camino == u"empresa") {
            z.u.click(s);
            QVERIFY(z.pantalla(QStringLiteral("FrmPNES3")));
        } else {
            z.u.celda(QStringLiteral("GridSO"), 1, 1);
            z.u.click(QStringLiteral("Boton(4)"));
            QVERIFY(z.pantalla(QStringLiteral("FrmPNES21")));
        }
    } else {
        qxtest::EnDialogo([](QWidget *d) { qxtest::Usuario(d).click(QStringLiteral("Boton(0)")); });
        z.linea(1);
        z.u.celda(QStringLiteral("GridPro"), 1, 1);
        z.u.click(QStringLiteral("Boton(1)"));
        z.u.click(s);
        QVERIFY(z.pantalla(QStringLiteral("FrmPN803")));
    }
}

// The records of guardar() with the code of a row of codigoRechazadoAlGrabar_data (and its blank)
// in every row of its table, each stored with the flag `validado`, as its company or application
// is; then opened on the screen of its store button.
void conCodigo(qxtest::Escenario &e, Zj &z, bool validado)
{
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(QString, codigo);
    QFETCH(QString, blanco);
    QFETCH(QString, camino);
    guardar(z);
    const QString cambio = blanco.isEmpty() ? QString() : QStringLiteral(", %1 = ''").arg(blanco);
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                       QStringLiteral("UPDATE %1 SET %2 = ?, QXZJ_VALIDADO = ?%3").arg(tabla, columna, cambio),
                       {codigo, validado}));
    if (camino == u"socio" || camino == u"80")
        QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                           QStringLiteral("UPDATE %1 SET QXZJ_VALIDADO = ?").arg(camino == u"socio" ? "DBQXESPR" : "DBQX80PR"),
                           {validado}));
    hastaGrabar(z, camino);
    e.msg().limpiar();
}

// The tables of the rows whose validated flag alone went from 1 to 0, one entry a row; a row that
// changed in any other way is named whole.
QStringList desvalidadas(const QStringList &antes, const QStringList &despues)
{
    QStringList r, explicadas;
    for (const QString &fila : antes) {
        if (despues.contains(fila))
            continue;
        QString cero = fila;
        cero.replace(QStringLiteral("QXZJ_VALIDADO=1"), QStringLiteral("QXZJ_VALIDADO=0"));
        if (cero != fila && despues.contains(cero) && !antes.contains(cero)) {
            r << fila.section(u':', 0, 0);
            explicadas << cero;
        } else {
            r << QStringLiteral("- ") + fila;
        }
    }
    for (const QString &fila : despues)
        if (!antes.contains(fila) && !explicadas.contains(fila))
            r << QStringLiteral("+ ") + fila;
    return r;
}

} // namespace

class TstIdaVuelta : public QObject {
    Q_OBJECT
private slots:
    void sinCambios_data();
    void sinCambios();
    void codigoRechazado_data();
    void codigoRechazado();
    void dobleClicEnElAviso_data();
    void dobleClicEnElAviso();
    void codigoRechazadoAlGrabar_data();
    void codigoRechazadoAlGrabar();
    void validadoConCodigoRechazado_data();
    void validadoConCodigoRechazado();
    void saltosDeLinea_data();
    void saltosDeLinea();
    void socioDeEmpresaConCodigoRechazado();
    void insercionConCodigoRechazado_data();
    void insercionConCodigoRechazado();
    void contratacionConCodigoRechazado_data();
    void contratacionConCodigoRechazado();
};

void TstIdaVuelta::sinCambios_data()
{
    filas(caminos());
}

void TstIdaVuelta::sinCambios()
{
    QFETCH(QString, letra);
    QFETCH(QString, pantalla);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    Zj z(e);
    guardar(z);
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas);
    caminos().value(pantalla)(z);
    QCOMPARE(e.textos(), QStringList());
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas)), QStringList());
    QCOMPARE(e.errores().count(), 0);
}

void TstIdaVuelta::codigoRechazado_data()
{
    QTest::addColumn<QString>("letra");
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<bool>("tecleado"); // the user types the same code again
    const auto r = rechazos();
    for (const QString &letra : {QStringLiteral("C"), QStringLiteral("E")})
        for (const QString &p : r.keys())
            for (bool tecleado : {false, true})
                QTest::newRow(qPrintable(p + u' ' + qxtest::Sufijo(letra) + (tecleado ? QStringLiteral(" tecleado") : QString())))
                    << letra << p << tecleado;
}

void TstIdaVuelta::codigoRechazado()
{
    QFETCH(QString, letra);
    QFETCH(QString, pantalla);
    QFETCH(bool, tecleado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    QVERIFY(e.idioma(letra));
    Zj z(e);
    guardar(z);
    const Rechazo r = rechazos().value(pantalla);
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"), QStringLiteral("UPDATE %1 SET %2 = ?").arg(r.tabla, r.columna),
                       {r.codigo}));
    r.abrir(z);
    QVERIFY(z.pantalla(pantalla));
    QStringList avisos{Carga_Texto(r.aviso)};
    QCOMPARE(e.textos(), avisos);
    if (tecleado) {
        // Typed, the code is the user's own: leaving the box tells it again and keeps the focus,
        // and the button clicked does not act.
        z.u.escribir(r.columna, r.codigo);
        z.u.click(QStringLiteral("Boton(0)"));
        QCOMPARE(e.textos(), QStringList(2, avisos.first()));
        QVERIFY(z.pantalla(pantalla));
        QTRY_VERIFY(z.u.w(r.columna)->hasFocus());
        QCOMPARE(z.u.texto(r.columna), r.codigo);
        return;
    }
    // The code was never typed: Siguiente goes on unchecked, and coming back tells it again.
    if (!r.siguiente.isEmpty()) {
        z.u.click(QStringLiteral("Boton(0)"));
        QVERIFY2(z.pantalla(r.siguiente), qPrintable(e.textos().join(u'|')));
        QCOMPARE(e.textos(), avisos);
        z.u.click(QStringLiteral("Boton(2)"));
        QVERIFY(z.pantalla(pantalla));
        avisos << avisos.first();
        QCOMPARE(e.textos(), avisos);
    }
    // Salir leaves at once: nothing changed, nothing asked.
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(!z.pantalla(pantalla));
    QCOMPARE(e.textos(), avisos);
}

void TstIdaVuelta::dobleClicEnElAviso_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<bool>("suelto"); // a place clear of the screen's boxes leaves the buttons clear
    for (const QString &p : rechazos().keys())
        QTest::newRow(qPrintable(p)) << p << (p != u"FrmPNILI4");
}

// The notice of a refused stored code, shown for real as its screen opens, stands with its Aceptar
// over no control of the screen (but on FrmPNILI4, where every place clear of the boxes puts it
// over the first list), and a double click on Aceptar ticks, presses and opens nothing: the screen
// stays as the notice left it, and Salir leaves every record as it was.
void TstIdaVuelta::dobleClicEnElAviso()
{
    QFETCH(QString, pantalla);
    QFETCH(bool, suelto);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardar(z);
    const Rechazo r = rechazos().value(pantalla);
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"), QStringLiteral("UPDATE %1 SET %2 = ?").arg(r.tabla, r.columna),
                       {r.codigo}));
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas);
    QStringList bajo; // the controls of the screen the notice's buttons stood over
    e.msg().alMostrarse([&bajo, &z](const MensajesPrueba::Mostrado &m) {
        bajo << qxtest::Bajo_Botones(m, qxtest::Pulsables(z.u.ventana()));
    });
    // The tick boxes and options of the screen, each with its state.
    const auto marcas = [&z] {
        QStringList l;
        for (QWidget *w : qxtest::Pulsables(z.u.ventana()))
            if (auto *b = qobject_cast<QAbstractButton *>(w); b && b->isCheckable())
                l << b->objectName() + (b->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
        return l;
    };
    const QStringList aviso{Carga_Texto(r.aviso)};
    {
        MensajesPrueba::Reales reales(qxtest::Responder_Con_Clic);
        r.abrir(z);
        QVERIFY(z.pantalla(pantalla));
        QCOMPARE(e.textos(), aviso);
        QVERIFY2(bajo.isEmpty() == suelto, qPrintable(bajo.join(u' ')));
        const QStringList dejadas = marcas();
        z.u.clickAhiMismo();
        QVERIFY(z.pantalla(pantalla));
        QCOMPARE(marcas(), dejadas);
        QCOMPARE(e.textos(), aviso);
    }
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(!z.pantalla(pantalla));
    QCOMPARE(e.textos(), aviso);
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas)), QStringList());
}

void TstIdaVuelta::codigoRechazadoAlGrabar_data()
{
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<QString>("columna");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("blanco"); // another column stored blank ("" none)
    QTest::addColumn<int>("aviso");      // the first thing told: the box's notice, or question 194
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("camino");  // from the line's list to the store button
    QTest::addColumn<int>("vuelta");      // Siguiente clicks from the code's screen to the store
    QTest::addColumn<QString>("bueno");   // a code the box takes ("" the record breaks other rules)
    QTest::addColumn<QString>("grabar");  // the store button
    auto fila = [](const char *nombre, const char *tabla, const char *columna, const char *codigo, const char *blanco,
                   int aviso, const char *pantalla, const char *camino, int vuelta, const char *bueno,
                   const char *grabar = "Boton(0)") {
        QTest::newRow(nombre) << tabla << columna << codigo << blanco << aviso << pantalla << camino << vuelta
                              << bueno << grabar;
    };
    fila("contract at date, municipality of another province", "DBQXILDC", "QXZJ_MUNICIPIO", "01002", "", 331,
         "FrmPN21", "fecha", 3, "48093");
    fila("contract at date, contract type not in its table", "DBQXILDC", "QXZJ_TIPCON", "9999", "", 132, "FrmPN22",
         "fecha", 2, "402");
    fila("contract at date, contribution group of one digit", "DBQXILDC", "QXZJ_GRUCOT", "5", "", 185, "FrmPN22",
         "fecha", 2, "02");
    fila("contract at date, occupation not in its table", "DBQXILDC", "QXZJ_OCUPACION", "999", "", 132, "FrmPN22",
         "fecha", 2, "970");
    fila("contract at date, refused before a blank", "DBQXILDC", "QXZJ_MUNICIPIO", "01002", "QXZJ_PUESTO", 331,
         "FrmPN21", "fecha", 0, "");
    fila("contract at date, blank before a refused code", "DBQXILDC", "QXZJ_TIPCON", "9999", "QXZJ_NOMBRE", 194,
         "FrmPN21", "fecha", 0, "");
    fila("later contract, group not in its table", "DBQXILCP", "QXZJ_COLEC", "7", "", 132, "FrmPN31", "posterior", 2,
         "1");
    fila("later contract, municipality of another province", "DBQXILCP", "QXZJ_MUNI", "01002", "", 331, "FrmPN31",
         "posterior", 2, "48093");
    fila("company, municipality of another province", "DBQXESPR", "QXZJ_MUNICIPIO", "12345", "", 331, "FrmPNES1",
         "empresa", 3, "48093");
    fila("partner, municipality of four digits", "DBQXESSO", "QXZJ_MUNICIPIO", "9999", "", 184, "FrmPNES21", "socio",
         1, "01002");
    fila("line 80 person, municipality of another province", "DBQX80DC", "QXZJ_MUNICIPIO", "01002", "", 331,
         "FrmPN802", "80", 2, "48093");
    fila("line 80 contract, workplace municipality of four digits", "DBQX80DC", "QXZJ_CENTRO_MUNICIPIO", "4809", "",
         184, "FrmPN803", "80", 1, "48093");
    fila("line 80 contract, academic title not in its table", "DBQX80DC", "QXZJ_TITACA", "98", "", 132, "FrmPN803",
         "80", 1, "07");
    fila("contracting project, responsible's municipality of four digits", "DBQXILPR", "QXZJ_MUNRES", "0100", "", 184,
         "FrmPNC1", "proyecto", 1, "48093", "Boton(2)");
    fila("contracting project, blank before a refused code", "DBQXILPR", "QXZJ_MUNRES", "0100", "QXZJ_DOMRES", 194,
         "FrmPNC1", "proyecto", 0, "", "Boton(2)");
    // The insertion project of the fixture breaks the participants' rule: no way to a validated store.
    fila("insertion project, responsible's municipality not in its table", "DBQXILPR", "QXZJ_MUNRES", "99999", "", 132,
         "FrmPN1", "insercion", 0, "");
    fila("insertion project, target group not in its table", "DBQXILPR", "QXZJ_COLEC", "7", "", 132, "FrmPNILI4",
         "insercion", 0, "");
    fila("insertion project, refused before a blank", "DBQXILPR", "QXZJ_MUNRES", "99999", "QXZJ_INSE", 132, "FrmPN1",
         "insercion", 0, "");
    fila("insertion project, blank before a refused code", "DBQXILPR", "QXZJ_COLEC", "7", "QXZJ_INSE", 194,
         "FrmPNILI3", "insercion", 0, "");
}

// A stored code that its box refuses, with the record stored as not validated: the store button
// tells it as leaving the box would, brings its screen with the box focused and stores nothing new
// (the record stays not validated); a blank field before it is asked about first. The code
// corrected, the record is stored validated.
void TstIdaVuelta::codigoRechazadoAlGrabar()
{
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(QString, codigo);
    QFETCH(int, aviso);
    QFETCH(QString, pantalla);
    QFETCH(QString, camino);
    QFETCH(int, vuelta);
    QFETCH(QString, bueno);
    QFETCH(QString, grabar);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    conCodigo(e, z, false);
    const QString s = QStringLiteral("Boton(0)");
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas);
    z.u.click(grabar);
    QVERIFY(e.msg().cuenta() >= 1);
    QCOMPARE(e.msg().mostrados().first().texto, Carga_Texto(aviso));
    QCOMPARE(e.msg().mostrados().first().titulo, Carga_Texto(131));
    QCOMPARE(qxtest::Cambios(antes, qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas)), QStringList());
    if (aviso == 194)
        return; // the question answered no: nothing stored
    QCOMPARE(e.textos(), QStringList{Carga_Texto(aviso)});
    QVERIFY(z.pantalla(pantalla));
    QTRY_VERIFY(z.u.w(columna)->hasFocus());
    QCOMPARE(z.u.texto(columna), codigo);
    if (bueno.isEmpty())
        return;
    z.u.escribir(columna, bueno);
    for (int i = 1; i < vuelta; ++i)
        z.u.click(s);
    z.u.click(grabar);
    QCOMPARE(e.msg().cuenta(), 1);
    const QString clave = tabla == u"DBQXESPR" ? QString()
        : camino == u"proyecto"                ? QStringLiteral(" WHERE QXZJ_IDPRO = 2")
                                               : QStringLiteral(" WHERE rowid = (SELECT min(rowid) FROM %1)").arg(tabla);
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT %1 FROM %2%3").arg(columna, tabla, clave)), bueno);
    QCOMPARE(e.cuenta("BASZJ", QStringLiteral("SELECT QXZJ_VALIDADO FROM %1%2").arg(tabla, clave)), 1);
}

void TstIdaVuelta::validadoConCodigoRechazado_data()
{
    codigoRechazadoAlGrabar_data();
}

// A record stored validated whose stored code its box now refuses: the store button tells the
// code and stores the record's flag alone as not validated, at once (a partner's or a line-80
// contract's also judges its company or application again); the screens left with Salir, the
// lists show it not validated, and what is stored stays so. A blank asked about first and
// answered no stores nothing.
void TstIdaVuelta::validadoConCodigoRechazado()
{
    QFETCH(QString, tabla);
    QFETCH(QString, columna);
    QFETCH(int, aviso);
    QFETCH(QString, pantalla);
    QFETCH(QString, camino);
    QFETCH(QString, grabar);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    conCodigo(e, z, true);
    const QStringList antes = qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas);
    z.u.click(grabar);
    QCOMPARE(e.msg().mostrados().first().texto, Carga_Texto(aviso));
    const bool rechazado = aviso != 194;
    QStringList esperadas;
    if (rechazado) {
        esperadas << tabla;
        if (camino == u"socio")
            esperadas << QStringLiteral("DBQXESPR");
        if (camino == u"80")
            esperadas << QStringLiteral("DBQX80PR");
    }
    QStringList halladas = desvalidadas(antes, qxtest::Foto(e, QStringLiteral("BASZJ"), kTablas));
    halladas.sort();
    esperadas.sort();
    QCOMPARE(halladas, esperadas);
    QCOMPARE(e.errores().count(), 0);
    if (rechazado) {
        QCOMPARE(e.textos(), QStringList{Carga_Texto(aviso)});
        QVERIFY(z.pantalla(pantalla));
        QTRY_VERIFY(z.u.w(columna)->hasFocus());
    }
    // Out through each screen's Salir to the project list: every list on the way shows the
    // record's row (its first) as stored.
    const QString validado = rechazado ? QStringLiteral("0") : QStringLiteral("1");
    const int avisos = e.msg().cuenta();
    for (int paso = 0; paso < 3 && !z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")); ++paso) {
        z.u.click(QStringLiteral("Boton(1)"));
        for (const char *nombre : {"GridCO", "GridSO", "GridPro"}) {
            auto *lista = z.zj->findChild<GridEX *>(QString::fromLatin1(nombre));
            if (!lista || !lista->isVisible() || lista->filas() == 0)
                continue;
            const int c = lista->columnaDe(QStringLiteral("QXZJ_VALIDADO"));
            QVERIFY2(c > 0, nombre);
            QCOMPARE(lista->valor(1, c).toBool(), !rechazado);
        }
    }
    QVERIFY(z.zj->findChild<FrmProy *>(QStringLiteral("FrmProy")));
    QCOMPARE(e.msg().cuenta(), avisos);
    const QString clave = tabla == u"DBQXESPR" ? QString()
        : tabla == u"DBQXILPR"                 ? QStringLiteral(" WHERE QXZJ_IDPRO = %1").arg(camino == u"proyecto" ? 2 : 1)
                                               : QStringLiteral(" WHERE rowid = (SELECT min(rowid) FROM %1)").arg(tabla);
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT QXZJ_VALIDADO FROM %1%2").arg(tabla, clave)),
             validado);
    // A contract left not validated leaves its project not validated once its list is left.
    if (camino == u"fecha" || camino == u"posterior")
        QCOMPARE(e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT QXZJ_VALIDADO FROM DBQXILPR WHERE QXZJ_IDPRO = 2")),
                 validado);
}

// The company stored not validated for a municipality its box refuses: a partner stored judges the
// company again, and the refused code keeps it not validated.
void TstIdaVuelta::socioDeEmpresaConCodigoRechazado()
{
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardar(z);
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                       QStringLiteral("UPDATE DBQXESPR SET QXZJ_MUNICIPIO = '12345', QXZJ_VALIDADO = 0"), {}));
    z.linea(2);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES1")));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(331)});
    z.u.click(QStringLiteral("Boton(0)"));
    z.u.celda(QStringLiteral("GridSO"), 1, 1);
    z.u.click(QStringLiteral("Boton(4)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES21")));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPNES2")));
    QCOMPARE(e.textos(), QStringList{Carga_Texto(331)});
    QCOMPARE(e.cuenta("BASZJ", QStringLiteral("SELECT count(*) FROM DBQXESSO WHERE QXZJ_VALIDADO <> 0")), 3);
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT QXZJ_VALIDADO FROM DBQXESPR")),
             QStringLiteral("0"));
}

void TstIdaVuelta::insercionConCodigoRechazado_data()
{
    QTest::addColumn<QString>("dialogo");
    QTest::addColumn<QString>("columna"); // the code its box refuses ("" none)
    QTest::addColumn<QString>("codigo");
    for (const char *d : {"FrmPNILI41", "FrmPNILI53", "FrmPNILI61"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, codes taken").arg(d))) << d << "" << "";
        QTest::newRow(qPrintable(QStringLiteral("%1, responsible's municipality refused").arg(d)))
            << d << "QXZJ_MUNRES" << "99999";
        QTest::newRow(qPrintable(QStringLiteral("%1, target group refused").arg(d))) << d << "QXZJ_COLEC" << "7";
    }
}

// The insertion project complete and within every limit, stored not validated: a participant cell,
// an expense line or an income line stored works the flag out again. With its codes taken it is
// stored validated; with a code its box refuses it stays not validated.
void TstIdaVuelta::insercionConCodigoRechazado()
{
    QFETCH(QString, dialogo);
    QFETCH(QString, columna);
    QFETCH(QString, codigo);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardar(z);
    // Ten participants, two to insert, expenses of 50.000 of the first type only.
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                       QStringLiteral("UPDATE DBQXILPR SET QXZJ_NPAR_H = 5, QXZJ_NUMINS = 2, QXZJ_PORINS = 20,"
                                      " QXZJ_GASTO1 = 50000, QXZJ_GASTO2 = 0, QXZJ_GASTO3 = 0, QXZJ_GASTO4 = 0,"
                                      " QXZJ_IMPPRE = 50000, QXZJ_TOTAL = 50000 - QXZJ_INGENT - QXZJ_INGPRO,"
                                      " QXZJ_VALIDADO = 0 WHERE QXZJ_IDPRO = 1"),
                       {}));
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                       QStringLiteral("UPDATE DBQXILGC SET QXZJ_IMPORTE = 50000,"
                                      " QXZJ_IMPIMP = CASE QXZJ_TIPO WHEN '1' THEN 50000 ELSE 0 END"),
                       {}));
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                       QStringLiteral("UPDATE DBQXILCO SET QXZJ_PART = 5, QXZJ_DESE_6 = 5, QXZJ_RESTO = 5,"
                                      " QXZJ_EST_I = 5 WHERE QXZJ_SEXO = 'H' AND QXZJ_EDAD = '1'"),
                       {}));
    if (!columna.isEmpty())
        QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                           QStringLiteral("UPDATE DBQXILPR SET %1 = ? WHERE QXZJ_IDPRO = 1").arg(columna), {codigo}));
    const QString s = QStringLiteral("Boton(0)");
    z.abrir(4, false, QStringLiteral("FrmPN1"));
    for (int i = 0; i < 3; ++i)
        z.u.click(s);
    QVERIFY(z.pantalla(QStringLiteral("FrmPNILI4")));
    if (dialogo == u"FrmPNILI41") {
        z.u.click(QStringLiteral("Boton(4)"));
    } else if (dialogo == u"FrmPNILI53") {
        z.u.click(s);
        z.u.click(QStringLiteral("Boton(3)"));
        QVERIFY(z.pantalla(QStringLiteral("FrmPNILI51")));
        z.u.celda(QStringLiteral("GridGA"), 1, 1);
        z.u.click(QStringLiteral("Boton(4)"));
    } else {
        z.u.click(s);
        z.u.click(s);
        z.u.celda(QStringLiteral("GridIN"), 1, 1);
        z.u.click(QStringLiteral("Boton(4)"));
    }
    QVERIFY2(z.pantalla(dialogo), qPrintable(e.textos().join(u'|')));
    e.msg().limpiar();
    z.u.click(s);
    QVERIFY2(!z.pantalla(dialogo), qPrintable(e.textos().join(u'|')));
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT QXZJ_VALIDADO FROM DBQXILPR WHERE QXZJ_IDPRO = 1")),
             columna.isEmpty() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!columna.isEmpty())
        QCOMPARE(e.valor(QStringLiteral("BASZJ"),
                         QStringLiteral("SELECT %1 FROM DBQXILPR WHERE QXZJ_IDPRO = 1").arg(columna)),
                 codigo);
    QCOMPARE(e.errores().count(), 0);
}

void TstIdaVuelta::contratacionConCodigoRechazado_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("validado");
    QTest::newRow("municipality taken") << "01002" << "1";
    QTest::newRow("municipality of four digits") << "0100" << "0";
}

// The contracting project with its contracts validated: leaving its list works its flag out again,
// and a responsible's municipality its box refuses leaves it not validated.
void TstIdaVuelta::contratacionConCodigoRechazado()
{
    QFETCH(QString, codigo);
    QFETCH(QString, validado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardar(z);
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"),
                       QStringLiteral("UPDATE DBQXILPR SET QXZJ_MUNRES = ?, QXZJ_VALIDADO = 1 - ? WHERE QXZJ_IDPRO = 2"),
                       {codigo, validado.toInt()}));
    z.abrir(3, false, QStringLiteral("FrmPNC1"));
    z.u.click(QStringLiteral("Boton(0)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmPN2")));
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(z.pantalla(QStringLiteral("FrmProy")));
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT QXZJ_VALIDADO FROM DBQXILPR WHERE QXZJ_IDPRO = 2")),
             validado);
    QCOMPARE(e.errores().count(), 0);
}

// A several-line box of each line: the steps that show it, and those from it that store.
struct Varias {
    QString tabla, columna;
    Camino abrir, grabar;
};

QMap<QString, Varias> varias()
{
    const QString s = QStringLiteral("Boton(0)"), a = QStringLiteral("Boton(2)");
    auto insercion = [=](int paso) {
        return Varias{"DBQXILPR", paso == 2 ? "QXZJ_PROSPECCION" : "QXZJ_INSE", Camino([=](Zj &z) {
                          z.abrir(4, false, QStringLiteral("FrmPN1"));
                          for (int k = 2; k <= paso; ++k)
                              z.u.click(s);
                      }),
                      Camino([=](Zj &z) {
                          // Back to 1/6, stored there, and left for the list.
                          for (int k = 2; k <= paso + 1; ++k)
                              z.u.click(a);
                          z.u.click(QStringLiteral("Boton(1)"));
                      })};
    };
    QMap<QString, Varias> v;
    v[QStringLiteral("FrmPNILI2")] = insercion(2);
    v[QStringLiteral("FrmPNILI3")] = insercion(3);
    v[QStringLiteral("FrmPNES1")] = {"DBQXESPR", "QXZJ_DESCRIP", Camino([](Zj &z) { z.linea(2); }),
                                     Camino([=](Zj &z) {
                                         for (int k = 0; k < 3; ++k)
                                             z.u.click(s);
                                     })};
    return v;
}

void TstIdaVuelta::saltosDeLinea_data()
{
    QTest::addColumn<QString>("pantalla");
    QTest::addColumn<QString>("guardado");
    for (const QString &p : varias().keys()) {
        QTest::newRow(qPrintable(p + QStringLiteral(", CR LF"))) << p << QStringLiteral("LINEA1\r\nLINEA2\r\n");
        QTest::newRow(qPrintable(p + QStringLiteral(", CR"))) << p << QStringLiteral("LINEA1\rLINEA2");
    }
}

// A stored text of several lines shows its lines; left untouched, leaving asks nothing and a store
// keeps it byte for byte; edited, it is stored as the box holds it.
void TstIdaVuelta::saltosDeLinea()
{
    QFETCH(QString, pantalla);
    QFETCH(QString, guardado);
    qxtest::Escenario e(true);
    QVERIFY(e.ok);
    Zj z(e);
    guardar(z);
    const Varias v = varias().value(pantalla);
    QVERIFY(e.ejecutar(QStringLiteral("BASZJ"), QStringLiteral("UPDATE %1 SET %2 = ?").arg(v.tabla, v.columna),
                       {guardado}));
    const QString consulta = QStringLiteral("SELECT hex(%1) FROM %2").arg(v.columna, v.tabla);
    const QString hex = QString::fromLatin1(guardado.toUtf8().toHex().toUpper());
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), consulta), hex);
    v.abrir(z);
    QVERIFY(z.pantalla(pantalla));
    QCOMPARE(z.u.w<QPlainTextEdit>(v.columna)->document()->blockCount(), guardado.count(u'\r') + 1);
    z.u.click(QStringLiteral("Boton(1)"));
    QVERIFY(!z.pantalla(pantalla));
    QCOMPARE(e.textos(), QStringList());
    v.abrir(z);
    v.grabar(z);
    QVERIFY(!z.pantalla(pantalla));
    QCOMPARE(e.textos(), QStringList());
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), consulta), hex);
    // Edited: two lines typed, stored as the box holds them.
    v.abrir(z);
    z.u.escribir(v.columna, QStringLiteral("UNO"));
    qxtest::Usuario::intro();
    qxtest::Usuario::teclear(QStringLiteral("DOS"));
    v.grabar(z);
    QCOMPARE(e.textos(), QStringList());
    QCOMPARE(e.valor(QStringLiteral("BASZJ"), QStringLiteral("SELECT %1 FROM %2").arg(v.columna, v.tabla)),
             QStringLiteral("UNO\nDOS"));
}

QX_TEST(TstIdaVuelta)
#include "tst_idavuelta.moc"
