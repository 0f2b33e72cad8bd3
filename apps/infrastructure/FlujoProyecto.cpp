#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/shared/AccionUsuario.h"
#include "apps/infrastructure/FrmPN1.h"
#include "apps/infrastructure/FrmPN2.h"
#include "apps/infrastructure/FrmPN3.h"
#include "apps/infrastructure/FrmPN4.h"
#include "apps/infrastructure/FrmPN5.h"
#include "apps/infrastructure/MDISoJZ.h"
#include "apps/infrastructure/ModFunci.h"
#include "apps/infrastructure/ModVarCon.h"
#include "libs/common/Textos.h"
#include "libs/small/ClsJZ.h"
#include "platform/db/LockWait.h"
#include "platform/ui/Ventanas.h"
#include "platform/ui/clsMensaje.h"

#include <QCoreApplication>

using ModUtil::Carga_Texto;

namespace jz04 {

FlujoProyecto::FlujoProyecto(MDISoJZ &ventana, ModVarCon &estado)
    : m_ventana(ventana), m_estado(estado), m_paginas(ventana, 5, [this](int k) { return Construir(k); })
{
    // A project found gone by another copy leaves its pages for the project list.
    m_estado.gcRegistro.setPerdido([this](QWidget *) { Volver_A_Lista(); });
}

QWidget *FlujoProyecto::Construir(int k)
{
    switch (k) {
    case 1:
        return new FrmPN1(*this);
    case 2:
        return new FrmPN2(*this);
    case 3:
        return new FrmPN3(*this);
    case 4:
        return new FrmPN4(*this);
    default:
        return new FrmPN5(*this);
    }
}

void FlujoProyecto::Abrir()
{
    m_paginas.Cerrar();
    m_estado.gcRegistro.Abierto();
    Ir(1, QStringLiteral("QXPRDESPRO"));
}

QWidget *FlujoProyecto::Ir(int k, const QString &foco)
{
    // Pages 2 to 4 read the project's items or other aid, or what they give, each time they are
    // shown: of a project another copy deleted meanwhile, none is shown, and the list is. Asked and
    // read as one user action, a file another program holds is waited for and asked about once.
    db::LockWait::OneAction accion;
    const AccionUsuario::Estado e =
        k >= 2 && k <= 4 ? m_estado.gcRegistro.Comprueba(&m_ventana) : AccionUsuario::Estado::Guardado;
    if (!RegistroAbierto::Sigue_Tras(e, AccionUsuario::Aviso::Leer))
        return nullptr;
    // Page 3 sets the financing against the items' total, and has no list to say it could not be
    // read: while it cannot be read, or the project could not be checked (the user chose not to
    // wait for the file, also when it was let go of before the answer, or its failure was told),
    // the page is not shown, and the user stays where they were.
    if (k == 3 && (e == AccionUsuario::Estado::Sin_Leer || !m_estado.Releer_Importe()))
        return nullptr;
    QWidget *pagina = m_paginas.Mostrar(k);
    if (!pagina)
        return nullptr;
    QCoreApplication::processEvents();
    if (QWidget *w = foco.isEmpty() ? nullptr : pagina->findChild<QWidget *>(foco))
        w->setFocus(Qt::OtherFocusReason);
    return pagina;
}

bool FlujoProyecto::Salir_Sin_Grabar()
{
    if (!ModFunci::Proyecto_Sin_Cambios(m_estado.gtProyecto, m_estado.gtProyectoGuardado)) {
        clsMensaje mensaje(&m_ventana);
        if (mensaje.Mostrar(Carga_Texto(5202), Carga_Texto(5201), clsMensaje::Pregunta, clsMensaje::SiNo,
                            m_estado.letra())
            != clsMensaje::Si)
            return false;
    }
    Volver_A_Lista();
    return true;
}

void FlujoProyecto::Grabar_Y_Salir()
{
    RelojArena reloj;
    // A project stored before is stored only while it still is: another copy of the program may
    // have deleted it meanwhile, and its store never brings it back.
    const Modo_Grabar modo = m_estado.Nuevo() ? Modo_Grabar::Nuevo : Modo_Grabar::Modificar;
    if (m_estado.gcRegistro.Escribir(&m_ventana, [&] {
            return ClsJZ().Graba_Proyecto(m_estado.baseJZ(), modo, m_estado.gtProyecto);
        }) != AccionUsuario::Resultado::Hecho)
        return; // told to the user; the pages stay with what was typed
    m_estado.gsModoProyecto = QStringLiteral("MODIFICAR");
    Volver_A_Lista();
}

void FlujoProyecto::Volver_A_Lista()
{
    m_paginas.Cerrar();
    // A stored project stands on its own row, found by the number it was stored under; one never
    // stored, where the user left the list.
    m_ventana.Mostrar_Lista(m_estado.gtSitioLista,
                            m_estado.Nuevo() ? QVariant() : QVariant(m_estado.gtProyecto.QXPRIDPRO));
}

} // namespace jz04
