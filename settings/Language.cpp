#include <windows.h>

#include "settings/Language.h"

bool g_bFrench = false;
