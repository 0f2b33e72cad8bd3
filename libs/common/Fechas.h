#pragma once
// Dates moved below every module that uses them; this name stays for those that include it here.
#include "platform/base/Fechas.h"
