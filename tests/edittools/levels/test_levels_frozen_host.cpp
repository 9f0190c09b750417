#include "tests/support/gtest_native.h"

#include "edittools/levels/LevelsDrag.h"
#include "hostlink/HostPaletteControls.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostTrackbar.h"
#include "hostlink/HostWindows.h"
#include "hostsim/HostSimSession.h"

#include <functional>
#include <string>

// A host whose window thread is busy (a large file read on it), so that none of its windows answers:
// a move of its brightness trackbar or of its levels handles gives the user interface back within
// the bound of one unanswered message, and nothing of it reaches the host once it answers again.
namespace {

// One unanswered message, and room for a loaded machine.
constexpr DWORD kBoundMs = kHostAnswerMs + 2000;
// Well beyond the bound: an operation that waited for the host could not end within it.
constexpr DWORD kFreezeMs = 15000;

struct FrozenCase
{
    const char* what;
    std::function<void()> operation;
};

TEST(FrozenHost, TrackbarMovesAndDragsAreGivenUpAndNothingReachesTheHostLate)
{
    hostsim::Session host("[edit]\nopen=1\n");
    ASSERT_TRUE(host.Started());
    ASSERT_TRUE(host.Command("set levels 30,200,0,255").ok);
    ASSERT_TRUE(host.Command("set trackbar 2500 0").ok);
    const HWND trackbar = GetDlgItem(FindHostEditPalette().pages[0], kHostBrightnessTrackbars[0]);
    const HWND levels = FindHostLevelsControl();
    ASSERT_NE(trackbar, nullptr);
    ASSERT_NE(levels, nullptr);
    const FrozenCase cases[] = {
        {"trackbar write", [&] { SetHostTrackbarPos(7, trackbar); }},
        {"white point drag", [&] { EXPECT_FALSE(DragWhitePointTo(levels, 150)); }},
        {"full range", [&] { OpenLevelsFullRange(levels); }},
        {"white point nudge right", [&] { NudgeWhitePointRight(levels, nullptr); }},
    };
    for (const FrozenCase& c : cases) {
        SCOPED_TRACE(c.what);
        host.Mark(c.what);
        ASSERT_TRUE(host.Command("freeze " + std::to_string(kFreezeMs)).ok);
        ASSERT_TRUE(host.WaitFor("host", "freeze"));
        const DWORD start = GetTickCount();
        c.operation();
        EXPECT_LT(GetTickCount() - start, kBoundMs);

        ASSERT_TRUE(host.WaitFor("host", "thaw", kFreezeMs + 5000));
        ASSERT_TRUE(host.Command("ping").ok);
        for (const hostsim::LogEvent& e : host.EventsSince(c.what))
            EXPECT_TRUE(e.window != "levels" && !(e.window == "palette" && e.event == "key"))
                << e.window << " " << e.event << " after the program gave up";
        EXPECT_EQ(host.Dump("trackbar.2500"), "0");
        EXPECT_EQ(host.Dump("levels.applied"), "30,200,0,255");
    }
}

} // namespace
