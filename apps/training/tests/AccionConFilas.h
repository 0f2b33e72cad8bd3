#pragma once
// A stored action with a row in each of its lists, opened from the action list.
#include "apps/training/shell/Consultas.h"
#include "apps/training/tests/Accion.h"
#include "libs/training/ClsKW.h"
#include "libs/training/ClsKWVA.h"
#include "platform/testsupport/OtraCopia.h"

#include <QStringList>

namespace kwtest {

// Action 1 of type 8, validated, with a row in each of its lists, its cost lines as its rows give
// them: own staff 3.000, external 100, premises 200, equipment 120 owned and 180 other, one
// miscellaneous line of 500; cost 4.100. One work centre.
inline const QString kFilasAccion = QStringLiteral(
    "INSERT INTO DBQXKWAC (QXACNIF, QXACDISCRIMI, QXACNRO, QXACTIPOAC, QXACDENOM, QXACDESCRIP, QXACVAL, QXACCPP,"
    " QXACCPE, QXACCLOC, QXACCEQU, QXACCVAR, QXACCOSTE)"
    " VALUES (' 12345674', 'ZZ', 1, 8, 'SOLDADURA', 'CURSO', '1', 3000, 100, 200, 300, 500, 4100);"
    "INSERT INTO DBQXKWPE (QXPENIF, QXPEDISCRIMI, QXPENRO, QXPENPERS, QXPEDNI, QXPELETRA, QXPENOMB, QXPECOSHOR,"
    " QXPETIPE) VALUES (' 12345674', 'ZZ', 1, 1, '12345678', 'Z', 'ANE', 3000, 'P'),"
    " (' 12345674', 'ZZ', 1, 2, '87654321', 'X', 'PEIO', 100, 'E');"
    "INSERT INTO DBQXKWLO (QXLONIF, QXLODISCRIMI, QXLONRO, QXLOLOC, QXLOTIPLOC, QXLODIRLOC, QXLOAMIMP)"
    " VALUES (' 12345674', 'ZZ', 1, 1, 'A', 'KALE NAGUSIA 1', 200);"
    "INSERT INTO DBQXKWEQ (QXEQNIF, QXEQDISCRIMI, QXEQNRO, QXEQNEQUI, QXEQTIPEQ, QXEQEDESC, QXEQEFECADQU,"
    " QXEQEVALAMOR, QXEQEAMORACU, QXEQIMPIMP) VALUES (' 12345674', 'ZZ', 1, 1, 'P', 'TORNO', '2004-01-01', 1000,"
    " 100, 120), (' 12345674', 'ZZ', 1, 2, 'O', 'GRUA', NULL, NULL, NULL, 180);"
    "INSERT INTO DBQXKWGV (QXGVNIF, QXGVDISCRIMI, QXGVNRO, QXGVNGV, QXGVCONCEPTO, QXGVIMPORTE)"
    " VALUES (' 12345674', 'ZZ', 1, 1, 'SEGUROS', 500);"
    "INSERT INTO DBQXKWCT (QXCTNIF, QXCTDISCRIMI, QXCTNRO, QXCTNREN, QXCTRAZSOC)"
    " VALUES (' 12345674', 'ZZ', 1, 1, 'TALLER');");

// The tables the action's screens write.
inline const QStringList kTablasAccion{QStringLiteral("DBQXKWAC"), QStringLiteral("DBQXKWPE"),
                                       QStringLiteral("DBQXKWLO"), QStringLiteral("DBQXKWEQ"),
                                       QStringLiteral("DBQXKWGV"), QStringLiteral("DBQXKWCT"),
                                       QStringLiteral("DBQXKWVA"), QStringLiteral("DBQXKWAX")};

// The stored cost lines of action 1 and its cost: "own|external|premises|equipment|misc.|cost".
inline const char *const kCostes = "SELECT QXACCPP || '|' || QXACCPE || '|' || QXACCLOC || '|' || QXACCEQU || '|'"
                                   " || QXACCVAR || '|' || QXACCOSTE FROM DBQXKWAC WHERE QXACNRO = 1";

// What another copy of the program does to action 1's rows while this copy's screens are open:
// `sentencia`, then, when `guarda`, the action's cost lines stored as that copy's own store does.
inline bool Otra_Copia_Cambia(const ModVarCon &s, const QString &sentencia, bool guarda)
{
    return qxtest::En_Otra_Copia([&] {
        if (!Consultas::Ejecutar(s.baseKW(), sentencia, {}))
            return false;
        if (!guarda)
            return true;
        T_clsKW a = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
        return ClsKW().Graba_Costes(s.baseKW(), a);
    });
}

// kFilasAccion with action 1's pages 1/3 and 2/3 and its staff complete, so that Siguiente and the
// editors' Aceptar go on.
inline const QString kAccionCompleta =
    kFilasAccion
    + QStringLiteral("UPDATE DBQXKWAC SET QXACOBJETIVOS = 'SOLDAR', QXACDESCCOL = 'PARADOS', QXACTEMARIO = 'SOLDADURA',"
                     " QXACMATEM = 'SEGURIDAD', QXACMANOM = 'ANE', QXACMAAP1 = 'GOIRI', QXACMAAP2 = 'LASA',"
                     " QXACMADNI = '12345678', QXACMALET = 'Z', QXACMAEXP = '5', QXACMAHOR = 100;"
                     "UPDATE DBQXKWPE SET QXPEAPELLS = 'GOIRI', QXPETITULA = 'LIC', QXPEENTIDAD = 'TALLER',"
                     " QXPEANIOSF = '3';");

// From the main window as a person goes: the action list from the toolbar, then, unless `hasta` is
// "FrmAccion", action 1 opened with Modificar and its pages left with Siguiente up to `hasta`
// ("FrmPN5" page 2/3, "FrmPN6" page 3/3, "FrmPN7" its budget). False when another screen shows.
inline bool Ir_Hasta(Kawira &k, const QString &hasta)
{
    const auto pasar = [&](const QString &boton) {
        k.u.click(boton);
        Accion::Pasar();
    };
    k.u.click(k.kw->accion(QStringLiteral("ACCIO")));
    Accion::Pasar();
    const QStringList camino{QStringLiteral("FrmAccion"), QStringLiteral("FrmPN4"), QStringLiteral("FrmPN5"),
                             QStringLiteral("FrmPN6"), QStringLiteral("FrmPN7")};
    for (const QString &pantalla : camino) {
        if (!k.kw->Pantalla(pantalla))
            return false;
        if (pantalla == hasta)
            return true;
        if (pantalla == u"FrmAccion")
            k.u.celda(QStringLiteral("GridAcc"), 1, 1);
        pasar(pantalla == u"FrmAccion" ? QStringLiteral("Boton(1)")
                                        : pantalla == u"FrmPN6" ? QStringLiteral("Boton(3)") : QStringLiteral("Boton(2)"));
    }
    return false;
}

// What another copy of the program does to action 1, as its own calls (run it through
// qxtest::En_Otra_Copia): deletes it with its rows, then stores an action 1 of its own with rows
// in each of its lists under the same numbers, named "DEL OTRO".
inline bool Recrear_Accion(const qxtest::Escenario &e, const ModVarCon &s)
{
    return Borra_Accion(s, 1)
        && e.sql("BASKW", QString(kFilasAccion).replace(QStringLiteral("'SOLDADURA'"), QStringLiteral("'DEL OTRO'")));
}

// The action as the list opens it (read into the state, its answers stored), no screen open yet;
// `letra` ("C", "E") is the user's language when given.
struct Plan : Accion {
    explicit Plan(const QString &letra = {}) : Accion(8, kFilasAccion, letra)
    {
        ModVarCon &s = k.estado();
        s.gtAccion = ClsKW().Recupera_Accion(s.baseKW(), s.nif(), s.discrimi(), 1);
        s.giNroAccion = 1;
        s.gbAccionNueva = false;
        s.gbRespuestasPendientes = false;
        s.gbDesdeAcciones = true;
        ModNav::Graba_Configuracion(s, s.respuestas, 1);
    }
    // Page 3/3 of the action, as page 2/3 leaves to it.
    bool Pagina3()
    {
        return Abrir(QStringLiteral("FrmPN6"), QStringLiteral("FrmPN5"));
    }
    // The budget screen, reached from page 3/3 by its button (which stores the action first).
    bool Presupuesto()
    {
        if (!Pagina3())
            return false;
        k.u.click(QStringLiteral("Boton(3)"));
        Pasar();
        return k.kw->Pantalla(QStringLiteral("FrmPN7"));
    }
    QString costes() { return e.valor("BASKW", kCostes); }
    // The criteria's second page with the work centres ticked (the criteria stored so), from which
    // CmdDat(61) opens them; the screens the criteria leave for are stand-ins.
    bool Pagina_Centros()
    {
        ModVarCon &s = k.estado();
        T_clsValA v = ClsKWVA().Inicializa_Valoracion(s.nif(), s.discrimi(), 1);
        v.QXVA06IDE = true;
        if (!ClsKWVA().Graba_Valoracion(s.baseKW(), Modo_Grabar::Modificar, v))
            return false;
        for (const char *nombre : {"FrmRAc", "FrmAccion"})
            k.kw->Registrar_Pantalla(QString::fromLatin1(nombre), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
        if (!Abrir(QStringLiteral("FrmCri"), QStringLiteral("FrmPN6")))
            return false;
        k.u.click(QStringLiteral("Boton(2)"));
        Pasar();
        return w(QStringLiteral("CmdDat(61)"))->isEnabled();
    }
};

} // namespace kwtest
