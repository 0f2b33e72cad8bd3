#pragma once
// What the infrastructure program's form tests share: the program started for the test entity and
// the ways into its project list and pages, each taken as a person takes it.
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/FrmProy.h"
#include "apps/infrastructure/MDISoJZ.h"
#include "apps/shared/Programa.h"
#include "libs/small/T_clsJZ.h"
#include "platform/testsupport/Escenario.h"
#include "platform/testsupport/Presentacion.h"
#include "platform/testsupport/Usuario.h"
#include "platform/ui/GridEX.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>
#include <functional>

using namespace jz04;

namespace jz {

using qxtest::EnDialogo;

// JZ04 started as QX04 starts it, for the test entity.
struct Arranque {
    explicit Arranque(const qxtest::Escenario &e)
    {
        ventana = Programa::Abrir<MDISoJZ>(e.dir(), qxtest::EntidadPrueba::Argumento(), sesion);
        jz = static_cast<MDISoJZ *>(ventana.get());
        u.setVentana(jz);
    }
    // The project list, by the toolbar.
    FrmProy *Proyectos()
    {
        u.click(jz->accion(QStringLiteral("PROYECTOS")));
        return jz->lista();
    }
    // Nuevo on the list and the short description accepted: page 1 of the new project.
    void Nuevo(const QString &descripcion)
    {
        EnDialogo([descripcion](QWidget *d) {
            qxtest::Usuario du(d);
            du.escribir(QStringLiteral("txtDescrip"), descripcion);
            du.click(QStringLiteral("Boton(0)"));
        });
        u.click(QStringLiteral("Boton(0)"));
    }
    // The project list, then Nuevo with its short description: page 1 of the new project shows.
    void Nuevo_Proyecto(const QString &descripcion)
    {
        Proyectos();
        Nuevo(descripcion);
        QTRY_COMPARE(pagina(), 1);
    }
    // The project of row `fila` of the list, opened with Modificar: its page 1 shows.
    void Abrir(int fila)
    {
        u.celda(QStringLiteral("GridPro"), fila, 1);
        u.click(QStringLiteral("Boton(1)"));
        QTRY_COMPARE(pagina(), 1);
    }
    GridEX *grid(const QString &nombre) const { return u.w<GridEX>(nombre); }
    int pagina() const { return jz->flujo().Visible(); }

    Sesion sesion;
    std::unique_ptr<VentanaPrograma> ventana;
    MDISoJZ *jz = nullptr;
    qxtest::Usuario u;
};

// A text of `n` characters as long and wide as the screens take: capitals, accented ones, "Ñ"
// and an apostrophe (one word in an inventory's one-word rows).
inline QString Largo(int n)
{
    return qxtest::Texto_Largo(n, QStringLiteral("ÁLAVA D'ÑARRONDO: REHABILITACIÓN ÍNTEGRA DEL PABELLÓN ÚNICO Y MUSEO WÜRTH, "));
}

// Project `nro` of the test entity with the longest data each box of the pages takes: texts to
// their lengths (the short description as long as the new-project dialog takes it), counts of
// four digits, the largest amounts of nine digits, and codes that exist.
inline T_clsJZ Proyecto_Largo(qint32 nro)
{
    T_clsJZ p;
    p.QXPRNIF = qxtest::EntidadPrueba::NIF;
    p.QXPRDISCRIMI = qxtest::EntidadPrueba::DISCRIMI;
    p.QXPRSERV = QStringLiteral("4");
    p.QXPRTIPO = QStringLiteral("12");
    p.QXPRSUBTIPO = QStringLiteral("70");
    p.QXPRANIO = QStringLiteral("2004");
    p.QXPRIDPRO = nro;
    p.QXPRDESPRO = Largo(255);
    p.QXPRDNIRESP = QStringLiteral("12345678");
    p.QXPRLETRARESP = QStringLiteral("Z");
    p.QXPRRESP = Largo(50);
    p.QXPRDOMRES = Largo(50);
    p.QXPRMUNRES = QStringLiteral("48093");
    p.QXPRCPRES = QStringLiteral("48730");
    p.QXPRTFNORES = QStringLiteral("946170088 EXT.9");
    p.QXPRFAXRES = QStringLiteral("946170089 EXT.9");
    p.QXPRMAILRES = QStringLiteral("administracion.general@ayuntamiento-de-abalos.eus");
    p.QXPRTIPOACTUACION = QStringLiteral("2");
    p.QXPRCATEGORIA = QStringLiteral("21");
    p.QXPRACTUA_TXT = Largo(255);
    p.QXPRACTUA_DESC = Largo(900) + QStringLiteral("\n") + Largo(600);
    p.QXPRACTUA_DOMI = Largo(50);
    p.QXPRACTUA_MUNI = QStringLiteral("48072");
    p.QXPRACTUA_CPOS = QStringLiteral("48710");
    p.QXPREDIS_H = p.QXPREDIS_M = p.QXPRPDIR_H = p.QXPRPDIR_M = p.QXPRPIND_H = p.QXPRPIND_M = 9999;
    p.QXPRBONI = true;
    p.QXPRFFIN = QStringLiteral("6");
    p.QXPRFINAN_MUNI = p.QXPRFINAN_ORB = p.QXPRFINAN_OTROS = 999999999;
    p.QXPRFINAN_MUNI_POR = p.QXPRFINAN_ORB_POR = p.QXPRFINAN_OTROS_POR = 33.33;
    p.QXPRIMPHS = 2999999997;
    p.QXPREPIGRAFE = QStringLiteral("MWÑ9999");
    return p;
}

// A stored project whose every field passes validation but the items and the financing.
inline const char *const kCompleto =
    "INSERT INTO DBQX70PR (QXPRNIF, QXPRDISCRIMI, QXPRSERV, QXPRTIPO, QXPRSUBTIPO, QXPRANIO, QXPRNUMEXP, QXPRIDPRO,"
    " QXPRDESPRO, QXPRDNIRESP, QXPRLETRARESP, QXPRRESP, QXPRDOMRES, QXPRMUNRES, QXPRCPRES, QXPRTFNORES, QXPRFAXRES,"
    " QXPRMAILRES, QXPRTIPOACTUACION, QXPRCATEGORIA, QXPRACTUA_TXT, QXPRACTUA_DESC, QXPRACTUA_DOMI, QXPRACTUA_MUNI,"
    " QXPRACTUA_CPOS, QXPREDIS_H, QXPREDIS_M, QXPRPDIR_H, QXPRPDIR_M, QXPRPIND_H, QXPRPIND_M, QXPRBONI, QXPRFFIN,"
    " QXPRFINAN_MUNI, QXPRFINAN_ORB, QXPRFINAN_OTROS, QXPRFINAN_MUNI_POR, QXPRFINAN_ORB_POR, QXPRFINAN_OTROS_POR,"
    " QXPRIMPHS, QXPREPIGRAFE, QXPRVALIDADO) VALUES ('%1', '%2', '4', '12', '70', '2004', 0, 1, 'REFUGIO',"
    " '12345678', 'Z', 'JON ARANA', 'PLAZA 1', '48020', '48300', '944000000', '', 'jon@ejemplo.eus', '1', '11',"
    " 'REFUGIO DE MONTAÑA', 'OBRAS', 'MONTE', '48031', '48310', 0, 0, 2, 1, 0, 0, 0, '3', 0, 0, 0, 0, 0, 0, 0, '673',"
    " 0);";

// From page 1 on to page n.
inline void Hasta(Arranque &a, int n)
{
    for (int k = a.pagina(); k < n; ++k) {
        a.u.click(k == 2 ? QStringLiteral("Boton(0)") : k == 4 ? QStringLiteral("Boton(4)") : QStringLiteral("Boton(1)"));
        QTRY_COMPARE_WITH_TIMEOUT(a.pagina(), k + 1, 2000);
    }
}

// Statements on the infrastructure database with the test entity's key as %1 and %2.
inline bool SqlJZ(const qxtest::Escenario &e, const QString &sentencias)
{
    return e.sql(QStringLiteral("BASJZ"),
                 QString(sentencias).arg(qxtest::EntidadPrueba::NIF, qxtest::EntidadPrueba::DISCRIMI));
}

} // namespace jz
