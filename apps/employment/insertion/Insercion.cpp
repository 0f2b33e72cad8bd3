/*
 * Moves the user between the screens of one insertion project and wraps the stores those screens
 * ask for. Steps are made by name, while dialogs and lists replace a step and later return to it.
 * A store runs its callback through Grabar_Detalle, with Grabar_Con_Item or Grabar_Totales writing
 * the rows and the totals inside it. gsModoProyecto decides whether the project is added or
 * updated, so Proyecto_Grabado has to follow a successful store.
 */
#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/insertion/FrmPN1.h"
#include "apps/employment/insertion/FrmPNILI2.h"
#include "apps/employment/insertion/FrmPNILI3.h"
#include "apps/employment/insertion/FrmPNILI4.h"
#include "apps/employment/insertion/FrmPNILI5.h"
#include "apps/employment/insertion/FrmPNILI51.h"
#include "apps/employment/insertion/FrmPNILI6.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/Responsable.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>
#include <memory>

namespace zj04 {

Insercion::Insercion(ModVaCo &estado, MDISoZJ &ventana) : Pasos(estado, ventana, QStringLiteral("Insercion"))
{
}

Insercion &Insercion::De(ModVaCo &estado, MDISoZJ &ventana)
{
    // The search goes by object name among the window's direct children, so this name must match
    // the one the constructor gives to Pasos.
    if (auto *i = ventana.findChild<Insercion *>(QStringLiteral("Insercion"), Qt::FindDirectChildrenOnly))
        return *i;
    return *new Insercion(estado, ventana);
}

void Insercion::Abrir(ModVaCo &estado, MDISoZJ &ventana)
{
    De(estado, ventana).Ir(QStringLiteral("FrmPN1"), QStringLiteral("QXZJ_DENCOR"));
}

QWidget *Insercion::Nueva(const QString &nombre)
{
    if (nombre == u"FrmPN1")
        return new FrmPN1(m_estado, *this);
    if (nombre == u"FrmPNILI2")
        return new FrmPNILI2(m_estado, *this);
    if (nombre == u"FrmPNILI3")
        return new FrmPNILI3(m_estado, *this);
    if (nombre == u"FrmPNILI4")
        return new FrmPNILI4(m_estado, *this);
    if (nombre == u"FrmPNILI5")
        return new FrmPNILI5(m_estado, *this);
    if (nombre == u"FrmPNILI6")
        return new FrmPNILI6(m_estado, *this);
    // Dialogs and the expense list are not steps: their callers build them, and their names give
    // null here.
    return nullptr;
}

void Insercion::Sustituir(QWidget *desde, QWidget *nueva)
{
    Olvidar(desde);
    m_ventana.Cerrar(desde);
    m_ventana.mostrarHija(nueva);
}

void Insercion::Volver(QWidget *desde, const QString &paso, const QString &foco)
{
    if (Ir(paso, foco, desde))
        m_ventana.Cerrar(desde);
}

void Insercion::Lista_Gastos(QWidget *desde)
{
    // Made, then read, then shown: nothing it does as it is made or shown falls inside the read.
    auto lista = std::make_unique<FrmPNILI51>(m_estado, *this);
    // The list is released to the window only after a successful read; otherwise the unique_ptr
    // deletes it without its ever having been shown.
    if (Lee_Junto_O_Cierra(desde, [&] { lista->Leer_Filas(); }))
        Sustituir(desde, lista.release());
}

std::optional<db::Parent> Insercion::Registro() const
{
    return Proyecto_Guardado(m_estado);
}

bool Insercion::Lee_Filas(const QString &nombre) const
{
    return nombre == u"FrmPNILI4" || nombre == u"FrmPNILI5" || nombre == u"FrmPNILI6";
}

bool Insercion::Sin_Lista(const QString &nombre) const
{
    return nombre == u"FrmPNILI5";
}

bool Insercion::Sin_Cambios() const
{
    return ModFunci::Sin_Cambios_Proyecto(m_estado.gtProyecto, m_estado.gtProyectoGuardado);
}

bool Insercion::Grabar_Proyecto(ClsIL &il, T_clsIL &proyecto, const zj::Juicio<T_clsIL> &juicio) const
{
    const QString base = m_estado.Base_ZJ();
    if (m_estado.gsModoProyecto != u"NUEVO")
        return il.Graba_Proyecto(base, zj::Modificar, proyecto, juicio);
    // The statistics rows come second because they belong to the number the project receives when
    // it is added; if either write fails, the result is false.
    return il.Graba_Proyecto(base, zj::NUEVO, proyecto, juicio) && il.Graba_Estadistica_Inicio(base, proyecto);
}

bool Insercion::Grabar_Con_Item(ClsIL &il, T_clsIL &proyecto, const std::function<bool(qint32)> &item) const
{
    // No judgement is passed on this first write, since the item is not stored yet and the flag is
    // judged on the final one.
    if (m_estado.gsModoProyecto == u"NUEVO" && !Grabar_Proyecto(il, proyecto))
        return false;
    // The mode still reads "NUEVO" during a first store, so the update is asked for explicitly. A
    // new project thus goes through add, statistics, item, update; a stored one through item,
    // update.
    return item(proyecto.QXZJ_IDPRO) && il.Graba_Proyecto(m_estado.Base_ZJ(), zj::Modificar, proyecto, Juicio());
}

bool Insercion::Grabar_Totales(ClsIL &il, T_clsIL &proyecto) const
{
    return il.Actualiza_Totales_Proyecto(m_estado.Base_ZJ(), proyecto, Juicio());
}

zj::Juicio<T_clsIL> Insercion::Juicio() const
{
    // The code checks are captured by value, but they refer to the state inside, so the returned
    // function must not outlive it. An empty answer from the rules is passed on as it is, not
    // turned into false.
    return [codigos = Codigos()](const T_clsIL &p) -> std::optional<bool> {
        return ModFunci::Es_Valido_ProyectoI(p, codigos);
    };
}

bool Insercion::Leer_Totales()
{
    T_clsIL &p = m_estado.gtProyecto;
    if (m_estado.gsModoProyecto == u"NUEVO") {
        ClsIL::Completa_Totales(p);
        return true;
    }
    const auto leido = ClsIL().Calcular_Totales_Proyecto(m_estado.Base_ZJ(), p);
    if (!leido)
        return false;
    p = *leido;
    return true;
}

void Insercion::Proyecto_Grabado(const T_clsIL &proyecto)
{
    // This test has to come before the mode changes below, or a first store would never be
    // recorded as the last project.
    if (m_estado.gsModoProyecto == u"NUEVO")
        m_estado.glUltimoProyecto = proyecto.QXZJ_IDPRO;
    m_estado.gtProyecto = proyecto;
    ModFunci::Copia_Proyecto(proyecto, m_estado.gtProyectoGuardado);
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
}

bool Insercion::Grabar_Detalle(QWidget *desde, const std::function<bool(ClsIL &)> &cambio,
                               const std::optional<db::Parent> &fila, AccionUsuario::Resultado *resultado,
                               AccionUsuario::Aviso aviso) const
{
    // A given row implies a stored project, so the mode is not consulted; the row and its project
    // are both handed over for the check.
    if (fila)
        return Grabar_Fila(desde, m_estado, *fila, ClsIL::Padre_Proyecto(m_estado.gtProyecto), cambio, resultado,
                           aviso);
    // Without a row only the project is checked, and a "NUEVO" one is marked as not stored before,
    // since it has no row to find.
    return Grabar_Registro(desde, m_estado, ClsIL::Padre_Proyecto(m_estado.gtProyecto),
                           m_estado.gsModoProyecto != u"NUEVO", cambio, resultado);
}

ModFunci::Codigos Insercion::Codigos() const
{
    const ModVaCo &estado = m_estado;
    // Capturing this local reference binds to the state object itself, so the function stays valid
    // after the method returns, for as long as the state exists.
    return [&estado](const ModFunci::Campo &campo, const QString &codigo) {
        if (campo.control == u"QXZJ_MUNRES")
            return Responsable::Rechazo_Municipio(estado, codigo);
        if (campo.control == u"QXZJ_COLEC")
            return CajaCodigo::Rechazo(estado, CajaCodigo::Tabla::Colectivos, codigo);
        // Fields other than these two have no check here, and 0 means accepted.
        return 0;
    };
}

} // namespace zj04
