#pragma once
// Numbers moved below every module that uses them; this name stays for those that include it here.
#include "platform/base/Numeros.h"
