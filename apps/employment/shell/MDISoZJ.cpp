#include "apps/employment/shell/MDISoZJ.h"

MDISoZJ::MDISoZJ(Sesion &sesion, QWidget *parent) : VentanaPrograma(Descripcion(), sesion, parent) {}

const DescripcionPrograma &MDISoZJ::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("ZJ04"),
        QStringLiteral("MDISoZJ"),
        QStringLiteral("ZJ04"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASZJ"}, {"Parametros", "BASAX"}, {"CODIGOS", "SERIL"},
         {"CODIGOS", "TIPIL"}, {"CODIGOS", "SUBIL"}, {"CODIGOS", "SER80"}, {"CODIGOS", "TIP80"},
         {"CODIGOS", "SUB80"}, {"CODIGOS", "SERES"}, {"CODIGOS", "TIPES"}, {"CODIGOS", "SUBES"},
         {"CODIGOS", "AÑO"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 336, true, false},
        }};
    return d;
}
