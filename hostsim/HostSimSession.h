#pragma once
// One simulated host for one test, started the way the program starts it (through "InstallPath", no
// arguments), its scenario and log in a fresh folder handed down by the environment. Any team's
// end-to-end test can use it: link hostsim_client and require the CTest fixture "hostsim".
#include "hostsim/HostSimClient.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace hostsim {

class Session
{
public:
    enum class Start
    {
        Now,
        ByTheProgram
    };
    // `scenario` is INI text. Start::ByTheProgram only prepares the environment (scenario, log): start
    // the program from this process afterwards, it hands the environment down to the host it starts,
    // then call WaitForHost.
    explicit Session(const std::string& scenario, Start start = Start::Now);
    ~Session(); // quits the host (terminates it after 5 s) and clears the environment
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // For Start::ByTheProgram: waits for the control window and takes a handle of the host process.
    bool WaitForHost(DWORD timeoutMs);
    bool Started() const { return m_process != nullptr && m_controlFound; }
    HANDLE Process() const { return m_process; }
    const std::u16string& Folder() const { return m_folder; }
    const std::u16string& LogPath() const { return m_log; }

    CommandReply Command(const std::string& command) { return SendCommand(command); }
    std::string Dump(const std::string& key) { return DumpValue(Command("dump " + key).text, key); }
    std::vector<LogEvent> Events() const { return ReadLog(m_log); }
    // Logs a marker; WaitFor then looks only at later events.
    void Mark(const std::string& text);
    std::optional<LogEvent> WaitFor(const std::string& window, const std::string& event, DWORD timeoutMs = 5000,
                                    const std::function<bool(const LogEvent&)>& also = {});
    // Waits for `count` of the host's heartbeats (scenario key host.heartbeat_ms) after the last mark,
    // each within timeoutMs of the one before; false when one does not come.
    bool WaitForHeartbeats(unsigned long count, DWORD timeoutMs = 5000);
    // Events after the last "mark" with this text.
    std::vector<LogEvent> EventsSince(const std::string& mark) const;

private:
    std::u16string m_folder;
    std::u16string m_log;
    HANDLE m_process = nullptr;
    bool m_controlFound = false;
    unsigned long m_markSeq = 0;
};

// A fresh, empty folder "hostsim-<name>" in the temp folder.
std::u16string FreshTempFolder(const std::u16string& name);

} // namespace hostsim
