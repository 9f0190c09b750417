#pragma once
#include <windows.h>

#include <cstddef>

class CWnd;

// A window parameter that takes a handle or a window object alike (nullptr: no window).
class WindowArg
{
public:
    WindowArg(HWND window = nullptr) : m_hWnd(window) {}
    WindowArg(std::nullptr_t) {}
    WindowArg(const CWnd* window);

    operator HWND() const { return m_hWnd; }

private:
    HWND m_hWnd = nullptr;
};
