#include "tests/support/gtest_native.h"

#include "edittools/levels/LevelSearch.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/edittools/HostView.h"
#include "tests/support/AnswerWatch.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The automatic searches, "Undo", the wheel and the panel's steps on the main window of this process
// beside the simulated host. The host tells its own clipping figures for every position of a control,
// so each search's answer is computed from the host's model, not from the program's reading.
namespace {

std::vector<double> Figures(hostsim::Session& host, const std::string& series)
{
    std::vector<double> out;
    std::stringstream text(host.Command("clip " + series).text);
    for (std::string item; std::getline(text, item, ',');)
        out.push_back(item == "-" ? -1.0 : std::stod(item));
    return out;
}

std::vector<int> Levels(hostsim::Session& host)
{
    std::vector<int> out;
    std::stringstream text(host.Dump("levels.applied"));
    for (std::string item; std::getline(text, item, ',');)
        out.push_back(std::stoi(item));
    return out;
}

struct Beside
{
    explicit Beside(const std::string& scenario) : host(scenario) {}
    hostsim::Session host;
    HostView view;
    MainWindowUnderTest window;

    bool Show()
    {
        if (!host.Started())
            return false;
        view = OpenHostView(host);
        if (!view.window)
            return false;
        SetForegroundWindow(FindHostEditWindow());
        return PumpUntil([&] { return window->Blocks().m_editBlock.IsShown() && window->Histogram().m_bShown; });
    }
    void Click(int id)
    {
        window->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                            reinterpret_cast<LPARAM>(GetDlgItem(window.Handle(), id)));
    }
    // Gives the host these levels, reads them into the panel, and waits for the tab clicks the reading
    // posts to be taken and for the levels control, shown again, to be painted.
    void ReadLevels(const std::string& levels)
    {
        ASSERT_TRUE(host.Command("set levels " + levels).ok);
        host.Mark("read levels");
        window->ReadHostLevels(FindHostEditPalette().palette);
        auto clicks = [&] {
            size_t count = 0;
            for (const hostsim::LogEvent& event : host.EventsSince("read levels"))
                count += event.window == "palette" && event.event == "lbuttonup" && event.Field("id") == "100";
            return count;
        };
        for (DWORD start = GetTickCount(); clicks() < 4 && GetTickCount() - start < 5000;)
            Sleep(20);
        ASSERT_TRUE(host.Command("set levels " + levels).ok);
    }
    CString Title() const
    {
        CString text;
        window->GetWindowText(text);
        return text;
    }
};

// Pictures whose ramps stop short of both ends and that have no pure patches, so that every search
// ends inside the track.
const std::string kSoftPicture = "[image]\npatches=0\nramp_lo=20\nramp_hi=235\ndark=12\nbright=228\n";

DWORD Timed(const std::function<void()>& action)
{
    const DWORD start = GetTickCount();
    action();
    return GetTickCount() - start;
}

} // namespace

TEST(AutoLevels, BestWhitePointEndsWhereTheHostsModelSays)
{
    Beside b(kSoftPicture);
    ASSERT_TRUE(b.Show());
    b.window->Channels().m_bLuminance = true;
    // The leftmost input white whose luminance at 255 is under the limit, the figures falling to the right.
    const std::vector<double> white = Figures(b.host, "white");
    int expected = 255;
    while (expected > 2 && white[size_t(expected - 1)] >= 0 && white[size_t(expected - 1)] < kWhitePointClipLimit)
        --expected;
    ASSERT_LT(expected, 250); // inside the track
    const DWORD took = Timed([&] { b.Click(IDC_BEST_WHITE_POINT); });
    EXPECT_EQ(Levels(b.host)[1], expected);
    EXPECT_LT(took, kSearchTimeLimitMillis);
    std::printf("best white point: input white %d in %lu ms\n", expected, static_cast<unsigned long>(took));
}

TEST(AutoLevels, BestBlackPointEndsWhereTheHostsModelSays)
{
    Beside b(kSoftPicture);
    ASSERT_TRUE(b.Show());
    b.window->Channels().m_bLuminance = true;
    const std::vector<double> black = Figures(b.host, "black");
    int expected = 0;
    while (expected < 252 && black[size_t(expected + 1)] >= 0 && black[size_t(expected + 1)] < kBlackPointClipLimit)
        ++expected;
    ASSERT_GT(expected, 5);
    const DWORD took = Timed([&] { b.Click(IDC_BEST_BLACK_POINT); });
    EXPECT_EQ(Levels(b.host)[0], expected);
    EXPECT_LT(took, kSearchTimeLimitMillis);
    std::printf("best black point: input black %d in %lu ms\n", expected, static_cast<unsigned long>(took));
}

TEST(AutoLevels, SavingBlacksEndsAtTheLowestPositionWithoutPureBlack)
{
    Beside b("[image]\npatches=0\ndark=-25\n[edit]\nbrightness=5\n");
    ASSERT_TRUE(b.Show());
    const std::vector<double> black = Figures(b.host, "brightness"); // positions -12..12
    int expected = -12;
    while (expected < 12 && black[size_t(expected + 12)] > 0)
        ++expected;
    const DWORD took = Timed([&] { b.Click(IDC_SAVING_BLACKS); });
    EXPECT_EQ(b.host.Dump("trackbar.2500"), std::to_string(expected));
    EXPECT_LT(took, kSearchTimeLimitMillis);
    std::printf("saving blacks: position %d in %lu ms\n", expected, static_cast<unsigned long>(took));
}

TEST(AutoLevels, ASearchThatCannotSeeTheHandlesStopsAtOnceAndSaysSo)
{
    struct Case
    {
        const char* what;
        std::string scenario;
        int button;
    };
    const Case cases[] = {
        {"levels page hidden", kSoftPicture + "[palette]\npage=2\n", IDC_BEST_WHITE_POINT},
        {"levels page hidden", kSoftPicture + "[palette]\npage=3\n", IDC_BEST_BLACK_POINT},
        {"no handles on a low control", kSoftPicture + "[levels]\nheight=30\n", IDC_BEST_WHITE_POINT},
    };
    for (const Case& c : cases) {
        Beside b(c.scenario);
        ASSERT_TRUE(b.Show()) << c.what;
        b.window->Channels().m_bLuminance = true;
        ASSERT_TRUE(b.host.Command("set levels 10,240,0,255").ok);
        b.window->Histogram().m_nLevels = {1, 2, 3, 4};
        const DWORD took = Timed([&] { b.Click(c.button); });
        EXPECT_LT(took, 2000u) << c.what;
        EXPECT_NE(b.Title().Find(TEXT("given up")), -1) << c.what;
        EXPECT_EQ(Levels(b.host), (std::vector<int>{10, 240, 0, 255})) << c.what;
        // The panel shows where the host's levels were left.
        EXPECT_EQ(b.window->Histogram().m_nLevels, (std::array<int, 4>{10, 15, 0, 0})) << c.what;
    }
}

// A host whose window thread is busy answers neither the trackbar nor the levels control: the search
// is given up at its first unanswered message, and the reading of the levels after it at its own, so
// the user interface is back within two messages' bounds; no key and no drag reaches the host late.
TEST(AutoLevels, ASearchOnAFrozenHostIsGivenUpAndSaysSo)
{
    constexpr DWORD kBoundMs = 2 * kHostAnswerMs + 2000;
    constexpr DWORD kFreezeMs = 2 * kBoundMs;
    struct Case
    {
        const char* what;
        int button;
    };
    const Case cases[] = {{"saving blacks", IDC_SAVING_BLACKS}, {"best white point", IDC_BEST_WHITE_POINT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Beside b(kSoftPicture);
        ASSERT_TRUE(b.Show());
        b.window->Channels().m_bLuminance = true;
        ASSERT_TRUE(b.host.Command("set levels 10,240,0,255").ok);
        b.host.Mark("frozen");
        ASSERT_TRUE(b.host.Command("freeze " + std::to_string(kFreezeMs)).ok);
        ASSERT_TRUE(b.host.WaitFor("host", "freeze"));
        AnswerWatch watch(b.window.Handle());
        EXPECT_LT(Timed([&] { b.Click(c.button); }), kBoundMs);
        const DWORD longest = watch.Stop();
        std::printf("%s: longest unanswered WM_NULL %lu ms\n", c.what, static_cast<unsigned long>(longest));
        EXPECT_LT(longest, 500u);
        EXPECT_NE(b.Title().Find(TEXT("given up")), -1);

        ASSERT_TRUE(b.host.WaitFor("host", "thaw", kFreezeMs + 5000));
        ASSERT_TRUE(b.host.Command("ping").ok);
        // Neither a key, a drag nor the tab clicks of the levels' reading after the search.
        for (const hostsim::LogEvent& e : b.host.EventsSince("frozen"))
            EXPECT_TRUE(e.window != "levels" &&
                        !(e.window == "palette" && (e.event == "key" || e.event == "lbuttondown")))
                << e.window << " " << e.event << " after the search gave up";
        EXPECT_EQ(Levels(b.host), (std::vector<int>{10, 240, 0, 255}));
        EXPECT_EQ(b.host.Dump("trackbar.2500"), "0");
    }
}

TEST(LevelsOnOverlay, UndoWritesNeutralLevelsAndReadsThemBack)
{
    Beside b("");
    ASSERT_TRUE(b.Show());
    b.ReadLevels("10,240,20,80");
    EXPECT_EQ(b.window->Histogram().m_nLevels, (std::array<int, 4>{10, 15, 8, 69}));
    b.Click(IDC_UNDO_LEVELS);
    EXPECT_EQ(Levels(b.host), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(b.host.Dump("levels.edits"), "0,255,0,255");
    EXPECT_EQ(b.window->Histogram().m_nLevels, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(b.window->Focus().m_nFocusMode, 36);
}

TEST(LevelsOnOverlay, TheWheelNudgesTheHostsHandlesAndStepsThePanelsHandles)
{
    Beside b("");
    ASSERT_TRUE(b.Show());
    struct Case
    {
        int button; // chooses what the wheel acts on; 0: the focus mode below
        int focusMode;
        short delta;
        const char* before;
        std::vector<int> after;
    };
    const Case cases[] = {
        {IDC_BLACK_POINT_LEFT, 9, 120, "100,200,0,255", {101, 200, 0, 255}},
        {IDC_BLACK_POINT_RIGHT, 10, -120, "100,200,0,255", {99, 200, 0, 255}},
        {IDC_WHITE_POINT_LEFT, 11, 120, "100,200,0,255", {100, 199, 0, 255}},
        {IDC_WHITE_POINT_RIGHT, 12, -120, "100,200,0,255", {100, 201, 0, 255}},
        {0, 40, 120, "100,200,0,255", {101, 200, 0, 255}}, // input black right
        {0, 37, 120, "100,200,0,255", {100, 199, 0, 255}}, // input white left
        {0, 46, 120, "0,255,51,255", {0, 255, 54, 255}}, // output black up one percent
        {0, 43, -120, "0,255,0,204", {0, 255, 0, 201}}, // output white down one percent
        {0, 37, 120, "100,108,0,255", {100, 108, 0, 255}}, // 8 apart: input white left is undone
    };
    for (const Case& c : cases) {
        b.ReadLevels(c.before);
        if (c.button)
            b.Click(c.button);
        else
            b.window->Focus().m_nFocusMode = c.focusMode;
        EXPECT_EQ(b.window->Focus().m_nFocusMode, c.focusMode) << c.before;
        b.window->SendWheel(0, c.delta, CPoint(0, 0));
        EXPECT_EQ(Levels(b.host), c.after) << c.focusMode << " " << c.before;
    }
}

TEST(LevelsOnOverlay, TheWheelElsewhereCyclesTheEnabledRestoreButtons)
{
    MainWindowUnderTest window;
    const int buttons[5] = {IDC_RESTORE_SNAPSHOT1, IDC_RESTORE_SNAPSHOT2, IDC_RESTORE_SNAPSHOT3, IDC_RESTORE_SNAPSHOT4,
                            IDC_RESTORE_SNAPSHOT5};
    auto chosen = [&] {
        int found = 0;
        for (int n = 1; n <= 5; ++n)
            if (window->GetDlgItem(buttons[n - 1])->GetStyle() & BS_DEFPUSHBUTTON)
                found = found ? -1 : n;
        return found;
    };
    struct Case
    {
        int snapshot;
        short delta;
        std::vector<int> disabled;
        int clicked; // 0: none
    };
    const Case cases[] = {
        {5, -120, {}, 1},
        {1, 120, {}, 5},
        {3, 120, {}, 2},
        {6, -120, {}, 1},
        {7, 120, {}, 5},
        {6, 120, {5, 4}, 3},
        {2, -120, {1, 2, 3, 4, 5}, 0},
    };
    for (const Case& c : cases) {
        window->ResetSnapshotButtonStyles();
        for (int n = 1; n <= 5; ++n)
            window->GetDlgItem(buttons[n - 1])
                ->EnableWindow(std::find(c.disabled.begin(), c.disabled.end(), n) == c.disabled.end());
        window->Focus().m_nFocusMode = 0;
        window->Focus().m_nWheelSnapshot = c.snapshot;
        window->SendWheel(0, c.delta, CPoint(0, 0));
        EXPECT_EQ(chosen(), c.clicked) << c.snapshot << " " << c.delta;
    }
}
