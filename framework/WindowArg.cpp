#include "framework/WindowArg.h"

#include "framework/Wnd.h"

WindowArg::WindowArg(const CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {}
