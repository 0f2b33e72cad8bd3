#include "apps/infrastructure/MDISoJZ.h"

MDISoJZ::MDISoJZ(Sesion &sesion, QWidget *parent) : VentanaPrograma(Descripcion(), sesion, parent) {}

const DescripcionPrograma &MDISoJZ::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("JZ04"),
        QStringLiteral("MDISoJZ"),
        QStringLiteral("JZ04"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASJZ"}, {"Parametros", "BASAX"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOS"), QStringLiteral("PROYECTOSDES"), 5230, true, false},
        }};
    return d;
}
