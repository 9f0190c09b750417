#include "tests/hostlink/SimulatedHost.h"

#include <cstdlib>

namespace {

constexpr DWORD kWaitMillis = 10000;

HWND ParseHandle(const std::string& text)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(text.c_str(), nullptr, 16)));
}

} // namespace

void SimulatedHost::Reset()
{
    for (const char* window : {"filedlg", "colour", "batch", "toolpalette", "crop", "edit"})
        Do(std::string("close ") + window);
    Do("set main.title Digital Photo Professional");
    Do("set toolpalette.title Tool palette");
    Do("set colour.ids base");
    Do("set palette.kind docked");
    Do("set filedlg.filter_answer_ms 0");
}

HWND SimulatedHost::Opened(const std::string& window) const
{
    HWND found = nullptr;
    for (const hostsim::LogEvent& e : m_session.Events()) {
        if (window == "main" && e.window == "host" && e.event == "start")
            found = ParseHandle(e.Field("main"));
        else if (e.window == window && e.event == "open")
            found = ParseHandle(e.Field("hwnd"));
    }
    return found;
}

void SimulatedHost::Mark(const std::string& text)
{
    m_session.Mark(text);
    m_mark = text;
}

HWND SimulatedHost::WaitOpened(const std::string& window)
{
    const auto opened = m_session.WaitFor(window, "open", kWaitMillis);
    return opened ? ParseHandle(opened->Field("hwnd")) : nullptr;
}

void SimulatedHost::SettlePosted()
{
    PostMessage(Opened("main"), WM_COMMAND, kSettleCommand, 0);
    m_session.WaitFor("main", "command", kWaitMillis,
                      [](const hostsim::LogEvent& e) { return e.Field("id") == std::to_string(kSettleCommand); });
}

bool SimulatedHost::BringToFront(HWND window)
{
    // A window the host has just opened may still take the focus a moment later, when the host
    // handles the display's focus event: the window counts as in front only once it has stayed there.
    constexpr DWORD kSteadyMillis = 300;
    const DWORD start = GetTickCount();
    DWORD inFrontSince = 0;
    bool inFront = false;
    while (GetTickCount() - start < kWaitMillis) {
        if (GetForegroundWindow() != window) {
            inFront = false;
            SetForegroundWindow(window);
        } else if (!inFront) {
            inFront = true;
            inFrontSince = GetTickCount();
        } else if (GetTickCount() - inFrontSince >= kSteadyMillis) {
            return true;
        }
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&message);
        Sleep(10);
    }
    return false;
}
