#pragma once
#include <windows.h>

// The worker of one output file. Its argument is a BatchWorkItem on the process heap, which it owns
// and frees. The step that launched it has counted it in g_nRunningWorkers; it counts itself out and
// sets the item's finished event before it tells the user of a failure, so that neither the queue nor
// the exit waits for a box.
DWORD WINAPI ProcessImageThread(LPVOID workItem);
