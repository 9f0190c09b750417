#pragma once
#include "hostsim/HostSimClient.h"

#include <windows.h>

#include <string>
#include <vector>

// The simulated host, started the way the program starts it, with its event log in a file of this
// test run. Tests drive it through its control channel and assert on the events it logs.
class SimulatedHost
{
public:
    SimulatedHost();
    SimulatedHost(const SimulatedHost&) = delete;
    SimulatedHost& operator=(const SimulatedHost&) = delete;
    ~SimulatedHost();

    bool Ready() const { return m_ready; }
    DWORD ProcessId() const { return GetProcessId(m_process); }

    // A control command ("open edit", "page 3", "set main.title ..."); true when the host did it.
    bool Do(const std::string& command);
    // Closes every window but the main window and restores the defaults the cases change.
    void Reset();
    // The handle the host logged when it opened `window` last ("main", "edit", "crop", ...).
    HWND Opened(const std::string& window);
    // Waits, within a bound, for the host to log the opening of `window` after event `since`.
    HWND WaitOpened(const std::string& window, unsigned long since);

    // Logs a marker and returns its sequence number; Since() lists what the host logged after it.
    unsigned long Mark(const std::string& text);
    std::vector<hostsim::LogEvent> Since(unsigned long seq);
    // Returns once the host has handled every message posted to it so far: a command posted to its
    // main window after them comes back through its log last.
    void SettlePosted();

    // Makes a window the foreground window and waits, within a bound, until it is.
    bool BringToFront(HWND window);

private:
    std::u16string m_log;
    HANDLE m_process = nullptr;
    bool m_ready = false;
};

// Command ids that hostsim ignores, posted to settle the queue.
inline constexpr WORD kSettleCommand = 39999;
