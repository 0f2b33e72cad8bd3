#pragma once
// Any value other than Nuevo works as Modificar in the training records.
#include "libs/common/Modo_Grabar.h"
