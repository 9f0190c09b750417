#include "tests/support/gtest_native.h"

#include "app/CorvaleApp.h"
#include "framework/app/MessageLoop.h"
#include "hostlink/HostSend.h"
#include "hostsim/HostSimSession.h"
#include "postprocess/tasklist/BatchDialog.h"
#include "recipes/PictureStyleItems.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/support/HeldKeys.h"
#include "tests/support/WindowSearch.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

// The keyboard shortcuts of the main window beside the simulated host: key messages posted to the main
// window's controls, with Ctrl or Alt held from the device, run through the framework's message
// processing as the main window's modal loop runs them.
namespace {

// A message of this thread to itself: everything posted before it has been handled.
constexpr UINT kSettled = WM_APP + 0x2A1;
constexpr DWORD kSettleMs = 10000;
constexpr int kModifierAttempts = 3;

bool RunUntilSettled()
{
    PostThreadMessage(GetCurrentThreadId(), kSettled, 0, 0);
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kSettleMs) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!msg.hwnd && msg.message == kSettled)
                return true;
            AfxProcessMessage(msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    return false;
}

// Posts one key message and runs the loop until the key and whatever its handling posted are done
// (Alt+F4 would post the close request).
bool PressThroughTheLoop(HWND target, UINT message, WPARAM key)
{
    const bool alt = (GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
    PostMessage(target, message, key, alt ? MAKELPARAM(1, KF_ALTDOWN) : 1);
    return RunUntilSettled() && RunUntilSettled();
}

// The input the device sent meanwhile (the modifiers' own key messages) goes through the loop too.
void DrainQueue()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        AfxProcessMessage(msg);
}

// The key messages, and the close requests, that reach a window's procedure.
class ReachedMessages
{
public:
    explicit ReachedMessages(HWND window) : m_window(window)
    {
        SetWindowSubclass(m_window, Record, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~ReachedMessages() { RemoveWindowSubclass(m_window, Record, 1); }
    ReachedMessages(const ReachedMessages&) = delete;
    ReachedMessages& operator=(const ReachedMessages&) = delete;

    bool Reached(UINT message, WPARAM wParam) const
    {
        for (const Seen& m : m_seen)
            if (m.message == message && m.wParam == wParam)
                return true;
        return false;
    }
    bool CloseRequested() const
    {
        for (const Seen& m : m_seen)
            if (m.message == WM_CLOSE || (m.message == WM_SYSCOMMAND && (m.wParam & 0xFFF0) == SC_CLOSE))
                return true;
        return false;
    }

private:
    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
    {
        if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_SYSCOMMAND || message == WM_CLOSE)
            reinterpret_cast<ReachedMessages*>(self)->m_seen.push_back({message, wParam});
        return DefSubclassProc(window, message, wParam, lParam);
    }

    struct Seen
    {
        UINT message;
        WPARAM wParam;
    };
    HWND m_window;
    std::vector<Seen> m_seen;
};

// What a key made the host do: its windows' events since the case's mark, leaving out the foreground's
// comings and goings.
std::vector<hostsim::LogEvent> HostReactions(hostsim::Session& host, const std::string& mark)
{
    std::vector<hostsim::LogEvent> reactions;
    for (const hostsim::LogEvent& e : host.EventsSince(mark))
        if (e.window != "control" && e.window != "test" && e.event != "activate" && e.event != "setfocus")
            reactions.push_back(e);
    return reactions;
}

struct Command
{
    std::string window; // empty: the host is sent nothing
    std::string id;
    std::string flag;
};

std::string Describe(const std::vector<hostsim::LogEvent>& events)
{
    std::string text;
    for (const hostsim::LogEvent& e : events)
        text += e.window + " " + e.event + " " + e.Field("id") + " " + e.Field("flag") + "; ";
    return text;
}

void ExpectHostGot(hostsim::Session& host, const std::string& mark, const Command& expected)
{
    const auto reactions = HostReactions(host, mark);
    if (expected.window.empty()) {
        EXPECT_TRUE(reactions.empty()) << Describe(reactions);
        return;
    }
    ASSERT_EQ(reactions.size(), 1u) << Describe(reactions);
    EXPECT_EQ(reactions[0].window, expected.window);
    EXPECT_EQ(reactions[0].event, "command");
    EXPECT_EQ(reactions[0].Field("id"), expected.id);
    EXPECT_EQ(reactions[0].Field("flag"), expected.flag);
    EXPECT_EQ(reactions[0].Field("via"), "sent");
}

// The main window beside a simulated host whose windows are opened first, brought to the front with
// its heartbeat stopped, so that nothing but the keys moves the focus or the host.
class ShortcutScene
{
public:
    explicit ShortcutScene(const std::vector<std::string>& hostCommands) : host("")
    {
        if (!host.Started())
            return;
        for (const std::string& command : hostCommands)
            if (!host.Command(command).ok)
                return;
        window->KillTimer(IDT_HEARTBEAT);
        // Shown now, since showing it later would take the keyboard focus from the main window.
        window->OnShowBatch();
        window->SetForegroundWindow();
        ready = PumpUntil([&] { return GetForegroundWindow() == window.Handle(); });
        // The host's windows just opened may still move the X server's focus, which lets held keys go.
        WaitForSteadyForeground();
    }

    // Gives the focus to the key's window when it is one of the main window's, then sets the state the
    // shortcut reads: the focus taking a list would set its own focus mode.
    void Prepare(HWND target, int focusMode, int wheelSnapshot)
    {
        if (IsChild(window.Handle(), target)) {
            ::ShowWindow(target, SW_SHOWNA);
            ::SetFocus(target);
        }
        window->Focus().m_nFocusMode = focusMode;
        window->Focus().m_nWheelSnapshot = wheelSnapshot;
    }

    hostsim::Session host;
    MainWindowUnderTest window;
    bool ready = false;
};

enum class Target
{
    LuminanceBox,
    ColourEdit,
    TaskList
};

HWND WindowOf(CCorvaleDlg& window, Target target)
{
    switch (target) {
    case Target::LuminanceBox: return window.Channels().m_chkLuminance.m_hWnd;
    case Target::ColourEdit: return window.Balance().m_editCyanRed.m_hWnd;
    case Target::TaskList: return g_pBatchDialog ? g_pBatchDialog->m_hWnd : nullptr;
    }
    return nullptr;
}

TEST(Shortcuts, EachCtrlAndAltKeyRunsItsCommandAndOnlyTheMainWindowsKeysAreTaken)
{
    struct Case
    {
        const char* description;
        std::vector<WORD> held;
        UINT message;
        WPARAM key;
        Target target;
        int focusMode;
        Command command;
        bool reachesTheTarget;
    };
    const Case withEditWindow[] = {
        {"Ctrl+T", {VK_LCONTROL}, WM_KEYDOWN, 'T', Target::LuminanceBox, FOCUS_NONE, {"edit", "31210", "acc"}, false},
        {"right Ctrl+Left",
         {VK_RCONTROL},
         WM_KEYDOWN,
         VK_LEFT,
         Target::LuminanceBox,
         FOCUS_NONE,
         {"edit", "31200", "menu"},
         false},
        {"Ctrl+Right",
         {VK_LCONTROL},
         WM_KEYDOWN,
         VK_RIGHT,
         Target::ColourEdit,
         FOCUS_NONE,
         {"main", "30200", "acc"},
         false},
        {"Ctrl+Z", {VK_LCONTROL}, WM_KEYDOWN, 'Z', Target::ColourEdit, FOCUS_NONE, {"edit", "31100", "acc"}, false},
        {"Ctrl+Up, the style list closed",
         {VK_LCONTROL},
         WM_KEYDOWN,
         VK_UP,
         Target::LuminanceBox,
         FOCUS_NONE,
         {"edit", "31981", "acc"},
         false},
        {"Ctrl+Down, the style list closed",
         {VK_RCONTROL},
         WM_KEYDOWN,
         VK_DOWN,
         Target::LuminanceBox,
         FOCUS_NONE,
         {"edit", "31982", "acc"},
         false},
        {"Alt+N: U", {VK_MENU}, WM_SYSKEYDOWN, 'N', Target::LuminanceBox, FOCUS_NONE, {"edit", "31241", "acc"}, false},
        {"Alt+M: O", {VK_MENU}, WM_SYSKEYDOWN, 'M', Target::LuminanceBox, FOCUS_NONE, {"edit", "31240", "acc"}, false},
        {"Alt+C", {VK_MENU}, WM_SYSKEYDOWN, 'C', Target::ColourEdit, FOCUS_NONE, {"edit", "31602", "acc"}, false},
        {"Alt+S", {VK_MENU}, WM_SYSKEYDOWN, 'S', Target::LuminanceBox, FOCUS_NONE, {"edit", "31606", "acc"}, false},
        {"Alt+Q with the edit window", {VK_MENU}, WM_SYSKEYDOWN, 'Q', Target::LuminanceBox, FOCUS_NONE, {}, false},
        {"Ctrl+A", {VK_LCONTROL}, WM_KEYDOWN, 'A', Target::ColourEdit, FOCUS_NONE, {}, false},
        {"Alt+F4", {VK_MENU}, WM_SYSKEYDOWN, VK_F4, Target::LuminanceBox, FOCUS_NONE, {}, false},
        {"Alt+Space", {VK_MENU}, WM_SYSKEYDOWN, VK_SPACE, Target::LuminanceBox, FOCUS_NONE, {}, false},
        {"F10 without Alt", {}, WM_SYSKEYDOWN, VK_F10, Target::LuminanceBox, FOCUS_NONE, {}, true},
        {"Up on the input black handle", {}, WM_KEYDOWN, VK_UP, Target::ColourEdit, 40, {}, false},
        {"Right on the output white handle", {}, WM_KEYDOWN, VK_RIGHT, Target::ColourEdit, 43, {}, false},
        {"a plain key", {}, WM_KEYDOWN, 'A', Target::ColourEdit, FOCUS_NONE, {}, true},
        {"Ctrl+T for the task list", {VK_LCONTROL}, WM_KEYDOWN, 'T', Target::TaskList, FOCUS_NONE, {}, true},
    };
    const Case withoutEditWindow[] = {
        {"Alt+Q", {VK_MENU}, WM_SYSKEYDOWN, 'Q', Target::LuminanceBox, FOCUS_NONE, {"main", "30600", "menu"}, false},
        {"Alt+C", {VK_MENU}, WM_SYSKEYDOWN, 'C', Target::LuminanceBox, FOCUS_NONE, {"main", "30603", "menu"}, false},
        {"Alt+S", {VK_MENU}, WM_SYSKEYDOWN, 'S', Target::ColourEdit, FOCUS_NONE, {"main", "30601", "menu"}, false},
        {"Ctrl+T", {VK_RCONTROL}, WM_KEYDOWN, 'T', Target::LuminanceBox, FOCUS_NONE, {"main", "30202", "acc"}, false},
        {"Ctrl+T for the task list", {VK_LCONTROL}, WM_KEYDOWN, 'T', Target::TaskList, FOCUS_NONE, {}, true},
    };

    ShortcutScene scene({"open edit"});
    ASSERT_TRUE(scene.ready);
    CCorvaleDlg& window = *scene.window;
    auto run = [&](const Case& c, int index) {
        SCOPED_TRACE(c.description);
        const HWND target = WindowOf(window, c.target);
        ASSERT_NE(target, nullptr);
        for (int attempt = 1;; ++attempt) {
            scene.Prepare(target, c.focusMode, 0);
            const bool o = window.Channels().m_bO, u = window.Channels().m_bU;
            const std::string mark = "case " + std::to_string(index) + " attempt " + std::to_string(attempt);
            scene.host.Mark(mark);
            ReachedMessages atTarget(target), atMainWindow(scene.window.Handle());
            bool stillHeld = false;
            {
                HeldKeys held(c.held);
                ASSERT_TRUE(held.Pressed());
                ASSERT_TRUE(PressThroughTheLoop(target, c.message, c.key));
                stillHeld = held.StillHeld();
            }
            DrainQueue();
            // Wine sets its keys from the X server's keyboard when the X server's focus moves, which
            // can let a modifier go under the key: that press says nothing of the program, and the
            // case is pressed again once the foreground is steady.
            if (!stillHeld && attempt < kModifierAttempts) {
                std::fprintf(stderr, "%s: a modifier was let go at attempt %d\n", c.description, attempt);
                WaitForSteadyForeground();
                continue;
            }
            ASSERT_TRUE(stillHeld) << "a modifier was let go before the key was read, at each of " << attempt
                                   << " attempts";
            ExpectHostGot(scene.host, mark, c.command);
            EXPECT_EQ(atTarget.Reached(c.message, c.key), c.reachesTheTarget);
            EXPECT_FALSE(atMainWindow.CloseRequested());
            EXPECT_EQ(window.Channels().m_bU, u != (c.key == 'N' && c.target != Target::TaskList));
            EXPECT_EQ(window.Channels().m_bO, o != (c.key == 'M' && c.target != Target::TaskList));
            EXPECT_TRUE(IsWindowVisible(scene.window.Handle()));
            return;
        }
    };
    int index = 0;
    for (const Case& c : withEditWindow)
        run(c, index++);
    ASSERT_TRUE(scene.host.Command("close edit").ok);
    // The closed window hands the X server's focus on; Wine then sets its keys from the X server's
    // keyboard, which can let a modifier go under a case that has just pressed it.
    WaitForSteadyForeground();
    for (const Case& c : withoutEditWindow)
        run(c, index++);
}

// A host whose window thread is busy leaves the first Ctrl+T unanswered: the keys pressed meanwhile are
// dropped with it, so that the user interface is back within the bound of one message instead of one
// per key, and none of them reaches the host once it answers again.
TEST(Shortcuts, KeysPressedWhileTheHostLeavesAShortcutUnansweredAreDropped)
{
    constexpr int kKeys = 3;
    // Longer than the keys' bounds one after the other, so that none of them could be answered.
    constexpr DWORD kFreezeMs = (kKeys + 1) * kHostAnswerMs;
    ShortcutScene scene({"open edit"});
    ASSERT_TRUE(scene.ready);
    const HWND target = WindowOf(*scene.window, Target::LuminanceBox);
    scene.Prepare(target, FOCUS_NONE, 0);
    HeldKeys held({VK_LCONTROL});
    ASSERT_TRUE(held.Pressed());
    DrainQueue();
    scene.host.Mark("frozen");
    ASSERT_TRUE(scene.host.Command("freeze " + std::to_string(kFreezeMs)).ok);
    ASSERT_TRUE(scene.host.WaitFor("host", "freeze"));
    const DWORD start = GetTickCount();
    for (int key = 0; key < kKeys; ++key)
        PostMessage(target, WM_KEYDOWN, 'T', 1);
    ASSERT_TRUE(RunUntilSettled());
    EXPECT_LT(GetTickCount() - start, kHostAnswerMs + 2000);

    ASSERT_TRUE(scene.host.WaitFor("host", "thaw", kFreezeMs + 5000));
    ASSERT_TRUE(scene.host.Command("ping").ok);
    for (const hostsim::LogEvent& e : HostReactions(scene.host, "frozen"))
        EXPECT_NE(e.event, "command") << e.window << " " << e.Field("id");
}

// Without a level handle chosen, a plain arrow is a notch of the wheel: it presses the next or the
// previous enabled snapshot restore button while one was used last, and otherwise goes on to the
// focused control.
TEST(Shortcuts, ArrowsWithoutAHandleStepThroughTheSnapshotButtonsOrReachTheFocusedControl)
{
    struct Case
    {
        WPARAM key;
        int wheelSnapshot;
        int pressed; // the restore button pressed, 0 for none
        int caret; // the focused edit's caret afterwards, from 1
    };
    const Case cases[] = {
        {VK_LEFT, 0, 0, 0}, {VK_RIGHT, 0, 0, 2}, {VK_LEFT, 3, 2, 1}, {VK_RIGHT, 3, 4, 1},
        {VK_UP, 1, 5, 1},   {VK_DOWN, 5, 1, 1},  {VK_LEFT, 7, 5, 1},
    };
    ShortcutScene scene({});
    ASSERT_TRUE(scene.ready);
    CCorvaleDlg& window = *scene.window;
    CEdit& edit = window.Balance().m_editCyanRed;
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        edit.SetWindowText(TEXT("123"));
        scene.Prepare(edit.m_hWnd, FOCUS_NONE, c.wheelSnapshot);
        edit.SetSel(1, 1);
        const std::string mark = "arrow " + std::to_string(index++);
        scene.host.Mark(mark);
        ReachedMessages atEdit(edit.m_hWnd);
        ASSERT_TRUE(PressThroughTheLoop(edit.m_hWnd, WM_KEYDOWN, c.key));
        DrainQueue();

        EXPECT_EQ(atEdit.Reached(WM_KEYDOWN, c.key), c.pressed == 0);
        int start = 0, end = 0;
        edit.GetSel(start, end);
        EXPECT_EQ(end, c.caret);
        // No edit window is open, so the restore itself asks nothing of the host.
        ExpectHostGot(scene.host, mark, {});
        if (c.pressed == 0) {
            EXPECT_EQ(window.Focus().m_nWheelSnapshot, 0);
            continue;
        }
        // The restore button's handler took the click: its own focus mode and snapshot number.
        EXPECT_EQ(window.Focus().m_nWheelSnapshot, c.pressed);
        EXPECT_EQ(window.Focus().m_nFocusMode, 21 + c.pressed);
    }
}

TEST(Shortcuts, CtrlUpAndDownMoveTheStyleWhileTheListIsDroppedDownAndOtherwiseGoToTheHost)
{
    ShortcutScene scene({"open edit"});
    ASSERT_TRUE(scene.ready);
    CCorvaleDlg& window = *scene.window;
    CComboBox& list = window.PictureStyleList();
    for (LPCTSTR name : {TEXT("A"), TEXT("B"), TEXT("C")})
        window.AddCustomPictureStyle(
            PictureStyleEntryText(name, CString(TEXT("C:\\Styles\\")) + name + CString(TEXT(".pf2"))));
    LoadCustomPictureStylesInto(list.m_hWnd);
    auto customStyles = [&] {
        std::u16string names;
        for (int i = kBuiltInPictureStyles; i < list.GetCount(); ++i)
            names += static_cast<LPCTSTR>(PictureStyleName(list.m_hWnd, i));
        return names;
    };
    ASSERT_EQ(customStyles(), u"ABC");

    struct Case
    {
        bool dropped;
        WPARAM key;
        std::u16string styles;
        int selected;
        Command command;
    };
    const Case cases[] = {
        {true, VK_UP, u"BAC", 6, {}},
        {true, VK_DOWN, u"ABC", 7, {}},
        {true, VK_DOWN, u"ACB", 8, {}},
        {false, VK_UP, u"ACB", 8, {"edit", "31981", "acc"}},
        {false, VK_DOWN, u"ACB", 8, {"edit", "31982", "acc"}},
    };
    list.SetCurSel(7);
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        scene.Prepare(list.m_hWnd, FOCUS_NONE, 0);
        const std::string mark = "style " + std::to_string(index++);
        scene.host.Mark(mark);
        {
            // Ctrl first, as a user holds it while the list is dropped down.
            HeldKeys held({VK_LCONTROL});
            ASSERT_TRUE(held.Pressed());
            if (c.dropped)
                list.ShowDropDown(TRUE);
            ASSERT_EQ(!!list.GetDroppedState(), c.dropped);
            ASSERT_TRUE(PressThroughTheLoop(list.m_hWnd, WM_KEYDOWN, c.key));
            ASSERT_TRUE(held.StillHeld());
        }
        list.ShowDropDown(FALSE);
        DrainQueue();
        EXPECT_EQ(customStyles(), c.styles);
        EXPECT_EQ(list.GetCurSel(), c.selected);
        ExpectHostGot(scene.host, mark, c.command);
    }
}

} // namespace
