#include "tests/batchhook/ProgramBesideHost.h"

#include "framework/TextConvert.h"
#include "tests/support/ListBoxRows.h"

namespace {

constexpr int IDC_EXECUTE_BATCH = 1105;
constexpr int IDC_TASK_FILES = 1000;
constexpr int IDC_TASK_STATES = 1107;

struct TopLevelSearch
{
    DWORD process;
    const std::u16string& title;
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM param)
{
    auto& s = *reinterpret_cast<TopLevelSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    TCHAR text[64] = {};
    InternalGetWindowText(window, text, 64);
    if (pid == s.process && text == s.title && IsWindowVisible(window) &&
        (!s.owner || GetWindow(window, GW_OWNER) == s.owner)) {
        s.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindTopLevel(DWORD process, const std::u16string& title, HWND owner)
{
    TopLevelSearch search{process, title, owner};
    EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::string BatchScenario(const std::vector<std::string>& sources, const std::u16string& folder, int format,
                          const std::string& extra)
{
    std::string list;
    for (const std::string& source : sources)
        list += (list.empty() ? "" : "|") + source;
    return "[batch]\nopen=1\nsources=" + list + "\nfolder=" + ToUtf8(folder) + "\nformat=" + std::to_string(format) +
           "\nchunk_ms=20\n" + extra;
}

ProgramBesideHost::ProgramBesideHost(const std::string& scenario)
    : host(scenario, hostsim::Session::Start::ByTheProgram)
{
    started = program.Start() && host.WaitForHost(20000);
    hostDialog = FindWindow(TEXT("#32770"), TEXT("Batch process"));
    if (hostDialog)
        SetForegroundWindow(hostDialog);
}

HWND ProgramBesideHost::ExecuteBatchButton() const { return GetDlgItem(program.MainWindow(), IDC_EXECUTE_BATCH); }

bool ProgramBesideHost::ButtonReady() const
{
    return WaitUntil([&] { return IsWindowVisible(ExecuteBatchButton()) && IsWindowEnabled(ExecuteBatchButton()); },
                     5000);
}

void ProgramBesideHost::ClickExecuteBatch() const { PostMessage(ExecuteBatchButton(), BM_CLICK, 0, 0); }

std::vector<std::u16string> ProgramBesideHost::TaskFiles() const
{
    HWND window = FindTopLevel(program.ProcessId(), u"Larkspur Batch");
    return window ? ListBoxRows(GetDlgItem(window, IDC_TASK_FILES)) : std::vector<std::u16string>{};
}

std::vector<std::u16string> ProgramBesideHost::TaskStates() const
{
    HWND window = FindTopLevel(program.ProcessId(), u"Larkspur Batch");
    return window ? ListBoxRows(GetDlgItem(window, IDC_TASK_STATES)) : std::vector<std::u16string>{};
}
