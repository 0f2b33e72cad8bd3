#pragma once
// What the infrastructure program's form tests share: the program started for the test entity and
// the ways into its project list and pages, each taken as a person takes it.
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/FrmProy.h"
#include "apps/infrastructure/MDISoJZ.h"
#include "apps/shared/Programa.h"
#include "platform/testsupport/Escenario.h"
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

// Statements on the infrastructure database with the test entity's key as %1 and %2.
inline bool SqlJZ(const qxtest::Escenario &e, const QString &sentencias)
{
    return e.sql(QStringLiteral("BASJZ"),
                 QString(sentencias).arg(qxtest::EntidadPrueba::NIF, qxtest::EntidadPrueba::DISCRIMI));
}

} // namespace jz
