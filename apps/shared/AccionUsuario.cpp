#include "apps/shared/AccionUsuario.h"
#include "libs/entity/clsAdo.h"
#include "platform/base/Textos.h"
#include "platform/db/SharedConnections.h"
#include "platform/ui/clsMensaje.h"

namespace AccionUsuario {

namespace {

// The title of the notice of a parent gone, among the texts every program shows
// (Textos::Texto_Comun); its text is the one of what was asked (Aviso).
constexpr int kTitulo = 40;

// Whether `registro` is still stored, read on a connection of its own that is closed before the
// answer is told.
bool Lee_Guardado(const QString &base, const db::Parent &registro, db::Error &error)
{
    db::Connection c;
    return c.openShared(base, &error) && db::parentStored(c, registro, &error);
}

Resultado Ejecuta(QWidget *propietario, const QString &base, const std::optional<db::Parent> &padre,
                  const std::optional<db::Parent> &registro, const std::function<bool()> &escribir, Aviso aviso)
{
    db::Error error;
    bool hecho = false;
    {
        std::optional<db::UserAction> accion;
        if (padre)
            accion.emplace(base, *padre, &error);
        else
            accion.emplace(base, &error);
        // A failed library call has told its failure; the action tells its own.
        hecho = accion->active() && (!registro || db::parentStored(accion->connection(), *registro, &error))
            && escribir() && accion->commit(&error);
    } // undone before anything is told: no lock is held while the user reads
    if (error.number == db::ParentMissing) {
        Avisa_Borrado(propietario, aviso);
        return Resultado::Sin_Padre;
    }
    if (error.isSet())
        clsAdo().Informa(error);
    return hecho ? Resultado::Hecho : Resultado::Fallo;
}

} // namespace

Resultado Escribir(QWidget *propietario, const QString &base, const std::optional<db::Parent> &padre,
                   const std::function<bool()> &escribir, Aviso aviso)
{
    return Ejecuta(propietario, base, padre, std::nullopt, escribir, aviso);
}

Resultado Escribir_Fila(QWidget *propietario, const QString &base, const std::optional<db::Parent> &fila,
                        const db::Parent &registro, const std::function<bool()> &escribir, Aviso aviso)
{
    // A row being added belongs to the record alone.
    return fila ? Ejecuta(propietario, base, fila, registro, escribir, aviso)
                : Ejecuta(propietario, base, registro, std::nullopt, escribir, aviso);
}

Resultado Grabar_Registro(QWidget *propietario, const QString &base, const db::Parent &registro, bool guardado,
                          const std::function<bool()> &escribir)
{
    return Escribir(propietario, base, guardado ? std::optional(registro) : std::nullopt, escribir);
}

Estado Sigue_Guardado(QWidget *propietario, const QString &base, const db::Parent &registro, Aviso aviso)
{
    const Estado e = Comprueba_Guardado(base, registro);
    if (e == Estado::Borrado)
        Avisa_Borrado(propietario, aviso);
    return e;
}

bool Sigue_En_Lista(QWidget *propietario, const QString &base, const db::Parent &registro, Aviso aviso,
                    const std::function<void()> &releer)
{
    const Estado e = Sigue_Guardado(propietario, base, registro, aviso);
    if (e == Estado::Borrado)
        releer();
    return e == Estado::Guardado;
}

Estado Comprueba_Guardado(const QString &base, const db::Parent &registro)
{
    db::Error error;
    if (Lee_Guardado(base, registro, error))
        return Estado::Guardado;
    if (error.number == db::ParentMissing)
        return Estado::Borrado;
    clsAdo().Informa(error);
    return Estado::Sin_Leer;
}

std::optional<bool> Guardado(const QString &base, const db::Parent &registro)
{
    db::Error error;
    if (Lee_Guardado(base, registro, error))
        return true;
    if (error.number == db::ParentMissing)
        return false;
    return std::nullopt;
}

void Avisa_Borrado(QWidget *propietario, Aviso aviso)
{
    Avisa_Cambio(propietario, Textos::Texto_Comun(int(aviso), Textos::Letra_Idioma()));
}

void Avisa_Cambio(QWidget *propietario, const QString &texto)
{
    const QString letra = Textos::Letra_Idioma();
    clsMensaje(propietario).Mostrar(Textos::Texto_Comun(kTitulo, letra), texto, clsMensaje::Exclamacion,
                                    clsMensaje::BotonAceptar, letra);
}

bool Misma_Fila(const db::Identity &ahora, const db::Identity &leida)
{
    return !ahora.known() || ahora.value == leida.value;
}

bool Es_La_Listada(QWidget *propietario, bool hallada, const db::Identity &ahora, const db::Identity &leida,
                   Aviso aviso)
{
    if (hallada && Misma_Fila(ahora, leida))
        return true;
    Avisa_Borrado(propietario, aviso);
    return false;
}

} // namespace AccionUsuario
