#include "tests/support/gtest_native.h"

#include "edittools/loupe/LoupeGrid.h"
#include "hostsim/HostSimSession.h"
#include "resources/MainWindowIds.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/edittools/OverlayInput.h"

#include <set>

// The loupe over the simulated host's image view: the cursor is moved as from the device, and the
// overlay's cells are read from the screen beside the host's own pixels.
namespace {

HWND ImageView()
{
    return FindWindowExW(FindWindowW(u"ATL:00461908", nullptr), nullptr, u"ATL:004625C0", nullptr);
}

CPoint ViewToScreen(CPoint point)
{
    ClientToScreen(ImageView(), &point);
    return point;
}

// A point inside the cell away from its frames and its label.
const CSize kCellSample(32, 6);

class Loupe : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Started());
        ASSERT_NE(ImageView(), nullptr);
        LoupeBox().ShowWindow(SW_SHOW);
    }
    CWnd& LoupeBox() { return *window->GetDlgItem(IDC_LOUPE); }
    void TearDown() override
    {
        if (window->Loupe().m_bLoupe)
            LoupeBox().SendMessage(BM_CLICK);
    }

    CPoint CellOnScreen(int n)
    {
        CPoint origin =
            LoupeCellOrigin(window->Loupe().m_ptLoupeLast, window->Loupe().m_ptLoupeOffset, n) + kCellSample;
        window->ClientToScreen(&origin);
        return origin;
    }

    // The host's nine pixels about the cursor, as the screen shows them, and the cells showing them.
    bool CellsShowTheHostAbout(CPoint cursor)
    {
        for (int n = 0; n < 9; ++n) {
            COLORREF host = ScreenPixel(cursor + CSize(n % 3 - 1, n / 3 - 1));
            if (host == RGB(255, 255, 255))
                host = kVisibleWhiteText;
            if (ScreenPixel(CellOnScreen(n)) != host)
                return false;
        }
        return true;
    }

    // The grid follows the cursor on the loupe's timer, which this thread's messages run.
    bool MoveCursorAndWait(CPoint to)
    {
        SetCursorPos(to.x, to.y);
        CPoint client = to;
        window->ScreenToClient(&client);
        return PumpUntil([&] { return window->Loupe().m_ptLoupeLast == client && CellsShowTheHostAbout(to); });
    }

    hostsim::Session host{"[edit]\nopen=1\n"};
    MainWindowUnderTest window;
};

TEST_F(Loupe, TheNineCellsShowTheHostsPixelsAboutTheCursorAndFollowIt)
{
    CRect view;
    GetClientRect(ImageView(), &view);
    // The picture's top-left corner: its row and column meet the host's frame about the picture.
    const CPoint corner = ViewToScreen(CPoint((view.right - 600) / 2, (view.bottom - 400) / 2));
    SetCursorPos(corner.x, corner.y);
    LoupeBox().SendMessage(BM_CLICK);
    ASSERT_TRUE(window->Loupe().m_bLoupe);
    EXPECT_TRUE(PumpUntil([&] { return CellsShowTheHostAbout(corner); }));
    std::set<COLORREF> shown;
    for (int n = 0; n < 9; ++n)
        shown.insert(ScreenPixel(CellOnScreen(n)));
    EXPECT_GE(shown.size(), 2u);
    EXPECT_EQ(ScreenPixel(CellOnScreen(0) - kCellSample), kVisibleWhiteText) << "the cell's outer frame";

    const CPoint inside = ViewToScreen(CPoint(view.right / 3, view.bottom / 2));
    const CPoint oldFrame = CellOnScreen(4) - kCellSample;
    ASSERT_TRUE(MoveCursorAndWait(inside));
    EXPECT_NE(ScreenPixel(oldFrame), kVisibleWhiteText) << "the old grid is erased";

    RECT edit{};
    GetWindowRect(FindWindowW(u"ATL:00461908", nullptr), &edit);
    SaveScreenBmp(CRect(edit), u"loupe-over-the-view.bmp");

    // Near the right edge the grid goes to the cursor's left, and stays there.
    ASSERT_TRUE(MoveCursorAndWait(ViewToScreen(CPoint(view.right - 60, view.bottom / 2))));
    EXPECT_EQ(window->Loupe().m_ptLoupeOffset, CPoint(-104, 104));
    ASSERT_TRUE(MoveCursorAndWait(ViewToScreen(CPoint(view.right / 2, view.bottom / 3))));
    EXPECT_EQ(window->Loupe().m_ptLoupeOffset, CPoint(-104, 104));

    // The view's outermost column counts as outside: the grid is erased.
    const CPoint frame = CellOnScreen(4) - kCellSample;
    const CPoint edge = ViewToScreen(CPoint(0, view.bottom / 2));
    SetCursorPos(edge.x, edge.y);
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(frame) != kVisibleWhiteText; }));

    // Off: the grid goes.
    ASSERT_TRUE(MoveCursorAndWait(inside));
    LoupeBox().SendMessage(BM_CLICK);
    EXPECT_FALSE(window->Loupe().m_bLoupe);
    const CPoint lastFrame = CellOnScreen(4) - kCellSample;
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(lastFrame) != kVisibleWhiteText; }));
}

} // namespace
