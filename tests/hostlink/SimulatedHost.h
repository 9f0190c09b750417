#pragma once
#include "hostsim/HostSimSession.h"

#include <windows.h>

#include <string>
#include <vector>

// The simulated host of a test suite, started the way the program starts it. Tests drive it through
// its control channel and assert on the events it logs after a case's mark.
class SimulatedHost
{
public:
    SimulatedHost() : m_session("") {}

    bool Ready() const { return m_session.Started(); }
    DWORD ProcessId() const { return GetProcessId(m_session.Process()); }

    // A control command ("open edit", "page 3", "set main.title ..."); true when the host did it.
    bool Do(const std::string& command) { return m_session.Command(command).ok; }
    // Closes every window but the main window and restores the defaults the cases change.
    void Reset();
    // The handle the host logged when it opened `window` last ("main", "edit", "crop", ...).
    HWND Opened(const std::string& window) const;

    // Starts a case: what the host logs from now on belongs to it.
    void Mark(const std::string& text);
    std::vector<hostsim::LogEvent> SinceMark() const { return m_session.EventsSince(m_mark); }
    // Waits, within a bound, for the host to log the opening of `window` in this case.
    HWND WaitOpened(const std::string& window);
    // Returns once the host has handled every message posted to it so far: a command posted to its
    // main window after them reaches its log last.
    void SettlePosted();

    // Makes a window the foreground window and waits, within a bound, until it stays so.
    bool BringToFront(HWND window);

private:
    hostsim::Session m_session;
    std::string m_mark;
};

// A command id the simulated host does not act on, posted to settle its queue.
inline constexpr WORD kSettleCommand = 39999;
