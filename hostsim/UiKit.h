#pragma once
// Small Win32 helpers for the simulator's windows: empty "#32770" dialogs with exact pixel geometry,
// stock child controls with fixed ids, and text access.
#include <windows.h>

#include <string>

namespace sim {

// A window of the simulator: a dialog (DialogProc) or a registered class (WindowProc) forwards every
// message here. Handled messages return their result through `handled`.
class SimWindow
{
public:
    virtual ~SimWindow() = default;
    HWND Hwnd() const { return m_hwnd; }
    bool IsOpen() const { return m_hwnd && IsWindow(m_hwnd); }

protected:
    friend INT_PTR CALLBACK SimDialogProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK SimWindowProc(HWND, UINT, WPARAM, LPARAM);
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) = 0;
    // Called after WM_NCDESTROY: the handle is gone.
    virtual void OnDestroyed() {}

    HWND m_hwnd = nullptr;
};

INT_PTR CALLBACK SimDialogProc(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK SimWindowProc(HWND, UINT, WPARAM, LPARAM);

// Creates an empty modeless dialog of class "#32770" whose window rectangle is exactly `rect`
// (screen coordinates for top-level windows, parent client coordinates for children).
HWND CreateEmptyDialog(SimWindow& window, HWND parentOrOwner, DWORD style, DWORD exStyle, const std::u16string& title,
                       RECT rect);

// Registers (once) a window class whose procedure forwards to SimWindow, and creates a window of it.
HWND CreateSimWindow(SimWindow& window, const char16_t* className, HWND parentOrOwner, DWORD style, DWORD exStyle,
                     const std::u16string& title, RECT rect, HBRUSH background = nullptr);

// A stock control as a direct child, visible, with the dialog font.
HWND AddControl(HWND parent, const char16_t* className, const std::u16string& text, DWORD style, int x, int y,
                int width, int height, int id, DWORD exStyle = 0);

RECT Rect(int x, int y, int width, int height);
std::u16string WindowText(HWND window);
std::string ClassNameOf(HWND window);
std::string RectText(const RECT& rect); // "x,y,w,h"
std::string ScreenRectText(HWND window);

// Lets a sent message's caller read pixels it just made us paint (Wine would otherwise show stale ones).
void FlushPaint(HWND window);

} // namespace sim
