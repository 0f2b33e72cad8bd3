#include "apps/employment/shell/MDISoZJ.h"
#include "apps/employment/shell/FrmProy.h"

#include <QMdiArea>
#include <QMdiSubWindow>

MDISoZJ::MDISoZJ(Sesion &sesion, QWidget *parent)
    : VentanaPrograma(Descripcion(), sesion, parent), m_estado(sesion), m_lineas(zj04::Lineas::Del_Programa())
{
}

const DescripcionPrograma &MDISoZJ::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("ZJ04"),
        QStringLiteral("MDISoZJ"),
        QStringLiteral("ZJ04"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASZJ"}, {"Parametros", "BASAX"}, {"CODIGOS", "SERIL"},
         {"CODIGOS", "TIPIL"}, {"CODIGOS", "SUBIL"}, {"CODIGOS", "SER80"}, {"CODIGOS", "TIP80"},
         {"CODIGOS", "SUB80"}, {"CODIGOS", "SERES"}, {"CODIGOS", "TIPES"}, {"CODIGOS", "SUBES"},
         {"CODIGOS", "AÑO"}, {"RPT", "UBICA"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 336},
        }};
    return d;
}

void MDISoZJ::Barra_ButtonClick(const QString &clave)
{
    if (clave == u"PROYECTOS") {
        Estado_Barra(false);
        Mostrar_Proyectos();
        return;
    }
    VentanaPrograma::Barra_ButtonClick(clave);
}

void MDISoZJ::Mostrar_Proyectos()
{
    mostrarHija(new zj04::FrmProy(m_estado, *this));
}

namespace {

QMdiSubWindow *marco(QWidget *pantalla)
{
    return pantalla ? qobject_cast<QMdiSubWindow *>(pantalla->parentWidget()) : nullptr;
}

} // namespace

void MDISoZJ::Cerrar(QWidget *pantalla)
{
    if (QMdiSubWindow *sub = marco(pantalla))
        sub->close();
    else if (pantalla)
        pantalla->close();
}

void MDISoZJ::Ocultar(QWidget *pantalla)
{
    if (QMdiSubWindow *sub = marco(pantalla))
        sub->hide();
}

void MDISoZJ::Traer(QWidget *pantalla)
{
    QMdiSubWindow *sub = marco(pantalla);
    if (!sub)
        return;
    sub->showMaximized();
    pantalla->show();
    area()->setActiveSubWindow(sub);
}
