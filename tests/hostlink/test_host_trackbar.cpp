#include "tests/support/gtest_native.h"

#include "hostlink/HostTrackbar.h"
#include "tests/hostlink/FakeHost.h"
#include "tests/hostlink/HostShapes.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

struct TrackbarCase
{
    const char* description;
    int rangeMin, rangeMax, lineSize;
    int start;
    int target;
    int expectedEnd;
    int expectedKeys;
    WPARAM expectedKey; // 0 when no key is expected
};

const TrackbarCase kCases[] = {
    {"full travel rightward", -12, 12, 1, -12, 12, 12, 24, VK_RIGHT},
    {"full travel leftward", -12, 12, 1, 12, -12, -12, 24, VK_LEFT},
    {"from the middle rightward", -12, 12, 1, 0, 7, 7, 7, VK_RIGHT},
    {"from the middle leftward", -12, 12, 1, 3, -4, -4, 7, VK_LEFT},
    {"already there", -12, 12, 1, 5, 5, 5, 0, 0},
    {"13 does nothing", -12, 12, 1, 0, 13, 0, 0, 0},
    {"-13 does nothing", -12, 12, 1, 0, -13, 0, 0, 0},
    {"the range ends before the target", -12, 5, 1, 0, 8, 5, 6, VK_RIGHT},
    {"one key jumps past the target", -12, 12, 5, 0, 3, 5, 1, VK_RIGHT},
    {"too far to step within the bound", -100, 100, 1, -100, 12, -100 + kHostTrackbarMaxPresses,
     kHostTrackbarMaxPresses, VK_RIGHT},
};

TEST(HostTrackbar, StepsToTheTargetOrStopsWhereStepsNoLongerHelp)
{
    for (const TrackbarCase& c : kCases) {
        SCOPED_TRACE(c.description);
        FakeHost host;
        HWND trackbar = nullptr;
        host.Run([&] {
            HWND page = shapes::Dialog(nullptr, u"page", {0, 0, 300, 100});
            trackbar = shapes::Child(page, TEXT("msctls_trackbar32"), 2500);
            SendMessage(trackbar, TBM_SETRANGEMIN, FALSE, c.rangeMin);
            SendMessage(trackbar, TBM_SETRANGEMAX, FALSE, c.rangeMax);
            SendMessage(trackbar, TBM_SETLINESIZE, 0, c.lineSize);
            SendMessage(trackbar, TBM_SETPOS, TRUE, c.start);
        });
        host.Record(trackbar);

        SetHostTrackbarPos(c.target, trackbar);

        EXPECT_EQ(SendMessage(trackbar, TBM_GETPOS, 0, 0), c.expectedEnd);
        const auto events = host.Events();
        EXPECT_EQ(static_cast<int>(events.size()), c.expectedKeys);
        for (const FakeHost::Event& e : events) {
            EXPECT_EQ(e.message, static_cast<UINT>(WM_KEYDOWN));
            EXPECT_EQ(e.wParam, c.expectedKey);
            EXPECT_EQ(e.lParam, 0);
            EXPECT_TRUE(e.sent);
        }
    }
}

TEST(HostTrackbar, ReachesEveryTargetFromEitherEnd)
{
    FakeHost host;
    HWND trackbar = nullptr;
    host.Run([&] {
        trackbar = shapes::Child(shapes::Dialog(nullptr, u"page", {0, 0, 300, 100}), TEXT("msctls_trackbar32"), 2500);
        SendMessage(trackbar, TBM_SETRANGEMIN, FALSE, kHostTrackbarMin);
        SendMessage(trackbar, TBM_SETRANGEMAX, FALSE, kHostTrackbarMax);
    });
    host.Record(trackbar);
    for (int start : {kHostTrackbarMin, kHostTrackbarMax}) {
        for (int target = kHostTrackbarMin; target <= kHostTrackbarMax; ++target) {
            SCOPED_TRACE(testing::Message() << "from " << start << " to " << target);
            SendMessage(trackbar, TBM_SETPOS, TRUE, start);
            const size_t keysBefore = host.Events().size();
            SetHostTrackbarPos(target, trackbar);
            EXPECT_EQ(SendMessage(trackbar, TBM_GETPOS, 0, 0), target);
            EXPECT_EQ(host.Events().size() - keysBefore, static_cast<size_t>(std::abs(target - start)))
                << "one key per step";
        }
    }
}

TEST(HostTrackbar, AMissingControlOrATargetOutOfRangeIsLeftAlone)
{
    FakeHost host;
    HWND trackbar = nullptr;
    HWND gone = nullptr;
    host.Run([&] {
        HWND page = shapes::Dialog(nullptr, u"page", {0, 0, 300, 100});
        trackbar = shapes::Child(page, TEXT("msctls_trackbar32"), 2500);
        SendMessage(trackbar, TBM_SETRANGEMIN, FALSE, kHostTrackbarMin);
        SendMessage(trackbar, TBM_SETRANGEMAX, FALSE, kHostTrackbarMax);
        SendMessage(trackbar, TBM_SETPOS, TRUE, kHostTrackbarMin);
        gone = shapes::Child(page, TEXT("msctls_trackbar32"), 2501);
        DestroyWindow(gone);
    });
    host.Record(trackbar);

    SetHostTrackbarPos(0, nullptr);
    SetHostTrackbarPos(3, gone);
    SetHostTrackbarPos(kHostTrackbarMin - 1, trackbar);
    SetHostTrackbarPos(kHostTrackbarMax + 1, trackbar);
    EXPECT_TRUE(host.Events().empty()) << "no key reaches the host";
    EXPECT_EQ(SendMessage(trackbar, TBM_GETPOS, 0, 0), kHostTrackbarMin);
}

} // namespace
