#include "hostsim/UiKit.h"

#include "hostsim/SimText.h"

#include <exception>
#include <set>
#include <vector>

namespace sim {

namespace {

SimWindow* WindowFor(HWND hwnd, bool dialog)
{
    return reinterpret_cast<SimWindow*>(GetWindowLongPtrW(hwnd, dialog ? DWLP_USER : GWLP_USERDATA));
}

HFONT DialogFont()
{
    static HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return font;
}

} // namespace

INT_PTR CALLBACK SimDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (message == WM_INITDIALOG) {
            auto* window = reinterpret_cast<SimWindow*>(lParam);
            SetWindowLongPtrW(hwnd, DWLP_USER, reinterpret_cast<LONG_PTR>(window));
            window->m_hwnd = hwnd;
        }
        SimWindow* window = WindowFor(hwnd, true);
        if (!window)
            return FALSE;
        bool handled = false;
        LRESULT result = window->OnMessage(message, wParam, lParam, handled);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(hwnd, DWLP_USER, 0);
            window->m_hwnd = nullptr;
            window->OnDestroyed();
        }
        if (!handled)
            return FALSE;
        if (message == WM_INITDIALOG || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORDLG)
            return INT_PTR(result);
        SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

LRESULT CALLBACK SimWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (message == WM_NCCREATE) {
            auto* window = static_cast<SimWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
            window->m_hwnd = hwnd;
        }
        SimWindow* window = WindowFor(hwnd, false);
        if (!window)
            return DefWindowProcW(hwnd, message, wParam, lParam);
        bool handled = false;
        LRESULT result = window->OnMessage(message, wParam, lParam, handled);
        if (message == WM_NCDESTROY) {
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            window->m_hwnd = nullptr;
            window->OnDestroyed();
        }
        return handled ? result : DefWindowProcW(hwnd, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

HWND CreateEmptyDialog(SimWindow& window, HWND parentOrOwner, DWORD style, DWORD exStyle, const std::u16string& title,
                       RECT rect)
{
    // DLGTEMPLATE, then menu (none), class (default), title; WORD-aligned, as the loader reads it.
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    auto* header = reinterpret_cast<DLGTEMPLATE*>(words.data());
    header->style = style & ~WS_VISIBLE;
    header->dwExtendedStyle = exStyle;
    words.push_back(0);
    words.push_back(0);
    for (char16_t c : title)
        words.push_back(WORD(c));
    words.push_back(0);
    HWND hwnd = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<DLGTEMPLATE*>(words.data()),
                                           parentOrOwner, SimDialogProc, reinterpret_cast<LPARAM>(&window));
    if (!hwnd)
        return nullptr;
    SetWindowPos(hwnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (style & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}

HWND CreateSimWindow(SimWindow& window, const char16_t* className, HWND parentOrOwner, DWORD style, DWORD exStyle,
                     const std::u16string& title, RECT rect, HBRUSH background)
{
    static std::set<std::u16string> registered;
    if (!registered.contains(className)) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = SimWindowProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = background ? background : GetSysColorBrush(COLOR_BTNFACE);
        wc.lpszClassName = className;
        if (!RegisterClassExW(&wc))
            return nullptr;
        registered.insert(className);
    }
    return CreateWindowExW(exStyle, className, title.c_str(), style, rect.left, rect.top, rect.right - rect.left,
                           rect.bottom - rect.top, parentOrOwner, nullptr, GetModuleHandleW(nullptr), &window);
}

HWND AddControl(HWND parent, const char16_t* className, const std::u16string& text, DWORD style, int x, int y,
                int width, int height, int id, DWORD exStyle)
{
    HWND control =
        CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (control)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
    return control;
}

RECT Rect(int x, int y, int width, int height)
{
    return RECT{x, y, x + width, y + height};
}

std::u16string WindowText(HWND window)
{
    int length = GetWindowTextLengthW(window);
    std::u16string text(size_t(length) + 1, u'\0');
    int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(size_t(copied));
    return text;
}

std::string ClassNameOf(HWND window)
{
    char16_t name[256] = {};
    int length = GetClassNameW(window, name, 256);
    return Utf8(std::u16string_view(name, size_t(length)));
}

std::string RectText(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right - rect.left) +
           "," + std::to_string(rect.bottom - rect.top);
}

std::string ScreenRectText(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return RectText(rect);
}

void FlushPaint(HWND window)
{
    UpdateWindow(window);
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    Sleep(1);
}

} // namespace sim
