#pragma once
// A simulated host started for one test the way the program starts it (through "InstallPath", no
// arguments), with its scenario and log in a fresh folder handed over by the environment.
#include "hostsim/HostSimClient.h"

#include <windows.h>

#include <string>
#include <vector>

class HostSimSession
{
public:
    // `scenario` is INI text; the session adds the log path.
    explicit HostSimSession(const std::string& scenario);
    ~HostSimSession();
    HostSimSession(const HostSimSession&) = delete;
    HostSimSession& operator=(const HostSimSession&) = delete;

    bool Started() const { return m_process != nullptr && m_controlFound; }
    HANDLE Process() const { return m_process; }
    const std::u16string& Folder() const { return m_folder; }
    const std::u16string& LogPath() const { return m_log; }

    hostsim::CommandReply Command(const std::string& command) { return hostsim::SendCommand(command); }
    std::string Dump(const std::string& key) { return hostsim::DumpValue(Command("dump").text, key); }
    std::vector<hostsim::LogEvent> Events() const { return hostsim::ReadLog(m_log); }
    // Logs a marker; WaitFor then looks only at later events.
    void Mark(const std::string& text);
    std::optional<hostsim::LogEvent> WaitFor(const std::string& window, const std::string& event, DWORD timeoutMs = 5000,
                                             const std::function<bool(const hostsim::LogEvent&)>& also = {});
    // Events after the last "mark" with this text.
    std::vector<hostsim::LogEvent> EventsSince(const std::string& mark) const;

private:
    std::u16string m_folder;
    std::u16string m_log;
    HANDLE m_process = nullptr;
    bool m_controlFound = false;
    unsigned long m_markSeq = 0;
};

// Fresh empty folder under the temp folder.
std::u16string MakeTestFolder(const std::u16string& name);
std::string Utf8Of(const std::u16string& text);
std::u16string Utf16Of(const std::string& text);

// Lookups as the program makes them (written here again: the test must not trust the simulator's own).
HWND FindTopLevelDialogHolding(std::initializer_list<int> ids);
HWND FindMainWindowByTitle();
