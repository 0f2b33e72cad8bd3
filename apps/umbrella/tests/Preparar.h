#pragma once
#include "apps/umbrella/Arranque.h"
#include "apps/umbrella/ModVaCo.h"
#include "libs/common/Textos.h"

// The umbrella program's state for a test program folder: its texts and settings, a test user
// working in Spanish, and no current entity.
inline void Preparar_Programa(const QString &carpeta)
{
    ModUtil::Usar_Textos(QStringLiteral("QX04"));
    ModVaCo::gtEntidad = T_clsDG{};
    Arranque::Leer_Configuracion(carpeta);
    ModVaCo::gsUsuario = QStringLiteral("prueba");
    Arranque::Fijar_Idioma(1);
}
