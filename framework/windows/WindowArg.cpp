#include "framework/windows/WindowArg.h"

#include "framework/windows/Wnd.h"

WindowArg::WindowArg(const CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {}
