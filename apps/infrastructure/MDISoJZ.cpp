/*
 * Runs the program's main window, which owns the shared state and the page flow and keeps track of
 * one project list at a time. The PROYECTOS key shows a new list, and other keys go to the base
 * window.
 */
#include "apps/infrastructure/MDISoJZ.h"
#include "apps/infrastructure/FlujoProyecto.h"
#include "apps/infrastructure/FrmProy.h"
#include "apps/infrastructure/ModFunci.h"

#include <QMdiSubWindow>

using jz04::FlujoProyecto;
using jz04::FrmProy;

MDISoJZ::MDISoJZ(Sesion &sesion, QWidget *parent)
    : VentanaPrograma(Descripcion(), sesion, parent), m_estado(sesion),
      m_flujo(std::make_unique<FlujoProyecto>(*this, m_estado))
{
    // Every store of a project or of its items keeps the stored validated flag in line with the
    // rules, judged on the rows as the store leaves them.
    ClsJZ::Instalar_Veredicto(jz04::ModFunci::Proyecto_Completo);
}

// Defined here because the header only forward-declares FlujoProyecto, and unique_ptr needs the
// complete type to delete it.
MDISoJZ::~MDISoJZ() = default;

const DescripcionPrograma &MDISoJZ::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("JZ04"),
        QStringLiteral("MDISoJZ"),
        QStringLiteral("JZ04"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASJZ"}, {"Parametros", "BASAX"}, {"RPT", "UBICA"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 5230},
        }};
    return d;
}

void MDISoJZ::Barra_ButtonClick(const QString &clave)
{
    if (clave == u"PROYECTOS") {
        // The list's button 3 undoes this with Estado_Barra(true) before it closes the list.
        Estado_Barra(false);
        Mostrar_Lista();
        return;
    }
    VentanaPrograma::Barra_ButtonClick(clave);
}

FrmProy *MDISoJZ::Mostrar_Lista(const SitioLista &sitio, const QVariant &registro)
{
    Cerrar_Lista();
    m_lista = new FrmProy(*this);
    mostrarHija(m_lista);
    // Loaded only after being shown, since the list sizes its second column from the grid's
    // visible width.
    m_lista->Cargar(sitio, registro);
    return m_lista;
}

FrmProy *MDISoJZ::lista() const
{
    return m_lista;
}

void MDISoJZ::Cerrar_Lista()
{
    if (!m_lista)
        return;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(m_lista->parentWidget()))
        sub->close();
    else
        m_lista->deleteLater();
    // Cleared at once, without waiting for the deletion, so lista() no longer answers a list that
    // is closing.
    m_lista = nullptr;
}
