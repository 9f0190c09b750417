#pragma once
#include <windows.h>

#include <initializer_list>

// Asks every shown dialog and message box of this process, on any of its threads, to close as its close
// box would (cancel), except the windows kept. Posted: each closes once its own thread's loop runs.
void CloseDialogsOfProcess(std::initializer_list<HWND> keep);
