#include "tests/hostsim/HostSimSession.h"

#include <cstdio>

std::string Utf8Of(const std::u16string& text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::u16string Utf16Of(const std::string& text)
{
    int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::u16string out(size_t(size), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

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

std::u16string MakeTestFolder(const std::u16string& name)
{
    char16_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::u16string folder = std::u16string(temp) + u"hostsim-" + name;
    RemoveTree(folder);
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

HostSimSession::HostSimSession(const std::string& scenario)
{
    m_folder = MakeTestFolder(u"session");
    m_log = m_folder + u"\\events.log";
    std::u16string scenarioPath = m_folder + u"\\test.scn";
    HANDLE file = CreateFileW(scenarioPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, scenario.data(), DWORD(scenario.size()), &written, nullptr);
    CloseHandle(file);
    // The program passes no arguments: the environment it hands down carries the test's settings.
    SetEnvironmentVariableW(u"DPPVIEWER_SCENARIO", scenarioPath.c_str());
    SetEnvironmentVariableW(u"DPPVIEWER_LOG", m_log.c_str());
    m_process = hostsim::StartInstalledHost();
    m_controlFound = m_process && hostsim::WaitForControlWindow(10000);
}

HostSimSession::~HostSimSession()
{
    hostsim::StopHost(m_process);
    if (m_process)
        CloseHandle(m_process);
    SetEnvironmentVariableW(u"DPPVIEWER_SCENARIO", nullptr);
    SetEnvironmentVariableW(u"DPPVIEWER_LOG", nullptr);
}

void HostSimSession::Mark(const std::string& text)
{
    Command("mark " + text);
    for (const hostsim::LogEvent& event : Events())
        if (event.event == "mark" && event.Field("text") == text)
            m_markSeq = event.seq;
}

std::optional<hostsim::LogEvent> HostSimSession::WaitFor(const std::string& window, const std::string& event,
                                                         DWORD timeoutMs,
                                                         const std::function<bool(const hostsim::LogEvent&)>& also)
{
    return hostsim::WaitForEvent(
        m_log,
        [&](const hostsim::LogEvent& e) {
            return e.seq > m_markSeq && e.window == window && e.event == event && (!also || also(e));
        },
        timeoutMs);
}

std::vector<hostsim::LogEvent> HostSimSession::EventsSince(const std::string& mark) const
{
    std::vector<hostsim::LogEvent> all = Events(), since;
    for (const hostsim::LogEvent& event : all) {
        if (event.event == "mark" && event.Field("text") == mark)
            since.clear();
        else
            since.push_back(event);
    }
    return since;
}

HWND FindTopLevelDialogHolding(std::initializer_list<int> ids)
{
    for (HWND dialog = FindWindowExW(nullptr, nullptr, u"#32770", nullptr); dialog;
         dialog = FindWindowExW(nullptr, dialog, u"#32770", nullptr)) {
        bool all = true;
        for (int id : ids)
            all = all && GetDlgItem(dialog, id) != nullptr;
        if (all)
            return dialog;
    }
    return nullptr;
}

HWND FindMainWindowByTitle()
{
    for (HWND dialog = FindWindowExW(nullptr, nullptr, u"#32770", nullptr); dialog;
         dialog = FindWindowExW(nullptr, dialog, u"#32770", nullptr)) {
        char16_t title[27] = {};
        GetWindowTextW(dialog, title, 27);
        if (std::u16string(title) == u"Digital Photo Professional")
            return dialog;
    }
    return nullptr;
}
