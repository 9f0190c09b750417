#pragma once
#include <windows.h>

// Polls the condition every 50 ms until it holds or the time has passed; true when it held.
template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds)
            return false;
        Sleep(50);
    }
    return true;
}
