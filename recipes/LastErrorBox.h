#pragma once
#include <windows.h>

#include "framework/text/String.h"

// "<operation> failed with error <code>: <system text>" in a box titled "Error", for the calling
// thread's last error.
void ShowLastErrorBox(LPCTSTR operation);
