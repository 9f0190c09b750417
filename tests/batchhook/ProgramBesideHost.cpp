#include "tests/batchhook/ProgramBesideHost.h"

namespace {

constexpr int IDC_EXECUTE_BATCH = 1105;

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

ProgramBesideHost::ProgramBesideHost(const std::string& scenario)
    : host(scenario, hostsim::Session::Start::ByTheProgram)
{
    started = program.Start() && host.WaitForHost(20000);
    hostDialog = FindWindow(TEXT("#32770"), TEXT("Batch process"));
    if (hostDialog)
        SetForegroundWindow(hostDialog);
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
