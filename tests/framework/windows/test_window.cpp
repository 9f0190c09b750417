#include "tests/support/gtest_native.h"

#include "tests/framework/DemoDialog.h"
#include "tests/framework/core_resource.h"
#include "framework/Framework.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {
std::u16string Text(const CString& text)
{
    return std::u16string(static_cast<LPCTSTR>(text));
}

// A top-level window whose typed handlers write what they received.
class RecordingWindow : public CWnd
{
public:
    std::vector<std::u16string> m_log;
    HWND m_handleAtCreate = nullptr;
    CWnd* m_objectAtCreate = nullptr;

    BOOL CreatePopup()
    {
        return CreateEx(0, nullptr, TEXT("Fenêtre"), WS_POPUP | WS_CAPTION, CRect(10, 10, 210, 160), nullptr, 0);
    }

protected:
    void Log(LPCTSTR format, ...)
    {
        va_list args;
        va_start(args, format);
        CString line;
        line.FormatV(format, args);
        va_end(args);
        m_log.push_back(Text(line));
    }

    int OnCreate(LPCREATESTRUCT create)
    {
        m_handleAtCreate = m_hWnd;
        m_objectAtCreate = FromHandlePermanent(m_hWnd);
        Log(TEXT("create %s"), create->lpszName);
        return CWnd::OnCreate(create);
    }
    void OnTimer(UINT_PTR id) { Log(TEXT("timer %u"), static_cast<unsigned>(id)); }
    void OnLButtonDown(UINT flags, CPoint point) { Log(TEXT("down %u %d,%d"), flags, point.x, point.y); }
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point)
    {
        Log(TEXT("wheel %u %d %d,%d"), flags, delta, point.x, point.y);
        return TRUE;
    }
    void OnSysCommand(UINT id, LPARAM) { Log(TEXT("syscommand %u"), id); }
    void OnMove(int x, int y) { Log(TEXT("move %d,%d"), x, y); }
    void OnMenuCommand() { Log(TEXT("command 40001")); }
    void OnRangeNotify() { Log(TEXT("selchange 2001")); }
    LRESULT OnNotifyMessage(WPARAM wParam, LPARAM lParam)
    {
        Log(TEXT("user %d %d"), static_cast<int>(wParam), static_cast<int>(lParam));
        return 77;
    }
    LRESULT OnThrowingMessage(WPARAM, LPARAM) { throw std::runtime_error("handler failed"); }
    LRESULT OnThrowingOther(WPARAM, LPARAM) { throw 5; }
    // WM_APP + 3 documents 0x5A as its failure answer.
    LRESULT HandlerFailureResult(UINT message) const override
    {
        return message == WM_APP + 3 ? 0x5A : CWnd::HandlerFailureResult(message);
    }
    void OnHScroll(UINT code, UINT position, CScrollBar* bar)
    {
        Log(TEXT("hscroll %u %u %s"), code, position, bar ? TEXT("bar") : TEXT("none"));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingWindow, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_SYSCOMMAND()
    ON_WM_MOVE()
    ON_WM_HSCROLL()
    ON_COMMAND(40001, &RecordingWindow::OnMenuCommand)
    ON_CBN_SELCHANGE(2001, &RecordingWindow::OnRangeNotify)
    ON_MESSAGE(WM_APP + 1, &RecordingWindow::OnNotifyMessage)
    ON_MESSAGE(WM_APP + 2, &RecordingWindow::OnThrowingMessage)
    ON_MESSAGE(WM_APP + 3, &RecordingWindow::OnThrowingMessage)
    ON_MESSAGE(WM_APP + 4, &RecordingWindow::OnThrowingOther)
END_MESSAGE_MAP()
} // namespace

TEST(WindowObject, OwnsItsWindowFromWmCreateOn)
{
    RecordingWindow window;
    ASSERT_TRUE(window.CreatePopup());
    EXPECT_EQ(window.m_handleAtCreate, window.m_hWnd);
    EXPECT_EQ(window.m_objectAtCreate, &window);
    ASSERT_FALSE(window.m_log.empty());
    EXPECT_EQ(window.m_log.front(), u"create Fenêtre");
    EXPECT_EQ(CWnd::FromHandle(window.m_hWnd), &window);
}

TEST(WindowObject, TypedEntriesReceiveTheirArguments)
{
    RecordingWindow window;
    ASSERT_TRUE(window.CreatePopup());
    const struct
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        std::u16string logged;
    } cases[] = {
        {WM_TIMER, 1, 0, 0, u"timer 1"},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-2, 0), 0, u"down 1 -2,0"},
        {WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -120), MAKELPARAM(300, 400), TRUE, u"wheel 4 -120 300,400"},
        {WM_SYSCOMMAND, SC_MINIMIZE, 0, 0, u"syscommand 61472"},
        {WM_COMMAND, MAKEWPARAM(40001, 0), 0, 0, u"command 40001"},
        {WM_COMMAND, MAKEWPARAM(2001, CBN_SELCHANGE), 0, 0, u"selchange 2001"},
        {WM_APP + 1, 5, -3, 77, u"user 5 -3"},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40), 0, 0, u"hscroll 5 40 none"},
    };
    for (const auto& c : cases) {
        window.m_log.clear();
        EXPECT_EQ(window.SendMessage(c.message, c.wParam, c.lParam), c.result) << c.message;
        ASSERT_EQ(window.m_log.size(), 1u) << c.message;
        EXPECT_EQ(window.m_log.front(), c.logged);
    }
}

TEST(WindowObject, CommandsWithoutAnEntryAreNotTaken)
{
    RecordingWindow window;
    ASSERT_TRUE(window.CreatePopup());
    window.m_log.clear();
    for (WPARAM command : {MAKEWPARAM(40002, 0), MAKEWPARAM(2001, CBN_SETFOCUS), MAKEWPARAM(2002, CBN_SELCHANGE)})
        window.SendMessage(WM_COMMAND, command, 0);
    EXPECT_TRUE(window.m_log.empty());
}

TEST(WindowObject, DestroyingTheObjectDestroysItsWindow)
{
    HWND handle = nullptr;
    {
        RecordingWindow window;
        ASSERT_TRUE(window.CreatePopup());
        handle = window.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
}

TEST(WindowObject, WindowlessObjectsComeAndGo)
{
    class Histogram : public CWnd
    {};
    auto* windowless = new Histogram;
    EXPECT_EQ(windowless->m_hWnd, nullptr);
    EXPECT_EQ(windowless->UnsubclassWindow(), nullptr);
    delete windowless;
}

TEST(WindowObject, TemporaryWrappersAreStablePerHandleAndNeverOwn)
{
    const HWND foreign = CreateWindowEx(0, TEXT("STATIC"), TEXT("étranger"), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandle(nullptr), nullptr);
    ASSERT_TRUE(foreign);
    CWnd* wrapper = CWnd::FromHandle(foreign);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->m_hWnd, foreign);
    EXPECT_EQ(CWnd::FromHandle(foreign), wrapper);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    CString text;
    wrapper->GetWindowText(text);
    EXPECT_EQ(Text(text), u"étranger");
    DestroyWindow(foreign);
}

namespace {
// An edit whose WM_SETTEXT either goes on to the edit's own procedure or stops in the map.
class GuardedEdit : public CEdit
{
public:
    bool m_passOn = true;
    HWND m_handleInPreSubclass = nullptr;
    int m_messagesBeforePreSubclass = -1;
    int m_messages = 0;

protected:
    void PreSubclassWindow() override
    {
        m_handleInPreSubclass = m_hWnd;
        m_messagesBeforePreSubclass = m_messages;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        ++m_messages;
        return CEdit::WindowProc(message, wParam, lParam);
    }
    LRESULT OnSetText(WPARAM, LPARAM) { return m_passOn ? Default() : TRUE; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(GuardedEdit, CEdit)
    ON_MESSAGE(WM_SETTEXT, &GuardedEdit::OnSetText)
END_MESSAGE_MAP()
} // namespace

TEST(SubclassedControl, HandlersDecideWhetherThePreviousProcedureRuns)
{
    CDialog host;
    ASSERT_TRUE(host.Create(IDD_CORE_SMALL));
    GuardedEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_CORE_EDIT1, &host));
    EXPECT_EQ(edit.m_handleInPreSubclass, edit.m_hWnd);
    EXPECT_EQ(edit.m_messagesBeforePreSubclass, 0);
    EXPECT_FALSE(edit.SubclassDlgItem(IDC_CORE_EDIT1, &host)) << "a window has one owner";

    const struct
    {
        bool passOn;
        LPCTSTR written;
        std::u16string shown;
    } cases[] = {{true, TEXT("écrit"), u"écrit"}, {false, TEXT("bloqué"), u"écrit"}, {true, TEXT(""), u""}};
    for (const auto& c : cases) {
        edit.m_passOn = c.passOn;
        edit.SetWindowText(c.written);
        CString shown;
        edit.GetWindowText(shown);
        EXPECT_EQ(Text(shown), c.shown);
    }
    const HWND handle = edit.m_hWnd;
    EXPECT_EQ(edit.UnsubclassWindow(), handle);
    edit.m_passOn = false;
    SetWindowText(handle, TEXT("libre"));
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
    TCHAR after[16] = {};
    GetWindowText(handle, after, 16);
    EXPECT_EQ(std::u16string(after), u"libre");
    host.DestroyWindow();
}

namespace {
// A dialog that records, in order, what reaches its map while it is created.
class CreationOrderDialog : public CDialog
{
public:
    CreationOrderDialog() : CDialog(IDD_CORE_SMALL) {}
    std::vector<std::u16string> m_events;

protected:
    int OnCreate(LPCREATESTRUCT create)
    {
        m_events.push_back(m_hWnd && FromHandlePermanent(m_hWnd) == this ? u"create" : u"create unattached");
        return CDialog::OnCreate(create);
    }
    void OnMove(int, int)
    {
        if (m_events.empty() || m_events.back() != u"move")
            m_events.push_back(u"move");
    }
    BOOL OnInitDialog() override
    {
        m_events.push_back(u"init");
        EndDialog(IDOK);
        return CDialog::OnInitDialog();
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CreationOrderDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_MOVE()
END_MESSAGE_MAP()
} // namespace

TEST(DialogObject, SeesWmCreateAndWmMoveBeforeWmInitDialog)
{
    CreationOrderDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_GE(dialog.m_events.size(), 3u);
    EXPECT_EQ(dialog.m_events[0], u"create");
    EXPECT_EQ(dialog.m_events[1], u"move");
    EXPECT_EQ(dialog.m_events[2], u"init");
}

namespace {
// WM_USER + 1 is also DM_SETDEFID: a dialog that handles it must keep its default button.
class TrayNotifyDialog : public CDialog
{
public:
    TrayNotifyDialog() : CDialog(IDD_CORE_SMALL) {}
    std::vector<std::pair<WPARAM, LPARAM>> m_notifications;

protected:
    LRESULT OnTrayNotify(WPARAM id, LPARAM mouseMessage)
    {
        m_notifications.emplace_back(id, mouseMessage);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TrayNotifyDialog, CDialog)
    ON_MESSAGE(WM_USER + 1, &TrayNotifyDialog::OnTrayNotify)
END_MESSAGE_MAP()
} // namespace

TEST(DialogObject, HandledMessagesNeverReachTheDefaultDialogProcedure)
{
    TrayNotifyDialog tray;
    ASSERT_TRUE(tray.Create(IDD_CORE_SMALL));
    CDialog plain;
    ASSERT_TRUE(plain.Create(IDD_CORE_SMALL));
    for (CDialog* dialog : {static_cast<CDialog*>(&tray), &plain})
        ASSERT_EQ(LOWORD(dialog->SendMessage(DM_GETDEFID)), IDOK);

    tray.SendMessage(WM_USER + 1, IDCANCEL, WM_LBUTTONDOWN);
    plain.SendMessage(WM_USER + 1, IDCANCEL, WM_LBUTTONDOWN);

    EXPECT_EQ(LOWORD(tray.SendMessage(DM_GETDEFID)), IDOK);
    ASSERT_EQ(tray.m_notifications.size(), 1u);
    EXPECT_EQ(tray.m_notifications[0], std::make_pair(WPARAM{IDCANCEL}, LPARAM{WM_LBUTTONDOWN}));
    EXPECT_EQ(LOWORD(plain.SendMessage(DM_GETDEFID)), IDCANCEL) << "the unhandled message is DM_SETDEFID";
    tray.DestroyWindow();
    plain.DestroyWindow();
}

TEST(Reflection, ControlTakesItsOwnClickAndColours)
{
    DemoDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CORE_DEMO));
    ASSERT_TRUE(dialog.m_link.m_hWnd) << "subclassed by the first exchange";

    // A click on the static makes it send STN_CLICKED to the dialog, which hands it back.
    dialog.m_link.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    dialog.m_link.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(dialog.m_link.m_clicks, 1);
    EXPECT_EQ(dialog.m_linkClicksSeenHere, 0);

    CClientDC dc(dialog.m_hWnd);
    const struct
    {
        HWND control;
        bool colouredByTheControl;
    } cases[] = {{dialog.m_link.m_hWnd, true}, {::GetDlgItem(dialog.m_hWnd, IDC_DEMO_CHECK), false}};
    for (const auto& c : cases) {
        ::SetTextColor(dc.m_hDC, RGB(1, 2, 3));
        const auto brush = reinterpret_cast<HBRUSH>(dialog.SendMessage(
            WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(c.control)));
        EXPECT_NE(brush, nullptr);
        EXPECT_EQ(brush == dialog.m_link.m_brush, c.colouredByTheControl);
        EXPECT_EQ(::GetTextColor(dc.m_hDC) == DemoLink::kTextColor, c.colouredByTheControl);
    }
    dialog.DestroyWindow();
}

TEST(WindowObject, AnExceptionStopsAtTheWindowProcedureWithTheMessagesFailureAnswer)
{
    RecordingWindow window;
    ASSERT_TRUE(window.CreatePopup());
    const struct
    {
        UINT message;
        LRESULT answer;
    } cases[] = {
        {WM_APP + 2, 0}, // no failure value of its own
        {WM_APP + 3, 0x5A}, // the value the class documents for it
        {WM_APP + 4, 0}, // not a std::exception
    };
    for (const auto& c : cases)
        EXPECT_EQ(window.SendMessage(c.message), c.answer) << c.message;
    window.m_log.clear();
    EXPECT_EQ(window.SendMessage(WM_APP + 1, 1, 2), 77) << "the window still works";
    EXPECT_EQ(window.m_log.size(), 1u);
}

namespace {
class FailingCreation : public CWnd
{
protected:
    int OnCreate(LPCREATESTRUCT) { throw std::runtime_error("no resources"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(FailingCreation, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()
} // namespace

TEST(WindowObject, AThrowingCreationHandlerFailsTheCreation)
{
    FailingCreation window;
    EXPECT_FALSE(window.CreateEx(0, nullptr, TEXT("x"), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(window.m_hWnd, nullptr);
}

TEST(Reflection, TrackbarArrivesAsTheScrollBarOfTheScrollHandler)
{
    DemoDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CORE_DEMO));
    dialog.m_slider.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(dialog.m_lastScrollBar, static_cast<CWnd*>(&dialog.m_slider));
    EXPECT_EQ(dialog.m_lastScrollCode, static_cast<UINT>(TB_LINEDOWN));
    EXPECT_EQ(dialog.m_slider.GetPos(), 8);
    dialog.DestroyWindow();
}

TEST(ToolTip, ToolTextCanBeReplaced)
{
    DemoDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_CORE_DEMO));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&dialog.m_link));
    ASSERT_TRUE(tip.AddTool(&dialog.m_link, TEXT("Ouvrir"), nullptr, 1));
    EXPECT_EQ(tip.GetToolCount(), 1);
    tip.UpdateTipText(TEXT("Ouvrir le site"), &dialog.m_link, 1);

    TCHAR text[80] = {};
    TTTOOLINFO info{};
    info.cbSize = sizeof(info);
    info.hwnd = dialog.m_link.m_hWnd;
    info.uId = 1;
    info.lpszText = text;
    tip.SendMessage(TTM_GETTEXT, 80, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(std::u16string(text), u"Ouvrir le site");
    tip.DestroyWindow();
    dialog.DestroyWindow();
}

TEST(Slider, NarrowedRangePlacesTheThumbForTheKeptPosition)
{
    DemoDialog dialog; // exchanges position 7 in the default range 0..100, then narrows it to 0..10
    ASSERT_TRUE(dialog.Create(IDD_CORE_DEMO));
    EXPECT_EQ(dialog.m_slider.GetPos(), 7);
    RECT channel{};
    RECT thumb{};
    dialog.m_slider.SendMessage(TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    dialog.m_slider.SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const double centre = (thumb.left + thumb.right) / 2.0;
    const double fraction = (centre - channel.left) / (channel.right - channel.left);
    EXPECT_NEAR(fraction, 0.7, 0.1);
    dialog.DestroyWindow();
}
