/*
 * Takes the failures found by the rules to the user, and gives the rules the callbacks they need.
 * Preguntar handles each failure as an unread table, a refused code or a question, and
 * Mostrar_Campo reaches the field through PantallasLinea. The callbacks hold the state or the
 * screens by reference, so they may run only while those exist.
 */
#include "apps/employment/shell/Validacion.h"
#include "apps/employment/shell/Avisos.h"
#include "apps/employment/shell/CajaCodigo.h"
#include "apps/employment/shell/ModVaCo.h"
#include "libs/common/Textos.h"
#include "platform/ui/Foco.h"

#include <QApplication>
#include <QWidget>

using ModUtil::Carga_Texto;

namespace zj04 {

namespace Validacion {

void Mostrar_Campo(PantallasLinea &pantallas, QWidget *llamante, const ModFunci::Campo &campo)
{
    // Pasos makes the screen here if it does not exist yet. With no screen nothing moves, and
    // Preguntar still asks its question.
    QWidget *pantalla = pantallas.Pantalla(campo.pantalla);
    if (!pantalla)
        return;
    pantallas.Mostrar(pantalla);
    if (QWidget *control = pantalla->findChild<QWidget *>(campo.control)) {
        // The tab comes forward first, because a control on a hidden page cannot show the focus.
        Foco::Mostrar_Paginas(control);
        control->setFocus(Qt::OtherFocusReason);
    }
    if (llamante && pantalla != llamante)
        pantallas.Ocultar(llamante);
    // Runs the pending events, so the field is painted before the message box that may follow
    // opens over it.
    QApplication::processEvents();
}

bool Preguntar(const ModVaCo &estado, PantallasLinea &pantallas, QWidget *llamante, const ModFunci::Fallos &fallos,
               bool &validado, const std::function<void()> &desvalidar)
{
    for (const ModFunci::Fallo &f : fallos) {
        // A code table that could not be read (told once) judges nothing: the screen stays.
        if (f.sinLeer())
            return false;
        // A code its box refuses is told, and nothing is stored. A screen brought forward tells
        // the refused codes it shows by itself, as each time it shows; one already shown is told.
        const bool yaMostrada = f.aviso && !f.campos.isEmpty() && pantallas.Pantalla(f.campos.first().pantalla)
                                && pantallas.Pantalla(f.campos.first().pantalla)->isVisible();
        // The record is stored as not validated in the same action, before the code is shown.
        if (f.aviso) {
            // Cleared before the callback, so a `desvalidar` that stores this flag stores it as
            // false.
            validado = false;
            if (desvalidar)
                desvalidar();
        }
        // `yaMostrada` had to be worked out before this loop, which itself can make the screen
        // visible.
        for (const ModFunci::Campo &c : f.campos)
            Mostrar_Campo(pantallas, llamante, c);
        if (f.aviso) {
            if (yaMostrada)
                Avisos::Aviso(estado, llamante ? llamante->window() : nullptr, 131, f.texto);
            return false;
        }
        QString texto = Carga_Texto(f.texto);
        // A second text, when its number is not 0, goes on a new line of the same question.
        if (f.textoSegundo)
            texto += u'\r' + Carga_Texto(f.textoSegundo);
        QWidget *propietario = llamante ? llamante->window() : nullptr;
        if (!Avisos::Pregunta(estado, propietario, 131, texto, 0)) {
            // With three questions answered yes then no, the third is never asked, the result is
            // false and `validado` stays false from the first yes.
            if (!f.campoAlNo.vacio())
                Mostrar_Campo(pantallas, llamante, f.campoAlNo);
            return false;
        }
        validado = false;
    }
    // The result says whether to store and `validado` says how: one broken rule accepted with yes
    // gives true with `validado` false, and only an empty list sets it to true.
    if (fallos.isEmpty())
        validado = true;
    return true;
}

bool Preguntar(const ModVaCo &estado, PantallasLinea &pantallas, QWidget *llamante,
               const std::optional<ModFunci::Fallos> &fallos, bool &validado,
               const std::function<void()> &desvalidar)
{
    return fallos && Preguntar(estado, pantallas, llamante, *fallos, validado, desvalidar);
}

ModFunci::Codigos Codigos(PantallasLinea &pantallas)
{
    // Asking for the screen can make it, so the rules may load screens the user has not opened. A
    // missing screen, or a control that is not a code box, gives 0.
    return [&pantallas](const ModFunci::Campo &campo, const QString &codigo) {
        QWidget *pantalla = pantallas.Pantalla(campo.pantalla);
        const CajaCodigo *caja = pantalla ? CajaCodigo::De(pantalla->findChild<QWidget *>(campo.control)) : nullptr;
        return caja ? caja->Rechazo(codigo) : 0;
    };
}

ModFunci::Consulta Contratos_Del_Proyecto(const ModVaCo &estado, qint32 proyecto)
{
    // The project number is copied now, while the entity and subtype are read from `estado` when
    // the rule runs the query.
    return [&estado, proyecto] {
        return ModFunci::Contratos_Validados(estado.Base_ZJ(), estado.Nif(), estado.Discrimi(), estado.SubIL(),
                                             proyecto);
    };
}

ModFunci::Consulta Socios_De_La_Entidad(const ModVaCo &estado)
{
    return [&estado] {
        return ModFunci::Socios_Validados(estado.Base_ZJ(), estado.Nif(), estado.Discrimi(), estado.SubES());
    };
}

ModFunci::Consulta Contratos80_De_La_Entidad(const ModVaCo &estado)
{
    return [&estado] {
        return ModFunci::Contratos80_Validados(estado.Base_ZJ(), estado.Nif(), estado.Discrimi(), estado.Sub80());
    };
}

} // namespace Validacion

} // namespace zj04
