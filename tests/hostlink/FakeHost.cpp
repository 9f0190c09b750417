#include "tests/hostlink/FakeHost.h"

#include "tests/hostlink/HostShapes.h"

#include <commctrl.h>

namespace {

constexpr UINT kRunMessage = WM_APP + 1;
constexpr UINT kFlushMessage = WM_APP + 2;
constexpr DWORD kSafetyMillis = 10000;

bool IsRecorded(UINT message)
{
    return message == WM_COMMAND || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_KEYDOWN;
}

BOOL CALLBACK DestroyThreadWindow(HWND window, LPARAM)
{
    DestroyWindow(window);
    return TRUE;
}

} // namespace

FakeHost::FakeHost() : m_started(CreateEvent(nullptr, TRUE, FALSE, nullptr))
{
    m_thread.Start([this] { Loop(); });
    WaitForSingleObject(m_started, kSafetyMillis);
}

FakeHost::~FakeHost()
{
    if (m_control)
        PostMessage(m_control, WM_CLOSE, 0, 0);
    m_thread.Join();
    CloseHandle(m_started);
}

void FakeHost::Loop()
{
    shapes::RegisterClasses();
    WNDCLASSEX cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = ControlProc;
    cls.hInstance = GetModuleHandle(nullptr);
    cls.lpszClassName = TEXT("HostlinkFakeHostControl");
    RegisterClassEx(&cls);
    m_control = CreateWindowEx(0, cls.lpszClassName, u"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, cls.hInstance, this);
    SetEvent(m_started);
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    EnumThreadWindows(GetCurrentThreadId(), DestroyThreadWindow, 0);
}

LRESULT CALLBACK FakeHost::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kRunMessage: try { (*reinterpret_cast<const std::function<void()>*>(lParam))();
        } catch (...) {
        }
        return 0;
    case kFlushMessage: SetEvent(reinterpret_cast<HANDLE>(lParam)); return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK FakeHost::RecordProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    if (IsRecorded(message)) {
        auto* host = reinterpret_cast<FakeHost*>(self);
        std::lock_guard guard(host->m_lock);
        host->m_events.push_back({window, message, wParam, lParam, InSendMessage() != FALSE, GetForegroundWindow()});
    }
    // Commands are only recorded: the default dialog handling would end a dialog on IDOK/IDCANCEL.
    if (message == WM_COMMAND)
        return 0;
    return DefSubclassProc(window, message, wParam, lParam);
}

void FakeHost::Run(const std::function<void()>& work)
{
    SendMessage(m_control, kRunMessage, 0, reinterpret_cast<LPARAM>(&work));
}

void FakeHost::Record(HWND window)
{
    Run([&] { SetWindowSubclass(window, RecordProc, 2, reinterpret_cast<DWORD_PTR>(this)); });
}

void FakeHost::Flush()
{
    HANDLE done = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    PostMessage(m_control, kFlushMessage, 0, reinterpret_cast<LPARAM>(done));
    WaitForSingleObject(done, kSafetyMillis);
    CloseHandle(done);
}

namespace {

HWND FirstVisibleTopLevel()
{
    HWND window = GetTopWindow(nullptr);
    while (window && (!IsWindowVisible(window) || (GetWindowLongPtr(window, GWL_EXSTYLE) & WS_EX_TOPMOST)))
        window = GetWindow(window, GW_HWNDNEXT);
    return window;
}

} // namespace

bool FakeHost::BringToFront(HWND window)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        // Focus events still due from earlier windows can take the foreground away again.
        if (GetForegroundWindow() != window)
            SetForegroundWindow(window);
        if (FirstVisibleTopLevel() != window)
            SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        Flush();
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&message);
        if (GetForegroundWindow() == window && FirstVisibleTopLevel() == window)
            return true;
        Sleep(10);
    }
    return false;
}

std::vector<FakeHost::Event> FakeHost::Events()
{
    std::lock_guard guard(m_lock);
    return m_events;
}
