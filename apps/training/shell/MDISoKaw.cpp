#include "apps/training/shell/MDISoKaw.h"
#include "apps/shared/Sesion.h"
#include "libs/common/Textos.h"
#include "platform/ui/clsMensaje.h"

using ModUtil::Carga_Texto;

MDISoKaw::MDISoKaw(Sesion &sesion, QWidget *parent) : VentanaPrograma(Descripcion(), sesion, parent) {}

const DescripcionPrograma &MDISoKaw::Descripcion()
{
    static const DescripcionPrograma d{
        QStringLiteral("KW04"),
        QStringLiteral("MDISoKaw"),
        QStringLiteral("KW04"),
        {{"Parametros", "BASGEN"}, {"Parametros", "BASKW"}, {"CODIGOS", "SERKW"}, {"CODIGOS", "TIPKW"},
         {"CODIGOS", "SUBKW"}, {"CODIGOS", "AÑO"}},
        {
            {QStringLiteral("SALIR"), QStringLiteral("SALIR"), QStringLiteral("SALIRDES"), 8001},
            {},
            {QStringLiteral("ASIST"), QStringLiteral("ASIST"), QStringLiteral("ASISTDES"), 8002, true, false},
            {},
            {QStringLiteral("ACCIO"), QStringLiteral("MODIF"), QStringLiteral("MODIFDES"), 8003, true, false},
            {},
            {QStringLiteral("CALID"), QStringLiteral("CALID"), QStringLiteral("CALIDDES"), 8008, true, false},
            {},
            {QStringLiteral("AUTOR"), QStringLiteral("AUTOR"), QStringLiteral("AUTORDES"), 8004, true, false},
            {},
            {QStringLiteral("DISQU"), QStringLiteral("DISQU"), QStringLiteral("DISQUDES"), 8005, false, false},
            {QStringLiteral("IMPRI"), QStringLiteral("IMPRI"), QStringLiteral("IMPRIDES"), 8006, false, false},
            BotonBarra::Separador(false),
            {QStringLiteral("INFOR"), QStringLiteral("INFOR"), QStringLiteral("INFORDES"), 8007, true, false},
        }};
    return d;
}

void MDISoKaw::Sin_Argumento()
{
    clsMensaje(this).Mostrar(Carga_Texto(6002), Carga_Texto(5001), clsMensaje::Exclamacion, clsMensaje::BotonAceptar,
                             sesion().ajustes.letraIdioma);
}

// The program cannot work without the entity: the user is told before it ends.
void MDISoKaw::Entidad_No_Leida()
{
    clsMensaje(this).Mostrar(Carga_Texto(6002), Carga_Texto(5302), clsMensaje::Exclamacion, clsMensaje::BotonAceptar,
                             sesion().ajustes.letraIdioma);
}
