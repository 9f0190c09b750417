#include "tests/support/gtest_native.h"

#include "edittools/levels/LevelEdits.h"
#include "edittools/levels/LevelsDrag.h"
#include "edittools/levels/LevelsScan.h"
#include "hostlink/HostWindows.h"
#include "hostsim/HostSimSession.h"

#include <string>

// The host's levels control found, dragged and nudged, and its level edits read, beside the simulated
// host. Its dump tells where it draws the handles: black at 4 + input black (the handle's leftmost
// pixel), white at 8 + input white (its rightmost).
namespace {

std::string Levels(hostsim::Session& host)
{
    return host.Dump("levels.applied");
}

std::string Handles(const LevelsScan& scan)
{
    return std::to_string(scan.blackX) + "," + std::to_string(scan.whiteX);
}

LevelsScan Scan()
{
    LevelsScan scan;
    FindLevelsHandles(FindHostLevelsControl(), scan);
    return scan;
}

struct LevelsHost : ::testing::Test
{
    hostsim::Session host{"[edit]\nopen=1\n"};
    void SetUp() override { ASSERT_TRUE(host.Started()); }
    void Set(const std::string& levels) { ASSERT_TRUE(host.Command("set levels " + levels).ok) << levels; }
};

} // namespace

TEST_F(LevelsHost, TheScanFindsTheHandlesWhereTheHostDrawsThem)
{
    for (const char* levels : {"0,255,0,255", "37,190,0,255", "120,122,0,255", "0,2,0,255", "253,255,0,255"}) {
        Set(levels);
        const LevelsScan scan = Scan();
        EXPECT_EQ(Handles(scan), host.Dump("levels.handles")) << levels;
        EXPECT_EQ(scan.leftEnd, 4) << levels;
        EXPECT_EQ(scan.rightEnd, 263) << levels;
        EXPECT_EQ(scan.blackY, 16) << levels;
    }
}

TEST_F(LevelsHost, DragsMoveEachHandleToItsTargetUpToBothEndsAndNoFurther)
{
    Set("30,200,0,255");
    HWND control = FindHostLevelsControl();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(DragWhitePointTo(control, 150));
    EXPECT_TRUE(DragBlackPointTo(control, 60));
    EXPECT_EQ(Levels(host), "56,142,0,255");
    EXPECT_EQ(Handles(Scan()), "60,150");
    EXPECT_EQ(host.Dump("levels.edits"), "56,142,0,255");

    EXPECT_TRUE(DragWhitePointTo(control, 263));
    EXPECT_TRUE(DragBlackPointTo(control, 4));
    EXPECT_EQ(Levels(host), "0,255,0,255");
    host.Mark("past the ends");
    EXPECT_FALSE(DragWhitePointTo(control, 264));
    EXPECT_FALSE(DragBlackPointTo(control, 3));
    EXPECT_TRUE(host.EventsSince("past the ends").empty() || host.EventsSince("past the ends")[0].window != "levels");
    EXPECT_EQ(Levels(host), "0,255,0,255");

    Set("40,180,0,255");
    OpenLevelsFullRange(control);
    EXPECT_EQ(Levels(host), "0,255,0,255");
}

TEST_F(LevelsHost, NudgesMoveAHandleByOne)
{
    HWND control = FindHostLevelsControl();
    HWND park = FindHostEditWindow();
    struct Case
    {
        const char* before;
        void (*nudge)(HWND, HWND);
        const char* after;
    };
    const Case cases[] = {
        {"100,200,0,255", NudgeWhitePointLeft, "100,199,0,255"},
        {"100,200,0,255", NudgeWhitePointRight, "100,201,0,255"},
        {"100,200,0,255", NudgeBlackPointLeft, "99,200,0,255"},
        {"100,200,0,255", NudgeBlackPointRight, "101,200,0,255"},
        {"100,106,0,255", NudgeWhitePointLeft, "100,105,0,255"}, // handles 10 pixels apart
        {"100,105,0,255", NudgeWhitePointLeft, "100,105,0,255"}, // 9 apart: nothing
        {"100,105,0,255", NudgeBlackPointRight, "100,105,0,255"},
        {"0,255,0,255", NudgeBlackPointLeft, "0,255,0,255"},
    };
    for (const Case& c : cases) {
        Set(c.before);
        c.nudge(control, park);
        EXPECT_EQ(Levels(host), c.after) << c.before;
    }
}

TEST_F(LevelsHost, TheLevelEditsAreReadIntoTheKeptValuesWhicheverPageShows)
{
    Set("10,240,20,80");
    for (int page : {1, 2, 3}) {
        ASSERT_TRUE(host.Command("page " + std::to_string(page)).ok);
        const std::string mark = "read " + std::to_string(page);
        host.Mark(mark);
        KeptLevels kept{-1, -1, -1, -1};
        ReadHostLevels(FindHostEditPalette(), kept);
        EXPECT_EQ(kept, (KeptLevels{10, 15, 8, 69})) << page;
        // The tab clicks are posted: two passes, each on page 2's tab and, unless page 2 showed, back.
        const size_t clicks = page == 2 ? 2 : 4;
        auto tabClicks = [&] {
            size_t count = 0;
            for (const hostsim::LogEvent& event : host.EventsSince(mark))
                count += event.window == "palette" && event.event == "lbuttonup" && event.Field("id") == "100";
            return count;
        };
        for (DWORD start = GetTickCount(); tabClicks() < clicks && GetTickCount() - start < 5000;)
            Sleep(20);
        EXPECT_EQ(tabClicks(), clicks) << page;
        EXPECT_EQ(host.Dump("palette.page"), std::to_string(page));
    }
}

TEST_F(LevelsHost, WrittenEditsAreTakenByTheHostOnTheCommit)
{
    ASSERT_TRUE(host.Command("page 3").ok);
    const EditPaletteLookup palette = FindHostEditPalette();
    WriteHostLevel(palette, kInputBlack, 12);
    WriteHostLevel(palette, kInputWhiteGap, 5);
    WriteHostLevel(palette, kOutputBlack, 10);
    WriteHostLevel(palette, kOutputWhiteGap, 20);
    CommitHostLevels(palette);
    EXPECT_EQ(Levels(host), "12,250,26,204");
    EXPECT_EQ(host.Dump("palette.page"), "3");
}

TEST(LevelsHeight, AControl30PixelsHighShowsNoHandlesAnd31Does)
{
    for (int height : {30, 31}) {
        hostsim::Session host("[edit]\nopen=1\n[levels]\nheight=" + std::to_string(height) + "\n");
        ASSERT_TRUE(host.Started());
        // The host's first paint of the control may still be pending: a change of its levels flushes it.
        ASSERT_TRUE(host.Command("set levels 0,255,0,255").ok);
        LevelsScan scan;
        HWND control = FindHostLevelsControl();
        EXPECT_EQ(FindLevelsHandles(control, scan), height == 31) << height;
        EXPECT_EQ(scan.blackY, height == 31 ? 0 : -1) << height;
        if (height == 31) {
            EXPECT_EQ(Handles(scan), host.Dump("levels.handles"));
            EXPECT_TRUE(DragWhitePointTo(FindHostLevelsControl(), 200));
            EXPECT_EQ(host.Dump("levels.applied"), "0,192,0,255");
        }
    }
}
