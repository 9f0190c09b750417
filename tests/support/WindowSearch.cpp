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
