#include "tests/support/gtest_native.h"

#include "framework/gdi/Geometry.h"
#include "hostlink/HostBatchControls.h"
#include "tests/support/ProgramBesideHost.h"

#include <string>

// Run in a prefix of its own at 144 DPI (150 %), where the host lays its batch dialog out half as large
// again: the program is DPI-aware, so its overlay and its buttons are placed in the same pixels as the
// host's dialog.

namespace {

CRect ScreenRect(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

int ScreenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace

TEST(ButtonsAtHighDpi, OverlayCoversTheScreenAndTheButtonsSitOverTheHostDialog)
{
    ASSERT_EQ(ScreenDpi(), 144) << "the prefix is not at 150 %";
    const std::u16string output = hostsim::FreshTempFolder(u"buttons-high-dpi");
    ProgramBesideHost run(BatchScenario({"C:\\raw\\IMG_0001.CR2", "C:\\raw\\IMG_0002.CR2"}, output, 0));
    ASSERT_TRUE(run.started);
    ASSERT_NE(run.hostDialog, nullptr);
    ASSERT_TRUE(run.ButtonReady());
    EXPECT_EQ(GetDpiForWindow(run.hostDialog), 144u);

    const CRect overlay = ScreenRect(run.program.MainWindow());
    EXPECT_EQ(overlay, CRect(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                             GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                             GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)));

    const CRect button = ScreenRect(run.ExecuteBatchButton());
    const CRect start = ScreenRect(GetDlgItem(run.hostDialog, kHostBatchStart));
    const CRect list = ScreenRect(GetDlgItem(run.hostDialog, kHostBatchSourceList));
    EXPECT_EQ(button.top, start.top);
    EXPECT_EQ(button.bottom, start.bottom);
    EXPECT_EQ(button.left, list.left);
    EXPECT_EQ(button.Width(), start.Width());
}
