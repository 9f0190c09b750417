#include "tests/support/gtest_native.h"

#include "OptionsTestSupport.h"
#include "StandInHost.h"
#include "UserActions.h"
#include "postprocess/PostParamsConfigDialog.h"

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
}

TEST(OptionsDialogPosition, FollowsTheHostBatchDialogUntilTheUserDragsIt)
{
    StandInHost host(200, 150);
    ASSERT_NE(host.BatchDialog(), nullptr);

    EditInDialog(AllStepsOn(), [](HWND dialog) {
        EXPECT_TRUE(IsAt(dialog, 230, 180)) << "opening";
        MoveWithoutDragging(dialog, 500, 400);
        EXPECT_TRUE(IsAt(dialog, 230, 180)) << "a move the user did not make snaps back";

        ASSERT_TRUE(DragByCaption(dialog, 120, 90));
        EXPECT_TRUE(g_bOptionsMovedByUser);
        EXPECT_TRUE(IsAt(dialog, 350, 270)) << "dropped where the user let go";
        MoveWithoutDragging(dialog, 600, 500);
        EXPECT_TRUE(IsAt(dialog, 600, 500)) << "no snapping after the drag";
    });
    EXPECT_FALSE(g_bOptionsMovedByUser);

    EditInDialog(AllStepsOn(), [](HWND dialog) { EXPECT_TRUE(IsAt(dialog, 230, 180)) << "the next opening"; });
}

TEST(OptionsDialogPosition, WithoutHostBatchDialogStaysAtTheTemplatePosition)
{
    EditInDialog(AllStepsOn(), [](HWND dialog) {
        EXPECT_TRUE(IsAt(dialog, 0, 0));
        MoveWithoutDragging(dialog, 300, 200);
        EXPECT_TRUE(IsAt(dialog, 300, 200));
    });
}
