/*
 * Stores action 1 with its wizard answers, then opens either criteria screen on it as if coming
 * from page 3/3. Tests build the fixture, open a screen, page through it with siguiente and
 * compare the database, which memo and puntos read directly.
 */
#pragma once
// A stored action on its assessment-criteria screens.
#include "apps/training/criteria/FrmCri.h"
#include "apps/training/criteria/FrmCriB.h"
#include "apps/training/tests/Accion.h"
#include "libs/training/ClsKWVA.h"

namespace kwtest {

using kw04::FrmCri;
using kw04::FrmCriB;

// A stored action of a type on its criteria screen (page 3/3 stores it before it opens them); the
// screens it leaves for are stand-ins.
struct Criterios : Accion {
    explicit Criterios(int tipo = 8, const QString &sql = {}) : Accion(tipo, sql)
    {
        for (const char *nombre : {"FrmRAc", "FrmPN6", "FrmAccion"})
            k.kw->Registrar_Pantalla(QString::fromLatin1(nombre), [](ModVarCon &, MDISoKaw &) { return new QWidget; });
        ModVarCon &s = k.estado();
        // Must match the number the wizard answers are stored under below.
        s.gtAccion.QXACNRO = 1;
        s.gtAccion.QXACNPD = 12;
        s.gtAccion.QXACNUMPAR = 30;
        s.gtAccion.QXACNHD3 = 450;
        ClsKW().Graba_Accion(s.baseKW(), Modo_Grabar::Nuevo, s.gtAccion);
        s.gbAccionNueva = false;
        ModNav::Graba_Configuracion(s, s.respuestas, 1);
        s.gbRespuestasPendientes = false;
    }
    FrmCri *A(const T_clsValA *guardada = nullptr)
    {
        // Stored before the screen is made, because a screen reads its record while being
        // constructed; null leaves the database as it is.
        if (guardada)
            ClsKWVA().Graba_Valoracion(k.estado().baseKW(), Modo_Grabar::Modificar, *guardada);
        return static_cast<FrmCri *>(Abrir(QStringLiteral("FrmCri"), QStringLiteral("FrmPN6")));
    }
    FrmCriB *B()
    {
        return static_cast<FrmCriB *>(Abrir(QStringLiteral("FrmCriB"), QStringLiteral("FrmPN6")));
    }
    void siguiente(int veces = 1)
    {
        for (int i = 0; i < veces; ++i) {
            k.u.click(QStringLiteral("Boton(2)"));
            // Lets one page change finish, deferred deletions included, before the next click.
            Pasar();
        }
    }
    // Filters by field name alone, so it expects memo rows of a single action.
    QString memo(const QString &campo)
    {
        return e.valor("BASKW", "SELECT QXVAVALOR FROM DBQXKWVAM WHERE QXVACAMPO = ?", {campo});
    }
    double puntos() { return e.valor("BASKW", "SELECT QXVAVAL FROM DBQXKWVA").toDouble(); }
};

} // namespace kwtest
