#include "hostsim/HostSimSession.h"

#include <cstdlib>

namespace hostsim {

namespace {

void RemoveTree(const std::u16string& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + u"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::u16string name = found.cFileName;
            if (name == u"." || name == u"..")
                continue;
            std::u16string path = folder + u"\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace

std::u16string FreshTempFolder(const std::u16string& name)
{
    char16_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::u16string folder = std::u16string(temp) + u"hostsim-" + name;
    RemoveTree(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

Session::Session(const std::string& scenario, Start start)
{
    m_folder = FreshTempFolder(u"session");
    m_log = m_folder + u"\\events.log";
    std::u16string scenarioPath = m_folder + u"\\test.scn";
    HANDLE file =
        CreateFileW(scenarioPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, scenario.data(), DWORD(scenario.size()), &written, nullptr);
    CloseHandle(file);
    // The program passes no arguments: the environment it hands down carries the test's settings.
    SetEnvironmentVariableW(u"DPPVIEWER_SCENARIO", scenarioPath.c_str());
    SetEnvironmentVariableW(u"DPPVIEWER_LOG", m_log.c_str());
    if (start == Start::Now) {
        m_process = StartInstalledHost();
        m_controlFound = m_process && WaitForControlWindow(10000);
    }
}

bool Session::WaitForHost(DWORD timeoutMs)
{
    if (!WaitForControlWindow(timeoutMs))
        return false;
    DWORD pid = DWORD(std::strtoul(Dump("pid").c_str(), nullptr, 10));
    if (!m_process)
        m_process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, pid);
    m_controlFound = m_process != nullptr;
    return m_controlFound;
}

Session::~Session()
{
    StopHost(m_process);
    if (m_process)
        CloseHandle(m_process);
    SetEnvironmentVariableW(u"DPPVIEWER_SCENARIO", nullptr);
    SetEnvironmentVariableW(u"DPPVIEWER_LOG", nullptr);
}

void Session::Mark(const std::string& text)
{
    Command("mark " + text);
    for (const LogEvent& event : Events())
        if (event.event == "mark" && event.Field("text") == text)
            m_markSeq = event.seq;
}

std::optional<LogEvent> Session::WaitFor(const std::string& window, const std::string& event, DWORD timeoutMs,
                                         const std::function<bool(const LogEvent&)>& also)
{
    return WaitForEvent(
        m_log,
        [&](const LogEvent& e) {
            return e.seq > m_markSeq && e.window == window && e.event == event && (!also || also(e));
        },
        timeoutMs);
}

bool Session::WaitForHeartbeats(unsigned long count, DWORD timeoutMs)
{
    auto number = [](const LogEvent& e) { return std::strtoul(e.Field("n").c_str(), nullptr, 10); };
    const std::optional<LogEvent> first = WaitFor("host", "heartbeat", timeoutMs);
    if (!first)
        return false;
    const unsigned long last = number(*first) + count - 1;
    return WaitFor("host", "heartbeat", timeoutMs * count, [&](const LogEvent& e) { return number(e) >= last; })
        .has_value();
}

std::vector<LogEvent> Session::EventsSince(const std::string& mark) const
{
    std::vector<LogEvent> all = Events(), since;
    for (const LogEvent& event : all) {
        if (event.event == "mark" && event.Field("text") == mark)
            since.clear();
        else
            since.push_back(event);
    }
    return since;
}

} // namespace hostsim
