#pragma once
#include "framework/app/WinApp.h"

// The application object of a test program, named as the program is: its message boxes carry the
// program's title, and the profile functions work once a registry key is set.
inline CWinApp g_testApplication{TEXT("Larkspur")};
