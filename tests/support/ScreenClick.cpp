#include "tests/support/ScreenClick.h"

#include "framework/app/WinThread.h"
#include "framework/gdi/Geometry.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/XServerInput.h"

#include <cstdint>

namespace {

constexpr DWORD kShownWaitMs = 5000;
constexpr DWORD kHoldMs = 1000;

bool CursorAt(POINT point)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    return cursor.x == point.x && cursor.y == point.y;
}

bool Pushed(HWND button)
{
    return (SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

} // namespace

BusyMachine::BusyMachine(int threads)
{
    for (int i = 0; i < threads; ++i)
        m_threads.push_back(std::make_unique<WinThread>([this] {
            while (!m_stop) {
            }
        }));
}

BusyMachine::~BusyMachine()
{
    m_stop = true;
}

bool DrawnOnScreen(HWND button)
{
    CRect rect;
    GetWindowRect(button, &rect);
    for (std::uint32_t pixel : ScreenPixels(rect))
        if ((pixel & 0xFF) < 64 && ((pixel >> 8) & 0xFF) < 64 && ((pixel >> 16) & 0xFF) < 64)
            return true;
    return false;
}

bool ClickOnScreen(HWND button, ScreenClick& click)
{
    click = {};
    click.seen = WaitUntil([&] { return DrawnOnScreen(button); }, kShownWaitMs);
    CRect rect;
    GetWindowRect(button, &rect);
    const POINT middle{rect.CenterPoint().x, rect.CenterPoint().y};
    if (!XServerInput::MovePointer(middle))
        return false;
    WaitUntil([&] { return CursorAt(middle); }, kShownWaitMs);
    if (!XServerInput::LeftButton(true))
        return false;
    click.pushed = WaitUntil([&] { return Pushed(button); }, kHoldMs);
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    if (GetGUIThreadInfo(GetWindowThreadProcessId(button, nullptr), &thread))
        click.captured = thread.hwndCapture == button;
    click.foregroundAtRelease = GetForegroundWindow();
    return XServerInput::LeftButton(false);
}
