#include "apps/shared/AccionUsuario.h"
#include "libs/entity/clsAdo.h"
#include "platform/base/Textos.h"
#include "platform/db/SharedConnections.h"
#include "platform/ui/clsMensaje.h"

namespace AccionUsuario {

namespace {

// The title of the notice of a parent gone, among the texts every program shows
// (Textos::Texto_Comun); its text is the error's own.
constexpr int kTitulo = 40;

void Avisa_Borrado(QWidget *propietario, const db::Error &error)
{
    const QString letra = Textos::Letra_Idioma();
    clsMensaje(propietario).Mostrar(Textos::Texto_Comun(kTitulo, letra), error.description, clsMensaje::Exclamacion,
                                    clsMensaje::BotonAceptar, letra);
}

Resultado Ejecuta(QWidget *propietario, const QString &base, const std::optional<db::Parent> &padre,
                  const std::optional<db::Parent> &registro, const std::function<bool()> &escribir)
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
        Avisa_Borrado(propietario, error);
        return Resultado::Sin_Padre;
    }
    if (error.isSet())
        clsAdo().Informa(error);
    return hecho ? Resultado::Hecho : Resultado::Fallo;
}

} // namespace

Resultado Escribir(QWidget *propietario, const QString &base, const std::optional<db::Parent> &padre,
                   const std::function<bool()> &escribir)
{
    return Ejecuta(propietario, base, padre, std::nullopt, escribir);
}

Resultado Escribir(QWidget *propietario, const QString &base, const db::Parent &fila, const db::Parent &registro,
                   const std::function<bool()> &escribir)
{
    return Ejecuta(propietario, base, fila, registro, escribir);
}

Resultado Grabar_Registro(QWidget *propietario, const QString &base, const db::Parent &registro, bool guardado,
                          const std::function<bool()> &escribir)
{
    return Escribir(propietario, base, guardado ? std::optional(registro) : std::nullopt, escribir);
}

namespace {

// Whether the record is still that stored row: false only with ParentMissing in `error`; a read
// that fails answers true.
bool Guardado(const QString &base, const db::Parent &registro, db::Error &error)
{
    db::Connection c;
    return !c.openShared(base, &error) || db::parentStored(c, registro, &error) || error.number != db::ParentMissing;
}

} // namespace

bool Sigue_Guardado(QWidget *propietario, const QString &base, const db::Parent &registro)
{
    db::Error error;
    if (Guardado(base, registro, error))
        return true;
    Avisa_Borrado(propietario, error);
    return false;
}

bool Guardado(const QString &base, const db::Parent &registro)
{
    db::Error error;
    return Guardado(base, registro, error);
}

db::Identity Identidad_Leida(const QVariant &valor)
{
    return valor.isValid() ? db::Identity{valor.toLongLong()} : db::Identity{};
}

} // namespace AccionUsuario
