#include "tests/hostlink/SimulatedHost.h"

#include "framework/TextConvert.h"

#include <cstdlib>

namespace {

constexpr DWORD kWaitMillis = 10000;

HWND ParseHandle(const std::string& text)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(text.c_str(), nullptr, 16)));
}

} // namespace

SimulatedHost::SimulatedHost()
{
    TCHAR temp[MAX_PATH] = {};
    GetTempPath(MAX_PATH, temp);
    m_log = std::u16string(temp) + u"hostlink-hostsim-" + FromUtf8(std::to_string(GetCurrentProcessId())) + u".log";
    DeleteFile(m_log.c_str());
    SetEnvironmentVariable(u"DPPVIEWER_LOG", m_log.c_str());
    SetEnvironmentVariable(u"DPPVIEWER_SCENARIO", nullptr);
    m_process = hostsim::StartInstalledHost();
    m_ready = m_process && hostsim::WaitForControlWindow(kWaitMillis) &&
              hostsim::WaitForEvent(
                  m_log, [](const hostsim::LogEvent& e) { return e.window == "host" && e.event == "start"; },
                  kWaitMillis);
}

SimulatedHost::~SimulatedHost()
{
    if (m_process) {
        hostsim::StopHost(m_process);
        CloseHandle(m_process);
    }
    DeleteFile(m_log.c_str());
}

bool SimulatedHost::Do(const std::string& command)
{
    return hostsim::SendCommand(command).ok;
}

void SimulatedHost::Reset()
{
    for (const char* window : {"filedlg", "colour", "batch", "toolpalette", "crop", "edit"})
        Do(std::string("close ") + window);
    Do("set main.title Digital Photo Professional");
    Do("set toolpalette.title Tool palette");
    Do("set colour.ids base");
    Do("set palette.kind docked");
}

HWND SimulatedHost::Opened(const std::string& window)
{
    HWND found = nullptr;
    for (const hostsim::LogEvent& e : hostsim::ReadLog(m_log)) {
        if (window == "main" && e.window == "host" && e.event == "start")
            found = ParseHandle(e.Field("main"));
        else if (e.window == window && e.event == "open")
            found = ParseHandle(e.Field("hwnd"));
    }
    return found;
}

HWND SimulatedHost::WaitOpened(const std::string& window, unsigned long since)
{
    const auto opened = hostsim::WaitForEvent(
        m_log, [&](const hostsim::LogEvent& e) { return e.seq > since && e.window == window && e.event == "open"; },
        kWaitMillis);
    return opened ? ParseHandle(opened->Field("hwnd")) : nullptr;
}

unsigned long SimulatedHost::Mark(const std::string& text)
{
    Do("mark " + text);
    unsigned long seq = 0;
    for (const hostsim::LogEvent& e : hostsim::ReadLog(m_log))
        if (e.window == "test" && e.event == "mark")
            seq = e.seq;
    return seq;
}

std::vector<hostsim::LogEvent> SimulatedHost::Since(unsigned long seq)
{
    std::vector<hostsim::LogEvent> events;
    for (hostsim::LogEvent& e : hostsim::ReadLog(m_log))
        if (e.seq > seq)
            events.push_back(std::move(e));
    return events;
}

void SimulatedHost::SettlePosted()
{
    const unsigned long since = Mark("settle");
    PostMessage(Opened("main"), WM_COMMAND, kSettleCommand, 0);
    hostsim::WaitForEvent(
        m_log,
        [&](const hostsim::LogEvent& e) {
            return e.seq > since && e.event == "command" && e.Field("id") == std::to_string(kSettleCommand);
        },
        kWaitMillis);
}

bool SimulatedHost::BringToFront(HWND window)
{
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (GetForegroundWindow() == window)
            return true;
        SetForegroundWindow(window);
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&message);
        Sleep(10);
    }
    return false;
}
