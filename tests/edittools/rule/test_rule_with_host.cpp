#include "tests/support/gtest_native.h"

#include "edittools/pixels/OverlayColours.h"
#include "framework/text/TextConvert.h"
#include "framework/app/WinThread.h"
#include "hostsim/HostSimSession.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/edittools/OverlayInput.h"

#include <atomic>
#include <string>

// The straightening rule on the overlay over the simulated host's crop window, dragged and clicked
// with the mouse as from the device.
namespace {

const char* const kCropOpen = "[crop]\nopen=1\nangle=-1,5\n";

HWND CropView()
{
    return FindWindowExW(FindWindowW(u"ATL:004503C0", nullptr), nullptr, u"ATL:00450358", nullptr);
}

HWND CropAngleEdit()
{
    return GetDlgItem(FindWindowExW(FindWindowW(u"ATL:004503C0", nullptr), nullptr, u"#32770", nullptr), 607);
}

std::u16string TextOf(HWND window)
{
    char16_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

std::string ClipboardText()
{
    std::string text;
    if (!OpenClipboard(nullptr))
        return "(clipboard busy)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void SetClipboardText(const char* text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 64);
    lstrcpyA(static_cast<char*>(GlobalLock(memory)), text);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

int CountEvents(hostsim::Session& host, const std::string& mark, const std::string& event)
{
    int count = 0;
    for (const hostsim::LogEvent& e : host.EventsSince(mark))
        count += e.window == "crop" && e.event == event;
    return count;
}

CPoint OnScreen(CCorvaleDlg& window, CPoint client)
{
    window.ClientToScreen(&client);
    return client;
}

class RuleWithHost : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Started());
        ASSERT_NE(CropView(), nullptr);
        window->Rule().m_btnRule.ShowWindow(SW_SHOW);
        window->Rule().m_btnRule.SendMessage(BM_CLICK);
        ASSERT_TRUE(window->Rule().m_bRuleShown);
    }

    // Lays the rule across the crop view: its midpoint dragged to the view's centre.
    void LayRuleOverTheView()
    {
        CRect view;
        GetWindowRect(CropView(), &view);
        const CPoint middle((window->Rule().m_ptRuleA.x + window->Rule().m_ptRuleB.x) / 2,
                            (window->Rule().m_ptRuleA.y + window->Rule().m_ptRuleB.y) / 2);
        CPoint target = view.CenterPoint();
        ASSERT_TRUE(DragWithMouse(OnScreen(*window, middle), target, kVisibleWhite,
                                  [&] { return TextOf(window.Handle()) == u" +0,00"; }));
        window->ScreenToClient(&target);
        EXPECT_EQ(window->Rule().m_ptRuleA, CPoint(target.x - 300, target.y));
        EXPECT_EQ(window->Rule().m_ptRuleB, CPoint(target.x + 300, target.y));
        EXPECT_EQ(ScreenPixel(OnScreen(*window, window->Rule().m_ptRuleA)), kVisibleWhite);
    }

    hostsim::Session host{kCropOpen};
    MainWindowUnderTest window;
};

TEST_F(RuleWithHost, ADraggedEndIsMeasuredShownCopiedAndAddedToTheHostsAngle)
{
    LayRuleOverTheView();
    const CPoint a = window->Rule().m_ptRuleA, b = window->Rule().m_ptRuleB;
    // The left end five pixels lower over 500: the rule rises to the right by 0.57 degrees.
    const CPoint lowered(a.x + 100, a.y + 5);
    ASSERT_TRUE(DragWithMouse(OnScreen(*window, a), OnScreen(*window, lowered), kVisibleWhite, [&] {
        return TextOf(window.Handle()) == u" +0,57";
    })) << ToUtf8(TextOf(window.Handle()));
    EXPECT_EQ(window->Rule().m_ptRuleA, lowered);
    EXPECT_EQ(window->Rule().m_ptRuleB, b);
    EXPECT_EQ(ClipboardText(), "+0,57");

    CRect crop;
    GetWindowRect(FindWindowW(u"ATL:004503C0", nullptr), &crop);
    SaveScreenBmp(crop, u"rule-over-crop-window.bmp");

    // The green marker above an end adds the angle to the host's -1,5 and levels the rule.
    host.Mark("apply");
    ClickWithMouse(OnScreen(*window, CPoint(b.x, b.y - window->Rule().m_nMarkerOffset)));
    ASSERT_TRUE(PumpUntil([&] { return window->Rule().m_ptRuleA.y == window->Rule().m_ptRuleB.y; }));
    EXPECT_EQ(window->Rule().m_ptRuleA.y, (lowered.y + b.y + 1) / 2);
    EXPECT_EQ(host.Dump("crop.angle.applied"), "-0.93");
    EXPECT_EQ(CountEvents(host, "apply", "paste"), 1);
    EXPECT_EQ(ClipboardText(), "-0,93");
    EXPECT_EQ(TextOf(window.Handle()), u" +0,57") << "applying leaves the window text";

    // The red marker below an end hides the rule: the end shows the host again.
    const CPoint end = window->Rule().m_ptRuleB;
    ClickWithMouse(OnScreen(*window, CPoint(end.x, end.y + window->Rule().m_nMarkerOffset)));
    ASSERT_TRUE(PumpUntil([&] { return !window->Rule().m_bRuleShown; }));
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(OnScreen(*window, end)) != kVisibleWhite; }));
}

// Nothing reaches the host unless the clipboard took the new angle and the host's angle was a number.
TEST_F(RuleWithHost, NothingIsPastedWhenTheClipboardOrTheHostAngleCannotBeRead)
{
    const CPoint a = window->Rule().m_ptRuleA, b = window->Rule().m_ptRuleB;
    const CPoint green(a.x, a.y - window->Rule().m_nMarkerOffset);

    std::atomic<bool> holding{false}, release{false};
    WinThread holder([&] {
        holding = OpenClipboard(nullptr) != FALSE;
        while (!release)
            Sleep(10);
        if (holding)
            CloseClipboard();
    });
    ASSERT_TRUE(PumpUntil([&] { return holding.load(); }));
    host.Mark("busy clipboard");
    window->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(green.x, green.y));
    window->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(green.x, green.y));
    release = true;
    holder.Join();

    SetClipboardText("untouched");
    SetWindowTextW(CropAngleEdit(), u"about -1");
    host.Mark("not a number");
    window->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(green.x, green.y));
    window->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(green.x, green.y));

    for (const char* mark : {"busy clipboard", "not a number"}) {
        EXPECT_EQ(CountEvents(host, mark, "paste"), 0) << mark;
        EXPECT_EQ(CountEvents(host, mark, "lbuttondown"), 0) << mark;
    }
    EXPECT_EQ(host.Dump("crop.angle.applied"), "-1.50");
    EXPECT_EQ(ClipboardText(), "untouched");
    EXPECT_EQ(window->Rule().m_ptRuleA, a) << "the rule stays for another try";
    EXPECT_EQ(window->Rule().m_ptRuleB, b);
}

} // namespace
