#pragma once
// Driving the simulated host from another process (dppctl, test drivers). Shares nothing with the
// program's own host link.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hostsim {

// The simulator's control window, or null.
HWND FindControlWindow();
// Polls until the control window exists; false after `timeoutMs`.
bool WaitForControlWindow(DWORD timeoutMs);

struct CommandReply
{
    bool delivered = false; // a simulator took the command
    bool ok = false; // it reported success
    std::string text; // its reply ("ok", the dump, "error: ...")
};
CommandReply SendCommand(const std::string& command, DWORD timeoutMs = 10000);

// "key=value" lines of a dump, looked up by key; empty when absent.
std::string DumpValue(const std::string& dump, const std::string& key);

// The install value the program reads: HKLM\SOFTWARE\Canon\DPP "InstallPath" + "DPPViewer.exe".
std::optional<std::u16string> InstalledHostPath();
// Starts the installed simulator the way the program does: quoted path, no arguments, inherited
// handles and environment. Returns the process handle (the caller closes it), or null.
HANDLE StartInstalledHost();
// Ends the simulator: "quit", then waits for the process; TerminateProcess after `timeoutMs`.
void StopHost(HANDLE process, DWORD timeoutMs = 5000);

// One parsed event-log line: t_ms, seq, window, event and the key=value fields.
struct LogEvent
{
    unsigned long t = 0;
    unsigned long seq = 0;
    std::string window;
    std::string event;
    std::vector<std::pair<std::string, std::string>> fields;
    std::string Field(const std::string& key) const;
};
std::vector<LogEvent> ReadLog(const std::u16string& path);
// Polls the log until `match` accepts an event; returns it, or nothing after `timeoutMs`.
std::optional<LogEvent> WaitForEvent(const std::u16string& path, const std::function<bool(const LogEvent&)>& match,
                                     DWORD timeoutMs);

} // namespace hostsim
