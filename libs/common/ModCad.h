#pragma once
// The amount texts moved below every module that uses them; this name stays for those that include it here.
#include "platform/base/ModCad.h"
