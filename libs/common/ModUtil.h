#pragma once
#include "platform/base/Teclas.h"
#include "platform/sys/AppRegistry.h"
#include "platform/ui/Ventanas.h"

#include <QString>

// Small procedures every program of the suite shares.
namespace ModUtil {

// The key filter and the window procedures, written once in the platform layer.
using Teclas::Mayusculas_Tecla;
using Aplicaciones::Aplicacion_Activa;
using Aplicaciones::Activar_Aplicacion;
using Ventanas::Quitar_Cerrar;

// First check digit of a Spanish bank account (bank and branch, four digits each, 0 to 9999).
// -1, which equals no digit, for a bank or branch out of that range.
int DC_Entidad_Sucursal(int banco, int sucursal);
// Second check digit (the ten-digit account number, a whole number from 0 to 9999999999); -1 for
// any other number.
int DC_Cuenta(double cuenta);

} // namespace ModUtil
