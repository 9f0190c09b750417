#include "tests/support/WindowSearch.h"

namespace {

struct Search
{
    const std::function<bool(HWND)>& match;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM context)
{
    Search& search = *reinterpret_cast<Search*>(context);
    if (!search.match(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

HWND FindTopLevelWindow(const std::function<bool(HWND)>& match, DWORD thread)
{
    Search search{match};
    if (thread)
        EnumThreadWindows(thread, Visit, reinterpret_cast<LPARAM>(&search));
    else
        EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::u16string ClassOf(HWND window)
{
    TCHAR name[64] = {};
    GetClassName(window, name, 64);
    return name;
}

DWORD ProcessOf(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process;
}

void WaitForSteadyForeground()
{
    HWND last = GetForegroundWindow();
    DWORD since = GetTickCount();
    for (const DWORD start = since; GetTickCount() - start < 5000 && GetTickCount() - since < 300; Sleep(10)) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (HWND now = GetForegroundWindow(); now != last) {
            last = now;
            since = GetTickCount();
        }
    }
}
