#pragma once
// Stored records of every line of the test entity, for the tests that open each of their screens.
#include "Completos.h"
#include "Zj.h"
#include "libs/employment/ClsIL.h"
#include "platform/testsupport/Escenario.h"

#include <QtTest>

namespace zjtest {

using qxtest::EntidadPrueba;

// The employment tables those records are stored in.
inline const QStringList kTablas = {"DBQXILPR", "DBQXILCO", "DBQXILGC", "DBQXILIN", "DBQXILDC",
                                    "DBQXILCP", "DBQXESPR", "DBQXESSO", "DBQX80PR", "DBQX80DC"};

// Another copy's delete of the test entity's project `id` of the IL line with every row keyed to
// it, under the identity of the project as it reads it now.
inline bool Borrar_Proyecto(const QString &base, qint32 id)
{
    ClsIL il;
    const QString nif = EntidadPrueba::NIF, dis = EntidadPrueba::DISCRIMI, linea = QStringLiteral("IL");
    return il.Borrar_Proyecto(base, nif, dis, linea, id, il.Recupera_Proyecto(base, nif, dis, linea, id).Identidad);
}

// An insertion project (1) with its statistics, an expense line of type 1 and an income line; a
// contracting project (2) with a contract at date and a later contract; the company with a partner;
// the line-80 application with a contract. The contracts and the partner are complete: their
// stores ask nothing. Each record is stored again over its rows, as the program stores it.
inline void Guardar_Todo(const Zj &z)
{
    const QString base = z.base();
    const QString nif = EntidadPrueba::NIF, discrimi = EntidadPrueba::DISCRIMI;
    ClsIL il;
    T_clsIL i = zjtest::ProyectoIL(1, QStringLiteral("I"), QStringLiteral("INSERCION"));
    i.QXZJ_GASTO1 = i.QXZJ_IMPPRE = 1000;
    i.QXZJ_INGENT = 400;
    i.QXZJ_TOTAL = 600;
    QVERIFY(il.Graba_Proyecto(base, zj::NUEVO, i));
    QVERIFY(il.Graba_Estadistica_Inicio(base, i));
    QVERIFY(z.e.ejecutar("BASZJ", "UPDATE DBQXILCO SET QXZJ_DESE_6 = 3 WHERE QXZJ_SEXO = 'M' AND QXZJ_EDAD = '1'", {}));
    T_clsGasto234 g = *il.Inicializa_Gasto234(nif, discrimi, base, QStringLiteral("IL"), 1, 1);
    g.QXZJ_CONCEPTO = QStringLiteral("MATERIAL");
    g.QXZJ_IMPORTE = g.QXZJ_IMPIMP = 1000;
    QVERIFY(il.Graba_Gasto234(base, zj::NUEVO, g));
    T_clsIngreso n = *il.Inicializa_Ingreso(nif, discrimi, base, QStringLiteral("IL"), 1);
    n.QXZJ_ENTIDAD = QStringLiteral("DIPUTACION");
    n.QXZJ_IMPORTE = 400;
    QVERIFY(il.Graba_Ingreso(base, zj::NUEVO, n));
    QVERIFY(il.Graba_Proyecto(base, zj::Modificar, i));

    T_clsIL c = zjtest::ProyectoIL(2, QStringLiteral("C"), QStringLiteral("CONTRATOS"));
    QVERIFY(il.Graba_Proyecto(base, zj::NUEVO, c));
    T_clsContratoFecha f = *il.Inicializa_ContratoFecha(nif, discrimi, base, QStringLiteral("IL"), 2);
    persona(f);
    contrato(f);
    origen(f);
    f.QXZJ_JORNADA = 1;
    f.QXZJ_FECINI = QStringLiteral("01/08/2003");
    QVERIFY(il.Graba_ContratoFecha(base, zj::NUEVO, f));
    T_clsContratoPosterior p = *il.Inicializa_ContratoPosterior(nif, discrimi, base, QStringLiteral("IL"), 2);
    origen(p);
    p.QXZJ_TIPCON = QStringLiteral("402");
    p.QXZJ_SEXO = 1;
    p.QXZJ_COLEC = QStringLiteral("1");
    p.QXZJ_DESC_RIESG = QStringLiteral("RIESGO");
    p.QXZJ_CNO = QStringLiteral("970");
    p.QXZJ_DURA = 12;
    p.QXZJ_IMPCON = 1000;
    p.QXZJ_MUNI = QStringLiteral("48093");
    p.QXZJ_VALIDADO = true;
    QVERIFY(il.Graba_ContratoPosterior(base, zj::NUEVO, p));
    QVERIFY(il.Graba_Proyecto(base, zj::Modificar, c));

    T_clsES es = il.Recupera_ProyectoES(base, nif, discrimi, QStringLiteral("9"), QStringLiteral("12"),
                                        QStringLiteral("ES"), QStringLiteral("2004"));
    es.QXZJ_FCAPITALPR = 2000;
    QVERIFY(il.Graba_ProyectoES(base, zj::NUEVO, es));
    T_clsSocioES s = *il.Inicializa_SocioES(nif, discrimi, base, QStringLiteral("ES"));
    persona(s);
    s.QXZJ_DNI = QStringLiteral("10000001");
    s.QXZJ_DNILTR = QStringLiteral("S");
    s.QXZJ_MUNICIPIO = QStringLiteral("01002");
    s.QXZJ_DESEMBOL = 2000;
    s.QXZJ_VALIDADO = true;
    QVERIFY(il.Graba_SocioES(base, zj::NUEVO, s));
    QVERIFY(il.Graba_ProyectoES(base, zj::Modificar, es));

    T_cls80 a = il.Recupera_Proyecto80(base, nif, discrimi, QStringLiteral("9"), QStringLiteral("12"),
                                       QStringLiteral("80"), QStringLiteral("2004"));
    a.QXZJ_RESP = QStringLiteral("ANE");
    QVERIFY(il.Graba_Proyecto80(base, a));
    T_clsContrato80 o = *il.Inicializa_Contrato80(nif, discrimi, base, QStringLiteral("80"));
    persona(o);
    contrato(o);
    o.QXZJ_DNI = QStringLiteral("22222222");
    o.QXZJ_DNILTR = QStringLiteral("J");
    o.QXZJ_JORNADA = 2;
    o.QXZJ_FECINI = QStringLiteral("01/01/2004");
    o.QXZJ_FEC_CONV = QStringLiteral("05/05/2004");
    o.QXZJ_HORAS_CONT = 40;
    o.QXZJ_HORAS_CONV = 20;
    QVERIFY(il.Graba_Contrato80(base, zj::NUEVO, o));
}

// The company as the line reads it for the test entity, with every datum of step 1/3.
inline T_clsES empresa(const Zj &z)
{
    T_clsES p = ClsIL().Recupera_ProyectoES(z.base(), EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, QStringLiteral("9"),
                                            QStringLiteral("12"), QStringLiteral("ES"), QStringLiteral("2004"));
    p.QXZJ_DNIRESP = QStringLiteral("12345678");
    p.QXZJ_LETRARESP = QStringLiteral("Z");
    p.QXZJ_RESP = QStringLiteral("ANE LASA");
    p.QXZJ_FECINSC = QStringLiteral("01/02/2004");
    p.QXZJ_DESCRIP = QStringLiteral("Cooperativa de soldadura.");
    p.QXZJ_DOMICILIO = QStringLiteral("KALE 1");
    p.QXZJ_CP = QStringLiteral("48020");
    p.QXZJ_MUNICIPIO = QStringLiteral("48020");
    return p;
}

// Stored partners of these disbursements, validated.
inline void socios(const Zj &z, const QList<double> &desembolsos)
{
    ClsIL il;
    for (int i = 0; i < desembolsos.size(); ++i) {
        T_clsSocioES s = *il.Inicializa_SocioES(EntidadPrueba::NIF, EntidadPrueba::DISCRIMI, z.base(), QStringLiteral("ES"));
        s.QXZJ_DNI = QStringLiteral("1000000%1").arg(i);
        s.QXZJ_NOMBRE = QStringLiteral("SOCIO%1").arg(i + 1);
        s.QXZJ_DESEMBOL = desembolsos.at(i);
        s.QXZJ_VALIDADO = true;
        QVERIFY(il.Graba_SocioES(z.base(), zj::NUEVO, s));
    }
}

// Insertion project 1 complete and within every limit, stored validated over its rows: five
// women and five men under 25, two to insert, an expense line of 50.000 of type 1, and the income
// lines given (number, amount), each of the body "ENTE <number>".
inline void Guardar_Insercion_Valida(const Zj &z, const QList<std::pair<qint32, double>> &ingresos)
{
    const QString base = z.base();
    const QString nif = EntidadPrueba::NIF, discrimi = EntidadPrueba::DISCRIMI, il = QStringLiteral("IL");
    QVERIFY(ClsIL().En_Transaccion(base, [&](ClsIL &t) {
        T_clsIL p = zjtest::ProyectoIL(1, QStringLiteral("I"), QStringLiteral("TALLER DE SOLDADURA"));
        p.QXZJ_DNIRESP = QStringLiteral("12345678");
        p.QXZJ_LETRARESP = QStringLiteral("Z");
        p.QXZJ_RESP = QStringLiteral("ANE LASA");
        p.QXZJ_DOMRES = QStringLiteral("KALE NAGUSIA 1");
        p.QXZJ_CPRES = p.QXZJ_MUNRES = QStringLiteral("48020");
        p.QXZJ_NUMPUES = 5;
        p.QXZJ_PROSPECCION = QStringLiteral("Captación por los servicios sociales.");
        p.QXZJ_FINI = QStringLiteral("01/03/2004");
        p.QXZJ_FFIN = QStringLiteral("30/11/2004");
        p.QXZJ_HORAS = 300;
        p.QXZJ_INSE = QStringLiteral("Soldadura por arco.");
        p.QXZJ_COLEC = QStringLiteral("2");
        p.QXZJ_NUMINS = 2;
        p.QXZJ_VALIDADO = true;
        if (!t.Graba_Proyecto(base, zj::NUEVO, p) || !t.Graba_Estadistica_Inicio(base, p))
            return false;
        for (const char *sexo : {"M", "H"}) {
            T_clsEstadistica c = t.Recupera_Estadistica(base, nif, discrimi, il, 1, QString::fromLatin1(sexo),
                                                        QStringLiteral("1"));
            c.QXZJ_PART = c.QXZJ_DESE_6 = c.QXZJ_RESTO = c.QXZJ_EST_I = 5;
            if (!t.Graba_Estadistica(base, zj::Modificar, c))
                return false;
        }
        T_clsGasto234 g;
        clave(g, il);
        g.QXZJ_IDPRO = 1;
        g.QXZJ_TIPO = QStringLiteral("1");
        g.QXZJ_IDGASTO = 1;
        g.QXZJ_CONCEPTO = QStringLiteral("TUTOR");
        g.QXZJ_IMPORTE = g.QXZJ_IMPIMP = 50000;
        if (!t.Graba_Gasto234(base, zj::NUEVO, g))
            return false;
        for (const auto &[id, importe] : ingresos) {
            T_clsIngreso i;
            clave(i, il);
            i.QXZJ_IDPRO = 1;
            i.QXZJ_IDING = id;
            i.QXZJ_ENTIDAD = QStringLiteral("ENTE %1").arg(id);
            i.QXZJ_IMPORTE = importe;
            if (!t.Graba_Ingreso(base, zj::NUEVO, i))
                return false;
        }
        return t.Graba_Proyecto(base, zj::Modificar, p);
    }));
}

} // namespace zjtest
