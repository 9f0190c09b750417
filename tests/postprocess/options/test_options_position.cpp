#include "tests/support/gtest_native.h"

#include "OptionsTestSupport.h"
#include "HostBatchDialog.h"
#include "UserActions.h"
#include "postprocess/options/PostParamsConfigDialog.h"

// Where the options dialog opens: over the host's batch dialog, until the user drags it elsewhere.
namespace {
void MoveWithoutDragging(HWND window, int x, int y)
{
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

testing::AssertionResult IsAt(HWND window, int x, int y)
{
    const POINT p = TopLeft(window);
    if (p.x == x && p.y == y)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "top-left at (" << p.x << ", " << p.y << "), expected (" << x << ", " << y
                                       << ")";
}
} // namespace

TEST(OptionsDialogPosition, FollowsTheHostBatchDialogUntilTheUserDragsIt)
{
    HostBatchDialog host;
    ASSERT_NE(host.Window(), nullptr);
    const POINT snap{host.TopLeft().x + 30, host.TopLeft().y + 30};

    EditInDialog(AllStepsOn(), [&](HWND dialog) {
        EXPECT_TRUE(IsAt(dialog, snap.x, snap.y)) << "opening";
        MoveWithoutDragging(dialog, snap.x + 300, snap.y + 200);
        EXPECT_TRUE(IsAt(dialog, snap.x, snap.y)) << "a move the user did not make snaps back";

        ASSERT_TRUE(DragByCaption(dialog, 120, 90));
        EXPECT_TRUE(g_bOptionsMovedByUser);
        EXPECT_TRUE(IsAt(dialog, snap.x + 120, snap.y + 90)) << "dropped where the user let go";
        MoveWithoutDragging(dialog, snap.x + 300, snap.y + 200);
        EXPECT_TRUE(IsAt(dialog, snap.x + 300, snap.y + 200)) << "no snapping after the drag";
    });
    EXPECT_FALSE(g_bOptionsMovedByUser);

    EditInDialog(AllStepsOn(), [&](HWND dialog) { EXPECT_TRUE(IsAt(dialog, snap.x, snap.y)) << "the next opening"; });
}

TEST(OptionsDialogPosition, WithoutHostBatchDialogStaysAtTheTemplatePosition)
{
    EditInDialog(AllStepsOn(), [](HWND dialog) {
        EXPECT_TRUE(IsAt(dialog, 0, 0));
        MoveWithoutDragging(dialog, 300, 200);
        EXPECT_TRUE(IsAt(dialog, 300, 200));
    });
}
