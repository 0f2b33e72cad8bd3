#include "apps/training/screens/Transaccion.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/training/shell/Consultas.h"
#include "apps/training/shell/MDISoKaw.h"
#include "apps/training/shell/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/training/ClsKW.h"
#include "libs/training/CostesKW.h"
#include "platform/db/LockWait.h"
#include "platform/ui/clsMensaje.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace kw04 {

namespace {

// Marks of a row's panel, and of a panel or dialog from which the action was told gone.
const char *const kPanel = "kw04PanelDeFila";
const char *const kPerdida = "kw04AccionPerdida";

// The panel or dialog holding `w` in its window: where the action told gone leaves what was typed.
QWidget *Panel_De(QWidget *w)
{
    for (QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
        if (p->property(kPanel).toBool())
            return p;
    return w ? qobject_cast<QDialog *>(w->window()) : nullptr;
}

// The writes under the action on the screens, which must still be stored, the very one opened (not
// another stored since under its number), and under its row `fila` when given. `siguen`, when
// given, runs first inside the user action: the rows the writes go by are still those read, or
// they are gone as a row is (told in the words `cambiadas`, nothing written); no answer is a read
// that failed (told).
bool Escribir_Bajo(QWidget *propietario, ModVarCon &estado, const std::optional<db::Parent> &fila,
                   const std::function<std::optional<bool>()> &siguen, const std::function<bool()> &escribir,
                   AccionUsuario::Aviso aviso, const QString &cambiadas, AccionUsuario::Resultado *resultado)
{
    bool idas = false;
    const auto todo = [&] {
        if (siguen) {
            const std::optional<bool> s = siguen();
            idas = s == false;
            if (s != true)
                return false;
        }
        return escribir();
    };
    AccionUsuario::Resultado r = estado.gcRegistro.Escribir(propietario, todo, fila, aviso);
    if (idas) {
        AccionUsuario::Avisa_Cambio(propietario, cambiadas);
        r = AccionUsuario::Resultado::Sin_Padre;
    }
    if (resultado)
        *resultado = r;
    switch (r) {
    case AccionUsuario::Resultado::Hecho:
        return true;
    case AccionUsuario::Resultado::Sin_Padre:
        // With rows, the rows or their action may be the ones gone.
        if (estado.gcRegistro.Borrado())
            Accion_Perdida(propietario);
        return false;
    case AccionUsuario::Resultado::Fallo:
        break;
    }
    Aviso_Fallo(propietario, estado);
    return false;
}

// The cost lines `a` holds as the action's rows gave them: into the action being edited, each line
// of the budget known.
void Costes_Leidos(ModVarCon &estado, const T_clsKW &a)
{
    kw::Poner_Costes(estado.gtAccion, kw::Costes_De(a));
    estado.costesSinLeer.clear();
}

} // namespace

void Aviso_Fallo(QWidget *propietario, const ModVarCon &estado)
{
    if (db::LockWait::declined())
        return;
    clsMensaje(propietario).Mostrar(ModUtil::Carga_Texto(6002), ModUtil::Carga_Texto(6014), clsMensaje::Exclamacion,
                                    clsMensaje::BotonAceptar, estado.letra());
}

bool Escribir_Accion(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir,
                     AccionUsuario::Resultado *resultado)
{
    return Escribir_Bajo(propietario, estado, std::nullopt, {}, escribir, AccionUsuario::Aviso::Grabar, {}, resultado);
}

namespace {

bool Detalle(QWidget *propietario, ModVarCon &estado, const std::optional<db::Parent> &fila,
             const std::function<std::optional<bool>()> &siguen, const std::function<bool()> &escribir,
             AccionUsuario::Aviso aviso, const QString &cambiadas, AccionUsuario::Resultado *resultado)
{
    T_clsKW a = estado.gtAccion;
    const auto todo = [&] {
        return escribir()
            && Consultas::Ejecutar(estado.baseKW(),
                                   QStringLiteral("UPDATE DBQXKWAC SET QXACVAL = '0'"
                                                  " WHERE QXACNIF = ? AND QXACDISCRIMI = ? AND QXACNRO = ?"),
                                   {estado.nif(), estado.discrimi(), estado.gtAccion.QXACNRO})
            && ClsKW().Graba_Costes(estado.baseKW(), a);
    };
    // With a row, the row and its action are both checked: the row goes only with its action.
    const bool ok = Escribir_Bajo(propietario, estado, fila, siguen, todo, aviso, cambiadas, resultado);
    if (ok) {
        Costes_Leidos(estado, a);
        estado.gtAccion.QXACVAL = QStringLiteral("0");
    }
    return ok;
}

} // namespace

bool Escribir_Detalle(QWidget *propietario, ModVarCon &estado, const std::function<bool()> &escribir,
                      const std::optional<db::Parent> &fila, AccionUsuario::Aviso aviso,
                      AccionUsuario::Resultado *resultado)
{
    return Detalle(propietario, estado, fila, {}, escribir, aviso, {}, resultado);
}

bool Escribir_Leidas(QWidget *propietario, ModVarCon &estado, const std::function<std::optional<bool>()> &siguen,
                     const std::function<bool()> &escribir, AccionUsuario::Aviso aviso, const QString &cambiadas,
                     AccionUsuario::Resultado *resultado)
{
    return Detalle(propietario, estado, std::nullopt, siguen, escribir, aviso, cambiadas, resultado);
}

bool Graba_Costes(QWidget *propietario, ModVarCon &estado, AccionUsuario::Resultado *resultado)
{
    T_clsKW a = estado.gtAccion;
    if (!Escribir_Accion(propietario, estado, [&] { return ClsKW().Graba_Costes(estado.baseKW(), a); }, resultado))
        return false;
    Costes_Leidos(estado, a);
    return true;
}

void Accion_Perdida(QWidget *propietario)
{
    if (QWidget *panel = Panel_De(propietario)) {
        if (panel->property(kPerdida).toBool())
            return;
        panel->setProperty(kPerdida, true);
        if (auto *dialogo = qobject_cast<QDialog *>(panel)) {
            const QPointer<QWidget> padre = dialogo->parentWidget();
            const auto cerrar = [padre] {
                if (padre)
                    Accion_Perdida(padre);
            };
            // A dialog in its own modal loop (exec) is still on its opener's stack as it closes: the
            // screens close once it is gone, never beneath it.
            if (dialogo->testAttribute(Qt::WA_ShowModal))
                QObject::connect(dialogo, &QObject::destroyed, cerrar);
            else
                QObject::connect(dialogo, &QDialog::finished, dialogo, cerrar, Qt::SingleShotConnection);
        }
        return;
    }
    auto *principal = propietario ? qobject_cast<MDISoKaw *>(propietario->window()) : nullptr;
    if (!principal || principal->property(kPerdida).toBool())
        return;
    principal->setProperty(kPerdida, true);
    QTimer::singleShot(0, principal, [p = QPointer<MDISoKaw>(principal)] {
        if (!p)
            return;
        p->setProperty(kPerdida, false);
        p->Accion_Borrada();
    });
}

void Panel_De_Fila(QWidget *panel)
{
    panel->setProperty(kPanel, true);
}

void Panel_Dejado(QWidget *panel)
{
    if (!panel->property(kPerdida).toBool())
        return;
    panel->setProperty(kPerdida, false);
    Accion_Perdida(panel->parentWidget());
}

} // namespace kw04
