#pragma once
// The save mode of the data libraries, shared by all of them.
#include "libs/common/Modo_Grabar.h"
