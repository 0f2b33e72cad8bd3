/*
 * Keeps the screens of one line's record by name and moves the user between them. Ir finds or
 * makes a screen, reads its rows together with the check of the record, and shows it only
 * afterwards; Pantalla and Mostrar serve the validation and read without that check. The line's
 * subclass says which screens exist, which of them read rows and what its record is, while the
 * checks themselves are delegated to gcRegistro in the shared state.
 */
#include "apps/employment/shell/Pasos.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/shell/ModVaCo.h"
#include "apps/employment/shell/PantallaLinea.h"
#include "platform/db/LockWait.h"
#include "platform/db/OneRead.h"
#include "platform/ui/Ventanas.h"

#include <memory>

namespace zj04 {

// The main window is the parent and destroys this object with itself; the object name lets a line
// find its existing object again.
Pasos::Pasos(ModVaCo &estado, MDISoZJ &ventana, const QString &nombre)
    : QObject(&ventana), m_estado(estado), m_ventana(ventana)
{
    setObjectName(nombre);
}

QWidget *Pasos::Crear(const QString &nombre, QWidget *w)
{
    // Recorded before it is shown, so code that runs during the showing finds this screen by name
    // instead of making a second one.
    m_pasos.insert(nombre, w);
    m_ventana.mostrarHija(w);
    return w;
}

void Pasos::Leer(const QString &nombre, QWidget *w) const
{
    if (auto *p = qobject_cast<PantallaLinea *>(w); p && Lee_Filas(nombre))
        p->Leer_Filas();
}

QWidget *Pasos::Propietario(QWidget *desde) const
{
    return desde ? desde : &m_ventana;
}

void Pasos::Salir()
{
    Cerrar_Todo();
    m_ventana.Mostrar_Proyectos();
}

bool Pasos::Salir_Si_Acepta(QWidget *desde, int pregunta)
{
    if (!Sin_Cambios() && !Avisos::Pregunta(m_estado, desde, 277, pregunta, 3))
        return false;
    Salir();
    return true;
}

bool Pasos::Registro_Guardado()
{
    const std::optional<db::Parent> registro = Registro();
    if (!registro)
        return true;
    // Refused as a write under the record is: told every time the user stores, not once only, and
    // remembered as told for the checks that tell once. Not read, nothing is stored either.
    const AccionUsuario::Estado e =
        AccionUsuario::Sigue_Guardado(&m_ventana, m_estado.Base_ZJ(), *registro, AccionUsuario::Aviso::Grabar);
    if (e == AccionUsuario::Estado::Borrado)
        m_estado.gcRegistro.Escrito(AccionUsuario::Resultado::Sin_Padre, registro, false);
    return e == AccionUsuario::Estado::Guardado;
}

bool Pasos::Sigue_O_Cierra(QWidget *desde, AccionUsuario::Aviso aviso)
{
    return m_estado.gcRegistro.Sigue(Propietario(desde), Registro(), aviso);
}

bool Pasos::Lee_Junto_O_Cierra(QWidget *desde, const std::function<void()> &leer)
{
    return m_estado.gcRegistro.Lee_Junto(Propietario(desde), Registro(), leer);
}

AccionUsuario::Estado Pasos::Abre_Fila(QWidget *desde, GridEX &grid, const QList<int> &clave,
                                       const std::function<void()> &leer, const std::function<bool()> &leerFila)
{
    return m_estado.gcRegistro.Abre_Fila(Propietario(desde), Registro(), grid, clave, leer, leerFila);
}

void Pasos::Registro_Borrado(QWidget *desde)
{
    // Closed on its own because an item's dialog may not be in `m_pasos`, where Cerrar_Todo looks;
    // Olvidar first keeps a listed screen from being closed twice.
    if (desde) {
        Olvidar(desde);
        m_ventana.Cerrar(desde);
    }
    Salir();
}

// The validation's way to the screens: one shown again reads the rows it shows, as one read.
QWidget *Pasos::Pantalla(const QString &nombre)
{
    // A screen destroyed elsewhere leaves a null QPointer here, which counts as not made, so a new
    // one is created.
    if (QWidget *w = m_pasos.value(nombre))
        return w;
    std::unique_ptr<QWidget> w(Nueva(nombre));
    if (!w)
        return nullptr;
    {
        // The block ends the read before Crear shows the screen.
        db::OneRead leyendo(m_estado.Base_ZJ());
        Leer(nombre, w.get());
    }
    return Crear(nombre, w.release());
}

void Pasos::Mostrar(QWidget *pantalla)
{
    {
        db::OneRead leyendo(m_estado.Base_ZJ());
        Leer(m_pasos.key(pantalla), pantalla);
    }
    m_ventana.Traer(pantalla);
}

void Pasos::Ocultar(QWidget *pantalla)
{
    m_ventana.Ocultar(pantalla);
}

QWidget *Pasos::Ir(const QString &nombre, const QString &foco, QWidget *desde)
{
    RelojArena reloj;
    QWidget *w = m_pasos.value(nombre);
    // Owns a new screen until Crear takes it, so the early returns below destroy it instead of
    // leaving it unread among the line's screens.
    std::unique_ptr<QWidget> nueva;
    if (!w) {
        nueva.reset(Nueva(nombre));
        if (!nueva)
            return nullptr;
    }
    QWidget *pantalla = w ? w : nueva.get();
    // A screen that shows the record's rows reads them, before it shows, in one read with the check.
    if (Lee_Filas(nombre)) {
        // After a false answer the line's screens may already be closed, so `pantalla` is not
        // touched again.
        if (!Lee_Junto_O_Cierra(desde, [&] { Leer(nombre, pantalla); }))
            return nullptr;
        // Its figures not read, told by the lock's question only, it would show them as if read.
        if (Sin_Lista(nombre) && db::LockWait::declined())
            return nullptr;
    }
    if (nueva)
        Crear(nombre, nueva.release());
    else
        m_ventana.Traer(pantalla);
    if (QWidget *control = foco.isEmpty() ? nullptr : pantalla->findChild<QWidget *>(foco))
        control->setFocus(Qt::OtherFocusReason);
    // Hidden last, once the new screen is up; the comparison keeps a screen that leads to itself
    // from being hidden.
    if (desde && desde != pantalla)
        Ocultar(desde);
    return pantalla;
}

QWidget *Pasos::Cambiar(QWidget *desde, const QString &nombre, const QString &foco)
{
    // Forgotten before Ir runs, so asking for the same name makes a new screen instead of bringing
    // back the one being closed.
    Olvidar(desde);
    m_ventana.Cerrar(desde);
    return Ir(nombre, foco);
}

void Pasos::Olvidar(QWidget *pantalla)
{
    // The name stays in the hash with a null value, which Ir and Pantalla treat as a screen not
    // made yet.
    for (auto i = m_pasos.begin(); i != m_pasos.end(); ++i)
        if (i.value() == pantalla)
            i.value() = nullptr;
}

void Pasos::Cerrar_Todo()
{
    // The hash is copied and emptied first, so whatever runs while a window closes can neither
    // find these screens nor change the list being walked. Each pointer is tested because closing
    // one window may destroy another.
    const auto pasos = m_pasos;
    m_pasos.clear();
    for (const QPointer<QWidget> &w : pasos)
        if (w)
            m_ventana.Cerrar(w);
}

} // namespace zj04
