#pragma once
#include "libs/common/Modo_Grabar.h"
