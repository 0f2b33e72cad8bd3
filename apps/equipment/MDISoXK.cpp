#include "apps/equipment/MDISoXK.h"

MDISoXK::MDISoXK(Sesion &sesion, QWidget *parent) : VentanaPrograma(Descripcion(), sesion, parent) {}

const DescripcionPrograma &MDISoXK::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("XK04"),
        QStringLiteral("MDISoXK"),
        QStringLiteral("0XK"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASXK"}, {"CODIGOS", "SERXK"}, {"CODIGOS", "TIPXK"},
         {"CODIGOS", "SUBXK"}, {"CODIGOS", "AÑO"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 5201, true, false},
        }};
    return d;
}
