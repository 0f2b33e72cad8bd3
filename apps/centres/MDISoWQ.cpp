#include "apps/centres/MDISoWQ.h"

MDISoWQ::MDISoWQ(Sesion &sesion, QWidget *parent) : VentanaPrograma(Descripcion(), sesion, parent) {}

const DescripcionPrograma &MDISoWQ::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("WQ04"),
        QStringLiteral("MDISoWQ"),
        QStringLiteral("0AWQ"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASWQ"}, {"Parametros", "BASAX"}, {"CODIGOS", "SERWQ"},
         {"CODIGOS", "TIPWQ"}, {"CODIGOS", "SUBWQ"}, {"CODIGOS", "AÑO"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 5018, true, false},
            {},
            {QStringLiteral("IMPRIMIR"), QStringLiteral("IMPRIMIR"), QStringLiteral("IMPRIMIRDES"), 8003, true, false},
        }};
    return d;
}
