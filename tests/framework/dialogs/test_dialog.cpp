#include "tests/support/gtest_native.h"

#include "tests/framework/core_resource.h"
#include "framework/Framework.h"
#include "framework/app/WinThread.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {
constexpr UINT WM_TEST_STEP = WM_APP + 10;

// The small test dialog; each test says what happens at initialisation, on a timer tick and at a
// posted step, inside the dialog's own modal loop.
class ScriptedDialog : public CDialog
{
public:
    explicit ScriptedDialog(CWnd* parent = nullptr) : CDialog(IDD_CORE_SMALL, parent) {}

    std::function<BOOL(ScriptedDialog&)> m_onInit;
    std::function<void(ScriptedDialog&, UINT_PTR)> m_onTimer;
    std::function<void(ScriptedDialog&, WPARAM)> m_onStep;
    std::function<void(ScriptedDialog&)> m_onDestroy;
    std::vector<std::u16string> m_log;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        return m_onInit ? m_onInit(*this) : TRUE;
    }
    void OnOK() override
    {
        m_log.push_back(u"ok");
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        m_log.push_back(u"cancel");
        CDialog::OnCancel();
    }
    void OnTimer(UINT_PTR id)
    {
        if (m_onTimer)
            m_onTimer(*this, id);
    }
    void OnDestroy()
    {
        if (m_onDestroy)
            m_onDestroy(*this);
        CDialog::OnDestroy();
    }
    LRESULT OnStep(WPARAM step, LPARAM)
    {
        if (m_onStep)
            m_onStep(*this, step);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ScriptedDialog, CDialog)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_TEST_STEP, &ScriptedDialog::OnStep)
END_MESSAGE_MAP()

// Consumes WM_CHAR 'y' for every window, and writes down which key messages it saw.
class FilteringApp : public CWinApp
{
public:
    FilteringApp() : CWinApp(TEXT("Filtre")) {}
    std::vector<std::pair<UINT, WPARAM>> m_seen;

    BOOL ProcessMessageFilter(int code, LPMSG msg) override
    {
        if (code != MSGF_DIALOGBOX || msg->message != WM_CHAR)
            return CWinApp::ProcessMessageFilter(code, msg);
        m_seen.emplace_back(msg->message, msg->wParam);
        return msg->wParam == 'y';
    }
};

HWND Item(const CWnd& dialog, int id)
{
    return ::GetDlgItem(dialog.m_hWnd, id);
}

std::u16string TextOf(HWND window)
{
    TCHAR text[64] = {};
    ::GetWindowText(window, text, 64);
    return text;
}
} // namespace

TEST(ModalLoop, RunsTimersAndTheApplicationFilter)
{
    FilteringApp app;
    ScriptedDialog dialog;
    int ticks = 0;
    dialog.m_onInit = [](ScriptedDialog& self) {
        self.SetTimer(7, 10);
        const HWND edit = Item(self, IDC_CORE_EDIT1);
        for (WPARAM ch : {'x', 'y', 'z'})
            ::PostMessage(edit, WM_CHAR, ch, 1);
        return TRUE;
    };
    dialog.m_onTimer = [&](ScriptedDialog& self, UINT_PTR id) {
        if (id == 7 && ++ticks == 3)
            self.EndDialog(IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ticks, 3);
    const std::vector<std::pair<UINT, WPARAM>> seen{{WM_CHAR, 'x'}, {WM_CHAR, 'y'}, {WM_CHAR, 'z'}};
    EXPECT_EQ(app.m_seen, seen);
}

TEST(ModalLoop, FilterConsumesBeforeDispatch)
{
    FilteringApp app;
    ScriptedDialog dialog;
    std::u16string typed;
    dialog.m_onInit = [](ScriptedDialog& self) {
        const HWND edit = Item(self, IDC_CORE_EDIT1);
        for (WPARAM ch : {'x', 'y', 'z'})
            ::PostMessage(edit, WM_CHAR, ch, 1);
        self.PostMessage(WM_TEST_STEP);
        return TRUE;
    };
    dialog.m_onStep = [&](ScriptedDialog& self, WPARAM) {
        typed = TextOf(Item(self, IDC_CORE_EDIT1));
        self.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(typed, u"xz");
}

TEST(ModalLoop, EndKeysAndTheCloseBoxReachOnOKAndOnCancel)
{
    const struct
    {
        UINT message;
        WPARAM wParam;
        bool toFocusedEdit;
        INT_PTR result;
        std::u16string handler;
    } cases[] = {
        {WM_KEYDOWN, VK_RETURN, true, IDOK, u"ok"},
        {WM_KEYDOWN, VK_ESCAPE, true, IDCANCEL, u"cancel"},
        {WM_CLOSE, 0, false, IDCANCEL, u"cancel"},
        {WM_COMMAND, IDOK, false, IDOK, u"ok"},
    };
    for (const auto& c : cases) {
        ScriptedDialog dialog;
        dialog.m_onInit = [&](ScriptedDialog& self) {
            const HWND target = c.toFocusedEdit ? Item(self, IDC_CORE_EDIT1) : self.m_hWnd;
            ::PostMessage(target, c.message, c.wParam, 0);
            return TRUE;
        };
        EXPECT_EQ(dialog.DoModal(), c.result) << c.message << " " << c.wParam;
        ASSERT_EQ(dialog.m_log.size(), 1u);
        EXPECT_EQ(dialog.m_log[0], c.handler);
    }
}

TEST(ModalLoop, InitialisationResultDecidesTheFocus)
{
    const struct
    {
        BOOL result;
        int expectedFocus;
    } cases[] = {{TRUE, IDC_CORE_EDIT1}, {FALSE, IDC_CORE_EDIT2}};
    for (const auto& c : cases) {
        ScriptedDialog dialog;
        int focused = 0;
        dialog.m_onInit = [&](ScriptedDialog& self) {
            if (!c.result)
                ::SetFocus(Item(self, IDC_CORE_EDIT2));
            self.PostMessage(WM_TEST_STEP);
            return c.result;
        };
        dialog.m_onStep = [&](ScriptedDialog& self, WPARAM) {
            focused = ::GetDlgCtrlID(::GetFocus());
            self.EndDialog(IDOK);
        };
        dialog.DoModal();
        EXPECT_EQ(focused, c.expectedFocus) << c.result;
    }
}

TEST(ModalLoop, EndingDuringInitialisationNeverShowsTheDialog)
{
    ScriptedDialog dialog;
    bool everVisible = false;
    dialog.m_onInit = [](ScriptedDialog& self) {
        self.EndDialog(42);
        return TRUE;
    };
    dialog.m_onDestroy = [&](ScriptedDialog& self) { everVisible = self.IsWindowVisible(); };
    EXPECT_EQ(dialog.DoModal(), 42);
    EXPECT_FALSE(everVisible);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(ModalLoop, MissingTemplateFailsWithMinusOne)
{
    CDialog dialog(9999);
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST(ModalLoop, MainWindowOwnsAParentlessDialogAndIsDisabledMeanwhile)
{
    CWinApp app(TEXT("Propriétaire"));
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, TEXT("Principale"), WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(0, 0, 300, 200),
                              nullptr, 0));
    app.m_pMainWnd = &main;

    ScriptedDialog dialog;
    HWND owner = nullptr;
    bool enabledDuring = true;
    bool enabledAtDestroy = false;
    dialog.m_onInit = [&](ScriptedDialog& self) {
        owner = ::GetWindow(self.m_hWnd, GW_OWNER);
        enabledDuring = main.IsWindowEnabled();
        self.PostMessage(WM_COMMAND, IDCANCEL);
        return TRUE;
    };
    dialog.m_onDestroy = [&](ScriptedDialog&) { enabledAtDestroy = main.IsWindowEnabled(); };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(owner, main.m_hWnd);
    EXPECT_FALSE(enabledDuring);
    EXPECT_TRUE(enabledAtDestroy);
    EXPECT_TRUE(main.IsWindowEnabled());
    app.m_pMainWnd = nullptr;
}

TEST(ModalLoop, NestedDialogKeepsTheOuterTimerRunning)
{
    ScriptedDialog outer;
    ScriptedDialog inner(&outer);
    int outerTicks = 0;
    int ticksWhileInner = 0;
    bool outerEnabledAfter = false;
    HWND innerOwner = nullptr;
    outer.m_onInit = [](ScriptedDialog& self) {
        self.SetTimer(1, 10);
        return TRUE;
    };
    outer.m_onTimer = [&](ScriptedDialog& self, UINT_PTR) {
        ++outerTicks;
        if (inner.m_hWnd) {
            if (++ticksWhileInner == 3)
                inner.EndDialog(IDOK);
            return;
        }
        if (outerTicks == 1) {
            self.KillTimer(1);
            self.SetTimer(1, 10);
            inner.m_onInit = [&](ScriptedDialog& dialog) {
                innerOwner = ::GetWindow(dialog.m_hWnd, GW_OWNER);
                return TRUE;
            };
            EXPECT_EQ(inner.DoModal(), IDOK);
            outerEnabledAfter = self.IsWindowEnabled();
            self.EndDialog(IDOK);
        }
    };
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(ticksWhileInner, 3);
    EXPECT_TRUE(outerEnabledAfter);
    EXPECT_NE(innerOwner, nullptr);
}

namespace {
// A modeless list that hides on Esc instead of ending, and deletes itself after its last message.
class HidingListDialog : public CDialog
{
public:
    explicit HidingListDialog(int& deletions) : m_deletions(deletions) {}
    int m_cancels = 0;

protected:
    void OnCancel() override
    {
        ++m_cancels;
        ShowWindow(SW_HIDE);
    }
    void PostNcDestroy() override
    {
        ++m_deletions;
        delete this;
    }

private:
    int& m_deletions;
};
} // namespace

TEST(ModelessDialog, HandlesEscInsideAnotherDialogsModalLoop)
{
    int deletions = 0;
    auto* list = new HidingListDialog(deletions);
    ASSERT_TRUE(list->Create(IDD_CORE_MODELESS, CWnd::GetDesktopWindow()));
    const HWND listWindow = list->m_hWnd;
    EXPECT_EQ(::GetWindow(listWindow, GW_OWNER), nullptr);
    list->ShowWindow(SW_SHOW);

    ScriptedDialog modal;
    bool hiddenByEsc = false;
    int cancels = 0;
    modal.m_onInit = [&](ScriptedDialog& self) {
        ::PostMessage(::GetDlgItem(listWindow, IDC_DEMO_LIST), WM_KEYDOWN, VK_ESCAPE, 0);
        self.PostMessage(WM_TEST_STEP);
        return TRUE;
    };
    modal.m_onStep = [&](ScriptedDialog& self, WPARAM) {
        hiddenByEsc = !::IsWindowVisible(listWindow);
        cancels = list->m_cancels;
        self.EndDialog(IDOK);
    };
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_TRUE(hiddenByEsc);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(modal.m_log.empty()) << "the modal dialog never saw the Esc";

    ::DestroyWindow(listWindow);
    EXPECT_EQ(deletions, 1);
}

namespace {
// Consumes Alt+F4 for every window when asked to.
class AltF4App : public CWinApp
{
public:
    explicit AltF4App(bool consume) : CWinApp(TEXT("Clavier")), m_consume(consume) {}
    int m_altF4Seen = 0;

    BOOL ProcessMessageFilter(int code, LPMSG msg) override
    {
        if (msg->message != WM_SYSKEYDOWN || msg->wParam != VK_F4)
            return CWinApp::ProcessMessageFilter(code, msg);
        ++m_altF4Seen;
        return m_consume;
    }

private:
    bool m_consume;
};

constexpr LPARAM kAltDown = 0x20000001;
} // namespace

TEST(ModalLoop, FilterDecidesWhetherAltF4ClosesTheDialog)
{
    const struct
    {
        bool consumed;
        INT_PTR result;
    } cases[] = {{true, IDOK}, {false, IDCANCEL}};
    for (const auto& c : cases) {
        AltF4App app(c.consumed);
        ScriptedDialog dialog;
        dialog.m_onInit = [](ScriptedDialog& self) {
            ::PostMessage(Item(self, IDC_CORE_EDIT1), WM_SYSKEYDOWN, VK_F4, kAltDown);
            // The first tick comes once the queue holds no posted message: whatever Alt+F4 set off is done.
            self.SetTimer(1, 10);
            return TRUE;
        };
        dialog.m_onTimer = [](ScriptedDialog& self, UINT_PTR) { self.EndDialog(IDOK); };
        EXPECT_EQ(dialog.DoModal(), c.result) << c.consumed;
        EXPECT_EQ(app.m_altF4Seen, 1);
    }
}

namespace {
// Upper-cases its first edit from the edit's own change notification, which raises it again.
class UppercasingDialog : public ScriptedDialog
{
public:
    int m_changes = 0;
    int m_deepest = 0;

protected:
    void OnEditChange()
    {
        ++m_changes;
        ++m_depth;
        m_deepest = std::max(m_deepest, m_depth);
        const HWND edit = Item(*this, IDC_CORE_EDIT1);
        if (TextOf(edit) == u"abc")
            ::SetWindowText(edit, TEXT("ABC"));
        --m_depth;
    }

    DECLARE_MESSAGE_MAP()

private:
    int m_depth = 0;
};

BEGIN_MESSAGE_MAP(UppercasingDialog, ScriptedDialog)
    ON_EN_CHANGE(IDC_CORE_EDIT1, &UppercasingDialog::OnEditChange)
END_MESSAGE_MAP()
} // namespace

TEST(MessageMap, ChangeNotificationsMayNest)
{
    UppercasingDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CORE_SMALL));
    ::SetWindowText(Item(dialog, IDC_CORE_EDIT1), TEXT("abc"));
    EXPECT_EQ(TextOf(Item(dialog, IDC_CORE_EDIT1)), u"ABC");
    EXPECT_EQ(dialog.m_changes, 2);
    EXPECT_EQ(dialog.m_deepest, 2);
    dialog.DestroyWindow();
}

namespace {
// Takes status messages that worker threads send, the way a task list does.
class StatusListDialog : public CDialog
{
public:
    std::vector<std::pair<DWORD, WPARAM>> m_received; // handling thread, record

protected:
    LRESULT OnStatus(WPARAM record, LPARAM)
    {
        m_received.emplace_back(GetCurrentThreadId(), record);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StatusListDialog, CDialog)
    ON_MESSAGE(WM_APP + 1, &StatusListDialog::OnStatus)
END_MESSAGE_MAP()
} // namespace

TEST(ModelessDialog, MessagesSentByAWorkerAreHandledOnTheDialogsThread)
{
    StatusListDialog list;
    ASSERT_TRUE(list.Create(IDD_CORE_MODELESS, CWnd::GetDesktopWindow()));
    ScriptedDialog modal;
    WinThread worker;
    LRESULT results = 0;
    modal.m_onInit = [&](ScriptedDialog& self) {
        const HWND listWindow = list.m_hWnd;
        const HWND modalWindow = self.m_hWnd;
        worker.Start([&results, listWindow, modalWindow] {
            for (WPARAM record = 1; record <= 3; ++record)
                results += ::SendMessage(listWindow, WM_APP + 1, record, 0);
            ::PostMessage(modalWindow, WM_TEST_STEP, 0, 0);
        });
        return TRUE;
    };
    modal.m_onStep = [](ScriptedDialog& self, WPARAM) { self.EndDialog(IDOK); };
    EXPECT_EQ(modal.DoModal(), IDOK);
    worker.Join();
    const DWORD ui = GetCurrentThreadId();
    const std::vector<std::pair<DWORD, WPARAM>> expected{{ui, 1}, {ui, 2}, {ui, 3}};
    EXPECT_EQ(list.m_received, expected);
    EXPECT_EQ(results, 0);
    list.DestroyWindow();
}

namespace {
// An edit that sees the loop's messages before its dialog does, and may keep them.
class RelayingEdit : public CEdit
{
public:
    bool m_keep = false;
    std::vector<UINT> m_seen;

    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message != WM_KEYDOWN)
            return FALSE;
        m_seen.push_back(static_cast<UINT>(msg->wParam));
        return m_keep;
    }
};
} // namespace

TEST(ModalLoop, PreTranslateRunsFromTheControlUpToItsDialog)
{
    const struct
    {
        bool controlKeepsIt;
        INT_PTR result;
    } cases[] = {{false, IDCANCEL}, {true, IDOK}};
    for (const auto& c : cases) {
        ScriptedDialog dialog;
        RelayingEdit edit;
        edit.m_keep = c.controlKeepsIt;
        dialog.m_onInit = [&](ScriptedDialog& self) {
            edit.SubclassDlgItem(IDC_CORE_EDIT1, &self);
            edit.PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
            self.SetTimer(1, 10);
            return TRUE;
        };
        dialog.m_onTimer = [](ScriptedDialog& self, UINT_PTR) { self.EndDialog(IDOK); };
        EXPECT_EQ(dialog.DoModal(), c.result) << c.controlKeepsIt;
        EXPECT_EQ(edit.m_seen, std::vector<UINT>{VK_ESCAPE});
    }
}

TEST(PumpingWait, ProcessesMessagesAsTheModalLoopDoesUntilAHandleIsSignalled)
{
    FilteringApp app;
    ScriptedDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CORE_SMALL, CWnd::GetDesktopWindow()));
    const HWND edit = Item(dialog, IDC_CORE_EDIT1);
    // Handed to the worker before it runs: it sends to the dialog, so it ends only if the wait
    // dispatches sent messages, and the typed keys reach the filter and the dialog only through it.
    for (WPARAM ch : {'x', 'y', 'z'})
        ::PostMessage(edit, WM_CHAR, ch, 1);
    const HWND window = dialog.m_hWnd;
    WinThread worker([window] { ::SendMessage(window, WM_TEST_STEP, 1, 0); });
    int steps = 0;
    dialog.m_onStep = [&](ScriptedDialog&, WPARAM) { ++steps; };
    const HANDLE handles[] = {::CreateEvent(nullptr, TRUE, FALSE, nullptr), worker.Handle()};
    EXPECT_EQ(AfxWaitForAnyWhilePumping(handles, 2, 5000), 1);
    EXPECT_EQ(steps, 1);
    const std::vector<std::pair<UINT, WPARAM>> seen{{WM_CHAR, 'x'}, {WM_CHAR, 'y'}, {WM_CHAR, 'z'}};
    EXPECT_EQ(app.m_seen, seen);
    EXPECT_EQ(TextOf(edit), u"xz");
    ::CloseHandle(handles[0]);
    dialog.DestroyWindow();
}

TEST(AnsweringWait, AnswersSentMessagesAndLeavesQueuedOnesWhereTheyAre)
{
    FilteringApp app;
    ScriptedDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CORE_SMALL, CWnd::GetDesktopWindow()));
    const HWND edit = Item(dialog, IDC_CORE_EDIT1);
    ::PostMessage(edit, WM_CHAR, 'x', 1);
    const HWND window = dialog.m_hWnd;
    int steps = 0;
    dialog.m_onStep = [&](ScriptedDialog&, WPARAM) { ++steps; };
    {
        // The worker ends only once its sent message is answered.
        WinThread worker([window] { ::SendMessage(window, WM_TEST_STEP, 1, 0); });
        EXPECT_TRUE(WaitAnsweringSentMessages(worker.Handle(), 5000));
    }
    EXPECT_EQ(steps, 1);
    {
        // With no handle it waits its time, answering all the same.
        WinThread worker([window] { ::SendMessage(window, WM_TEST_STEP, 2, 0); });
        const DWORD start = ::GetTickCount();
        EXPECT_FALSE(WaitAnsweringSentMessages(nullptr, 300));
        EXPECT_GE(::GetTickCount() - start, 300u);
        EXPECT_EQ(::WaitForSingleObject(worker.Handle(), 5000), WAIT_OBJECT_0) << "its message was answered";
    }
    EXPECT_EQ(steps, 2);
    // The posted key is still queued: neither the filter nor the edit has seen it.
    EXPECT_TRUE(app.m_seen.empty());
    EXPECT_EQ(TextOf(edit), u"");
    MSG msg{};
    EXPECT_TRUE(::PeekMessage(&msg, edit, WM_CHAR, WM_CHAR, PM_NOREMOVE));
    const HANDLE never = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    EXPECT_FALSE(WaitAnsweringSentMessages(never, 100));
    ::CloseHandle(never);
    dialog.DestroyWindow();
}

TEST(PumpingWait, EndsAtItsTimeAndLeavesAQuitRequestForTheLoopOutside)
{
    const HANDLE never = ::CreateEvent(nullptr, TRUE, FALSE, nullptr);
    ::PostQuitMessage(3);
    EXPECT_EQ(AfxWaitForAnyWhilePumping(&never, 1, 200), -1);
    MSG msg{};
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 3u);
    ::CloseHandle(never);
}
