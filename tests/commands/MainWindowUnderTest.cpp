#include "tests/commands/MainWindowUnderTest.h"

#include "app/CorvaleApp.h"
#include "resources/MainWindowIds.h"
#include "tests/support/WindowSearch.h"

namespace {

constexpr LPCTSTR kSettingsRoot = TEXT("Software\\Ostrawind");
// The static that holds a message box's text.
constexpr int kMessageBoxText = 0xFFFF;

void PumpOnce()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

std::u16string TextOf(HWND window)
{
    TCHAR text[2048] = {};
    GetWindowText(window, text, 2048);
    return text;
}

// The watch of WatchBox: runs as a timer of this thread, so the box's own modal loop dispatches it.
struct BoxWatch
{
    HWND mainWindow = nullptr;
    int ticksWanted = 0;
    int polls = 0;
    int lastTicks = 0;
    HWND box = nullptr;
    bool closed = false;
    BoxSeen result;
};
BoxWatch* g_watch = nullptr;

constexpr int kMaxPolls = 200; // of 50 ms

void CALLBACK PollForBox(HWND, UINT, UINT_PTR, DWORD)
{
    BoxWatch& watch = *g_watch;
    if (watch.closed)
        return;
    if (!watch.box) {
        watch.box = FindOpenBox(watch.mainWindow);
        if (!watch.box)
            return;
        BoxSeen& seen = watch.result;
        seen.seen = true;
        seen.caption = TextOf(watch.box);
        if (HWND text = GetDlgItem(watch.box, kMessageBoxText))
            seen.text = TextOf(text);
        for (HWND child = GetWindow(watch.box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            seen.controls.push_back(GetDlgCtrlID(child));
        seen.mainWindowDisabled = !IsWindowEnabled(watch.mainWindow);
        watch.lastTicks = g_nTimerTicks;
        return;
    }
    if (g_nTimerTicks != watch.lastTicks) {
        watch.lastTicks = g_nTimerTicks;
        ++watch.result.heartbeatTicks;
    }
    if (watch.result.heartbeatTicks >= watch.ticksWanted || ++watch.polls > kMaxPolls) {
        PostMessage(watch.box, WM_COMMAND, IDOK, 0);
        watch.closed = true;
    }
}

} // namespace

MainWindowUnderTest::MainWindowUnderTest()
{
    RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
    theApp.SetupRegistryKey();
    g_bFrench = false;
    g_bHostMenuRead = false;
    // What the previous window showed is gone with it.
    TheMainWindow().Blocks().m_editBlock = ToolBlock();
    TheMainWindow().Blocks().m_cropBlock = ToolBlock();
    TheMainWindow().Histogram().m_bShown = false;
    TheMainWindow().Create(IDD_CORVALE_DIALOG, nullptr);
    theApp.m_pMainWnd = &TheMainWindow();
}

MainWindowUnderTest::~MainWindowUnderTest()
{
    theApp.m_pMainWnd = nullptr;
    TheMainWindow().DestroyWindow();
    RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
}

CCorvaleDlg& MainWindowUnderTest::TheMainWindow()
{
    static CCorvaleDlg* dialog = new CCorvaleDlg(nullptr);
    return *dialog;
}

HWND FindOpenBox(HWND mainWindow)
{
    return FindTopLevelWindow(
        [&](HWND window) { return window != mainWindow && IsWindowVisible(window) && ClassOf(window) == u"#32770"; },
        GetCurrentThreadId());
}

bool PumpUntil(const std::function<bool()>& condition)
{
    for (int i = 0; i < 500 && !condition(); ++i) {
        PumpOnce();
        Sleep(10);
    }
    return condition();
}

BoxSeen WatchBox(HWND mainWindow, const std::function<void()>& action, int ticksWanted)
{
    BoxWatch watch;
    watch.mainWindow = mainWindow;
    watch.ticksWanted = ticksWanted;
    g_watch = &watch;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, PollForBox);
    action();
    // A command that arrives as a posted message opens its box only when it is dispatched.
    PumpUntil([&] { return watch.closed && !FindOpenBox(mainWindow); });
    KillTimer(nullptr, timer);
    g_watch = nullptr;
    return watch.result;
}
