#include "platform/ui/Estilo.h"
#include "platform/ui/Botones.h"
#include "platform/ui/Campos.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Iconos.h"

#include <QApplication>
#include <QProxyStyle>

namespace Estilo {

namespace {

class EstiloProgramas : public QProxyStyle {
public:
    explicit EstiloProgramas(const QString &base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap cual, const QStyleOption *opcion, const QWidget *widget) const override
    {
        const QString nombre = dibujo(cual);
        return nombre.isEmpty() ? QProxyStyle::standardIcon(cual, opcion, widget) : Iconos::Icono(nombre);
    }

    // Every text box of the program, as it is first shown, refuses control characters and, while
    // read-only, is no Tab stop; every button with the focus is pressed by Enter; a frame that
    // only holds controls takes no focus from a click.
    void polish(QWidget *w) override
    {
        QProxyStyle::polish(w);
        Campos::Sin_Caracteres_De_Control(w);
        Botones::Pulsar_Con_Intro(w);
        Foco::Sin_Tab_Si_Solo_Lectura(w);
        Foco::Marco_Sin_Clic(w);
    }
    using QProxyStyle::polish;

private:
    static QString dibujo(StandardPixmap cual)
    {
        switch (cual) {
        case SP_ToolBarHorizontalExtensionButton:
        case SP_ToolBarVerticalExtensionButton:
            return QStringLiteral("AMPLIAR");
        case SP_TitleBarMenuButton:
            return QStringLiteral("VENTANA");
        case SP_TitleBarMinButton:
            return QStringLiteral("MINIMIZAR");
        case SP_TitleBarMaxButton:
            return QStringLiteral("MAXIMIZAR");
        case SP_TitleBarNormalButton:
            return QStringLiteral("RESTAURAR");
        case SP_TitleBarCloseButton:
            return QStringLiteral("CERRAR");
        default:
            return {};
        }
    }
};

} // namespace

void Instalar()
{
    // On the style the application chose, from the desktop or its -style argument.
    if (!dynamic_cast<EstiloProgramas *>(QApplication::style()))
        QApplication::setStyle(new EstiloProgramas(QApplication::style()->name()));
    Foco::Mostrar_Paginas_Al_Enfocar();
    Foco::Activar_Al_Pulsar_Boton();
}

} // namespace Estilo
