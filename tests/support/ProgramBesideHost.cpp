#include "tests/support/ProgramBesideHost.h"

#include "framework/text/TextConvert.h"
#include "resources/MainWindowIds.h"
#include "resources/TaskListIds.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/WindowSearch.h"

HWND FindTopLevel(DWORD process, const std::u16string& title, HWND owner)
{
    return FindTopLevelWindow([&](HWND window) {
        TCHAR text[64] = {};
        InternalGetWindowText(window, text, 64);
        return ProcessOf(window) == process && text == title && IsWindowVisible(window) &&
               (!owner || GetWindow(window, GW_OWNER) == owner);
    });
}

std::vector<std::string> BatchSources(int count)
{
    std::vector<std::string> sources;
    for (int i = 1; i <= count; ++i)
        sources.push_back("C:\\raw\\IMG_000" + std::to_string(i) + ".CR2");
    return sources;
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

bool ProgramBesideHost::Settle()
{
    // An id that no host command uses: the host only logs it.
    constexpr WORD kSettleCommand = 9999;
    DWORD_PTR answer = 0;
    if (!SendMessageTimeout(program.MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 15000, &answer))
        return false;
    host.Mark("settle");
    PostMessage(hostDialog, WM_COMMAND, MAKEWPARAM(kSettleCommand, 0), 0);
    const auto settled = [&](const hostsim::LogEvent& e) { return e.Field("id") == std::to_string(kSettleCommand); };
    return host.WaitFor("batch", "command", 5000, settled).has_value();
}

HWND ProgramBesideHost::ExecuteBatchButton() const
{
    return GetDlgItem(program.MainWindow(), IDC_EXECUTE_BATCH);
}

bool ProgramBesideHost::ButtonReady() const
{
    return WaitUntil([&] { return IsWindowVisible(ExecuteBatchButton()) && IsWindowEnabled(ExecuteBatchButton()); },
                     5000);
}

void ProgramBesideHost::ClickExecuteBatch() const
{
    PostMessage(ExecuteBatchButton(), BM_CLICK, 0, 0);
}

std::vector<std::u16string> ProgramBesideHost::TaskFiles() const
{
    HWND window = FindTopLevel(program.ProcessId(), u"Larkspur Batch");
    return window ? ListBoxRows(GetDlgItem(window, IDC_TASKLIST_FILES)) : std::vector<std::u16string>{};
}

std::vector<std::u16string> ProgramBesideHost::TaskStates() const
{
    HWND window = FindTopLevel(program.ProcessId(), u"Larkspur Batch");
    return window ? ListBoxRows(GetDlgItem(window, IDC_TASKLIST_STATUS)) : std::vector<std::u16string>{};
}
