#pragma once
#include <windows.h>

// The worker of one output file. Its argument is a BatchWorkItem on the process heap, which it owns
// and frees. The step that launched it has counted it in g_nRunningWorkers; it counts itself out as
// its last action.
DWORD WINAPI ProcessImageThread(LPVOID workItem);
