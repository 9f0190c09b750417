#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "hostsim/HostSimSession.h"
#include "tests/commands/MainWindowUnderTest.h"

#include <string>
#include <vector>

// The colour balance entering its cast into the simulated host's colour dialog.
namespace {

// What the host's colour dialog took from one change: the two typed texts and the wheel click.
struct CastSeen
{
    std::string hue, strength;
    int x = -1, y = -1;
    int writes = 0, clicks = 0;
};

class ColourBalance : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(host.Started()); }

    CastSeen SeenSince(const std::string& mark)
    {
        CastSeen seen;
        for (const hostsim::LogEvent& e : host.EventsSince(mark)) {
            if (e.window != "colour")
                continue;
            if (e.event == "edit-write") {
                ++seen.writes;
                (e.Field("id") == "2401" ? seen.hue : seen.strength) = e.Field("text");
            } else if (e.event == "lbuttondown") {
                ++seen.clicks;
                seen.x = std::stoi(e.Field("x"));
                seen.y = std::stoi(e.Field("y"));
            }
        }
        return seen;
    }

    // The trackbars at the positions, then one trackbar notification, as a drag sends it.
    CastSeen Slide(int a, int b, int c)
    {
        window->Balance().m_sliderCyanRed.SetPos(a);
        window->Balance().m_sliderMagentaGreen.SetPos(b);
        window->Balance().m_sliderYellowBlue.SetPos(c);
        const std::string mark = "slide " + std::to_string(++marks);
        host.Mark(mark);
        window->SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, a),
                            reinterpret_cast<LPARAM>(window->Balance().m_sliderCyanRed.m_hWnd));
        return SeenSince(mark);
    }

    std::u16string EditText(CEdit& edit)
    {
        TCHAR text[32] = {};
        ::GetWindowText(edit.m_hWnd, text, 32);
        return text;
    }

    hostsim::Session host{"[colour]\nopen=1\n"};
    MainWindowUnderTest window;
    int marks = 0;
};

TEST_F(ColourBalance, EveryChangeTypesTheHueAndStrengthAndClicksTheWheel)
{
    struct Case
    {
        int a, b, c;
        const char* hue;
        const char* strength;
        int x, y;
    };
    const Case cases[] = {
        {255, 0, 0, "0", "255", 212, 116},
        {-255, 0, 0, "180", "255", 20, 116},
        {0, 0, -255, "60", "255", 164, 33},
        {0, 255, 0, "120", "255", 68, 33},
        {100, 100, 100, "180", "0", 116, 116},
        {-50, -50, -50, "0", "0", 116, 116},
        {0, 0, 0, "0", "0", 116, 116},
        // The wheel rounds this hue to 0; the typed value is the one computed.
        {255, 0, 1, "360", "255", 212, 116},
    };
    for (const Case& c : cases) {
        const CastSeen seen = Slide(c.a, c.b, c.c);
        const std::string at = std::to_string(c.a) + "," + std::to_string(c.b) + "," + std::to_string(c.c);
        EXPECT_EQ(seen.hue, c.hue) << at;
        EXPECT_EQ(seen.strength, c.strength) << at;
        EXPECT_EQ(seen.writes, 2) << at;
        EXPECT_EQ(seen.clicks, 1) << at;
        EXPECT_EQ(seen.x, c.x) << at;
        EXPECT_EQ(seen.y, c.y) << at;
        EXPECT_EQ(EditText(window->Balance().m_editCyanRed), FromUtf8(std::to_string(c.a))) << at;
    }
    EXPECT_EQ(host.Dump("colour.hue"), "0") << "the host keeps what its wheel makes of 360";
    EXPECT_TRUE(window->HeartbeatArmed()) << "the heartbeat runs again";
}

TEST_F(ColourBalance, SpinArrowsStopAtTheEndsAndResetsKeepTheOtherAxes)
{
    Slide(255, 0, -255);
    host.Mark("spin up");
    window->SendMessage(WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(window->Balance().m_spinCyanRed.m_hWnd));
    CastSeen seen = SeenSince("spin up");
    EXPECT_EQ(window->Balance().m_sliderCyanRed.GetPos(), 255);
    EXPECT_EQ(EditText(window->Balance().m_editCyanRed), u"255");
    EXPECT_EQ(seen.clicks, 1) << "the same cast goes again";

    host.Mark("spin down");
    window->SendMessage(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(window->Balance().m_spinYellowBlue.m_hWnd));
    EXPECT_EQ(window->Balance().m_sliderYellowBlue.GetPos(), -255);
    window->SendMessage(WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(window->Balance().m_spinCyanRed.m_hWnd));
    EXPECT_EQ(window->Balance().m_sliderCyanRed.GetPos(), 254);
    EXPECT_EQ(EditText(window->Balance().m_editCyanRed), u"254");

    host.Mark("reset");
    window->Balance().m_btnResetCyanRed.ShowWindow(SW_SHOW);
    window->Balance().m_btnResetCyanRed.SendMessage(BM_CLICK);
    seen = SeenSince("reset");
    EXPECT_EQ(window->Balance().m_sliderCyanRed.GetPos(), 0);
    EXPECT_EQ(window->Balance().m_sliderYellowBlue.GetPos(), -255);
    EXPECT_EQ(EditText(window->Balance().m_editCyanRed), u"0");
    EXPECT_EQ(seen.hue, "60") << "yellow alone";
    EXPECT_EQ(seen.strength, "255");

    // Without the host's colour dialog the controls still move and nothing is sent.
    ASSERT_TRUE(host.Command("close colour").ok);
    seen = Slide(-20, 0, 0);
    EXPECT_EQ(EditText(window->Balance().m_editCyanRed), u"-20");
    EXPECT_EQ(seen.writes + seen.clicks, 0);
}

} // namespace
