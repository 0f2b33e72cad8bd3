#include "apps/employment/insertion/Insercion.h"
#include "apps/employment/insertion/FrmPN1.h"
#include "apps/employment/insertion/FrmPNILI2.h"
#include "apps/employment/insertion/FrmPNILI3.h"
#include "apps/employment/insertion/FrmPNILI4.h"
#include "apps/employment/insertion/FrmPNILI5.h"
#include "apps/employment/insertion/FrmPNILI6.h"
#include "apps/employment/rules/ModFunci.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "libs/employment/ClsIL.h"
#include "platform/ui/Ventanas.h"

#include <QApplication>

namespace zj04 {

namespace {

const QStringList kPasos{QStringLiteral("FrmPN1"), QStringLiteral("FrmPNILI2"), QStringLiteral("FrmPNILI3"),
                         QStringLiteral("FrmPNILI4"), QStringLiteral("FrmPNILI5"), QStringLiteral("FrmPNILI6")};

} // namespace

Insercion::Insercion(ModVaCo &estado, MDISoZJ &ventana) : QObject(&ventana), m_estado(estado), m_ventana(ventana)
{
    setObjectName(QStringLiteral("Insercion"));
}

Insercion &Insercion::De(ModVaCo &estado, MDISoZJ &ventana)
{
    if (auto *i = ventana.findChild<Insercion *>(QStringLiteral("Insercion"), Qt::FindDirectChildrenOnly))
        return *i;
    return *new Insercion(estado, ventana);
}

void Insercion::Abrir(ModVaCo &estado, MDISoZJ &ventana)
{
    De(estado, ventana).Ir(QStringLiteral("FrmPN1"), QStringLiteral("QXZJ_DENCOR"));
}

QWidget *Insercion::Crear(const QString &nombre)
{
    QWidget *w = nullptr;
    if (nombre == u"FrmPN1")
        w = new FrmPN1(m_estado, *this);
    else if (nombre == u"FrmPNILI2")
        w = new FrmPNILI2(m_estado, *this);
    else if (nombre == u"FrmPNILI3")
        w = new FrmPNILI3(m_estado, *this);
    else if (nombre == u"FrmPNILI4")
        w = new FrmPNILI4(m_estado, *this);
    else if (nombre == u"FrmPNILI5")
        w = new FrmPNILI5(m_estado, *this);
    else if (nombre == u"FrmPNILI6")
        w = new FrmPNILI6(m_estado, *this);
    if (w) {
        m_pasos.insert(nombre, w);
        m_ventana.mostrarHija(w);
    }
    return w;
}

QWidget *Insercion::Pantalla(const QString &nombre)
{
    QWidget *w = m_pasos.value(nombre);
    return w ? w : Crear(nombre);
}

void Insercion::Mostrar(QWidget *pantalla)
{
    m_ventana.Traer(pantalla);
}

void Insercion::Ocultar(QWidget *pantalla)
{
    m_ventana.Ocultar(pantalla);
}

QWidget *Insercion::Ir(const QString &paso, const QString &foco, QWidget *desde)
{
    RelojArena reloj;
    QWidget *w = m_pasos.value(paso);
    if (w)
        Mostrar(w);
    else
        w = Crear(paso);
    if (!w)
        return nullptr;
    if (QWidget *control = foco.isEmpty() ? nullptr : w->findChild<QWidget *>(foco))
        control->setFocus(Qt::OtherFocusReason);
    if (desde && desde != w)
        Ocultar(desde);
    return w;
}

void Insercion::Sustituir(QWidget *desde, QWidget *nueva)
{
    for (auto i = m_pasos.begin(); i != m_pasos.end(); ++i)
        if (i.value() == desde)
            i.value() = nullptr;
    m_ventana.Cerrar(desde);
    m_ventana.mostrarHija(nueva);
}

void Insercion::Volver(QWidget *desde, const QString &paso, const QString &foco)
{
    m_ventana.Cerrar(desde);
    Ir(paso, foco);
}

void Insercion::Salir()
{
    for (const QString &nombre : kPasos)
        if (QWidget *w = m_pasos.take(nombre))
            m_ventana.Cerrar(w);
    m_pasos.clear();
    m_ventana.Mostrar_Proyectos();
}

bool Insercion::Salir_Si_Acepta(QWidget *desde, int pregunta)
{
    if (!ModFunci::Sin_Cambios_Proyecto(m_estado.gtProyecto, m_estado.gtProyectoGuardado)
        && !Avisos::Pregunta(m_estado, desde, 277, pregunta, 3))
        return false;
    Salir();
    return true;
}

void Insercion::Paso(QWidget *desde, int boton, const QString &siguiente, const QString &focoSiguiente,
                     const QString &anterior, const QString &focoAnterior)
{
    switch (boton) {
    case 0:
        Ir(siguiente, focoSiguiente, desde);
        break;
    case 1:
        Salir_Si_Acepta(desde, 191);
        break;
    case 2:
        Ir(anterior, focoAnterior, desde);
        break;
    default:
        break;
    }
}

bool Insercion::Grabar_Proyecto(ClsIL &il, const T_clsIL &proyecto) const
{
    const QString base = m_estado.Base_ZJ();
    if (m_estado.gsModoProyecto != u"NUEVO")
        return il.Graba_Proyecto(base, zj::Modificar, proyecto);
    return il.Graba_Proyecto(base, zj::NUEVO, proyecto) && il.Graba_Estadistica_Inicio(base, proyecto);
}

void Insercion::Proyecto_Grabado(const T_clsIL &proyecto)
{
    if (m_estado.gsModoProyecto == u"NUEVO")
        m_estado.glUltimoProyecto = proyecto.QXZJ_IDPRO;
    m_estado.gtProyecto = proyecto;
    ModFunci::Copia_Proyecto(proyecto, m_estado.gtProyectoGuardado);
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
}

void Poner_Gasto(T_clsIL &p, int tipo, double imputado)
{
    double *gastos[4] = {&p.QXZJ_GASTO1, &p.QXZJ_GASTO2, &p.QXZJ_GASTO3, &p.QXZJ_GASTO4};
    if (tipo >= 1 && tipo <= 4)
        *gastos[tipo - 1] = imputado;
    p.QXZJ_IMPPRE = p.QXZJ_GASTO1 + p.QXZJ_GASTO2 + p.QXZJ_GASTO3 + p.QXZJ_GASTO4;
    p.QXZJ_TOTAL = p.QXZJ_IMPPRE - (p.QXZJ_INGPRO + p.QXZJ_INGENT);
    p.QXZJ_VALIDADO = ModFunci::Es_Valido_ProyectoI(p);
}

} // namespace zj04
