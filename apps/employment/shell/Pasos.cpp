#include "apps/employment/shell/Pasos.h"
#include "apps/employment/shell/AccionDetalle.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/shell/ModVaCo.h"
#include "platform/db/LockWait.h"
#include "platform/ui/Ventanas.h"

namespace zj04 {

Pasos::Pasos(ModVaCo &estado, MDISoZJ &ventana, const QString &nombre)
    : QObject(&ventana), m_estado(estado), m_ventana(ventana)
{
    setObjectName(nombre);
}

QWidget *Pasos::Crear(const QString &nombre)
{
    QWidget *w = Nueva(nombre);
    if (w) {
        m_pasos.insert(nombre, w);
        m_ventana.mostrarHija(w);
    }
    return w;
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
    // Told over the main window: the screen asking may be closing already.
    const AccionUsuario::Estado e = m_estado.gcRegistro.Comprueba(&m_ventana, Registro(), aviso);
    if (e == AccionUsuario::Estado::Borrado)
        Registro_Borrado(desde);
    return RegistroAbierto::Sigue_Tras(e, aviso);
}

bool Pasos::Lee_Junto_O_Cierra(QWidget *desde, const std::function<void()> &leer)
{
    // Told over the main window: the screen asking may be closing already.
    if (m_estado.gcRegistro.Lee_Junto(&m_ventana, Registro(), leer))
        return true;
    Registro_Borrado(desde);
    return false;
}

void Pasos::Registro_Borrado(QWidget *desde)
{
    if (desde) {
        Olvidar(desde);
        m_ventana.Cerrar(desde);
    }
    Salir();
}

QWidget *Pasos::Pantalla(const QString &nombre)
{
    QWidget *w = m_pasos.value(nombre);
    return w ? w : Crear(nombre);
}

void Pasos::Mostrar(QWidget *pantalla)
{
    m_ventana.Traer(pantalla);
}

void Pasos::Ocultar(QWidget *pantalla)
{
    m_ventana.Ocultar(pantalla);
}

QWidget *Pasos::Ir(const QString &nombre, const QString &foco, QWidget *desde)
{
    RelojArena reloj;
    QWidget *w = nullptr;
    const auto mostrar = [&] {
        // Its figures not read, told by the lock's question only, it would show them as if read.
        if (Sin_Lista(nombre) && db::LockWait::declined())
            return;
        w = m_pasos.value(nombre);
        if (w)
            Mostrar(w);
        else
            w = Crear(nombre);
    };
    // A screen that shows the record's rows reads them, as it shows, in one read with the check.
    if (!Lee_Filas(nombre))
        mostrar();
    else if (!Lee_Junto_O_Cierra(desde, mostrar))
        return nullptr;
    if (!w)
        return nullptr;
    if (QWidget *control = foco.isEmpty() ? nullptr : w->findChild<QWidget *>(foco))
        control->setFocus(Qt::OtherFocusReason);
    if (desde && desde != w)
        Ocultar(desde);
    return w;
}

QWidget *Pasos::Cambiar(QWidget *desde, const QString &nombre, const QString &foco)
{
    Olvidar(desde);
    m_ventana.Cerrar(desde);
    return Ir(nombre, foco);
}

void Pasos::Olvidar(QWidget *pantalla)
{
    for (auto i = m_pasos.begin(); i != m_pasos.end(); ++i)
        if (i.value() == pantalla)
            i.value() = nullptr;
}

void Pasos::Cerrar_Todo()
{
    const auto pasos = m_pasos;
    m_pasos.clear();
    for (const QPointer<QWidget> &w : pasos)
        if (w)
            m_ventana.Cerrar(w);
}

} // namespace zj04
