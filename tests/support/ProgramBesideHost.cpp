#include "tests/support/ProgramBesideHost.h"

#include "framework/text/TextConvert.h"
#include "postprocess/options/PostParams.h"
#include "resources/MainWindowIds.h"
#include "resources/TaskListIds.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/WindowSearch.h"

namespace {

const TString kTaskListSettings = TString(TEXT("Software\\Ostrawind\\Ostrawind\\")) + PostParamsSection;
constexpr LPCTSTR kCloseWhenDone = TEXT("BatchCloseWindow");

} // namespace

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
    : m_closeWhenDone(HKEY_CURRENT_USER, kTaskListSettings.c_str(), kCloseWhenDone),
      host(scenario, hostsim::Session::Start::ByTheProgram)
{
    const DWORD keepShown = 0;
    RegSetKeyValueW(HKEY_CURRENT_USER, kTaskListSettings.c_str(), kCloseWhenDone, REG_DWORD, &keepShown,
                    sizeof(keepShown));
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

std::string ProgramBesideHost::Describe(const std::string& mark) const
{
    std::string text = "host events since \"" + mark + "\":";
    for (const hostsim::LogEvent& event : host.EventsSince(mark)) {
        text += "\n  " + std::to_string(event.t) + " " + event.window + " " + event.event;
        for (const auto& [key, value] : event.fields)
            text += " " + key + "=" + value;
    }
    text += "\nwindows:";
    const DWORD programProcess = program.ProcessId();
    FindTopLevelWindow([&](HWND window) {
        const DWORD process = ProcessOf(window);
        TCHAR title[64] = {};
        InternalGetWindowText(window, title, 64);
        if (IsWindowVisible(window) && (process == programProcess || ClassOf(window) == u"#32770" || title[0]))
            text += "\n  " + std::to_string(reinterpret_cast<UINT_PTR>(window)) + " process " +
                    std::to_string(process) + (process == programProcess ? " (program)" : "") + " \"" + ToUtf8(title) +
                    "\" owner " + std::to_string(reinterpret_cast<UINT_PTR>(GetWindow(window, GW_OWNER)));
        return false;
    });
    return text + "\nthe test's host dialog: " + std::to_string(reinterpret_cast<UINT_PTR>(hostDialog)) +
           (IsWindow(hostDialog) ? "" : " (gone)");
}

std::vector<std::u16string> ProgramBesideHost::TaskStates() const
{
    HWND window = FindTopLevel(program.ProcessId(), u"Larkspur Batch");
    return window ? ListBoxRows(GetDlgItem(window, IDC_TASKLIST_STATUS)) : std::vector<std::u16string>{};
}
