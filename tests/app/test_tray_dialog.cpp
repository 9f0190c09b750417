#include "tests/support/gtest_native.h"

#include "app/TrayDialog.h"
#include "framework/app/WinApp.h"
#include "resources/MainWindowIds.h"
#include "tests/app/tray_fixture.h"

// The notification-area dialog on its own, with minimize-to-tray on as it starts.
namespace {

CWinApp theTestApp(TEXT("Tray test"));

class TrayDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(IDD_TRAY_FIXTURE, nullptr));
        m_dialog.ShowWindow(SW_SHOW);
        ASSERT_NE(m_dialog.LoadTrayIcon(IDR_MAINFRAME), nullptr);
        m_dialog.SetTrayTip(TEXT("Larkspur"));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CTrayDialog m_dialog{IDD_TRAY_FIXTURE, nullptr};
};

TEST_F(TrayDialog, MinimizeHidesTheWindowBehindTheIconAndADoubleClickBringsItBack)
{
    m_dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_FALSE(m_dialog.IsWindowVisible());
    EXPECT_TRUE(m_dialog.IsTrayIconShown());

    m_dialog.SendMessage(WM_TRAY_NOTIFY, 1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(m_dialog.IsWindowVisible());
    EXPECT_FALSE(m_dialog.IsTrayIconShown());
}

TEST_F(TrayDialog, WithoutMinimizeToTrayTheDoubleClickDoesNothing)
{
    m_dialog.SetMinimizeToTray(false);
    ASSERT_TRUE(m_dialog.AddTrayIcon());
    m_dialog.SendMessage(WM_TRAY_NOTIFY, 1, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(m_dialog.IsTrayIconShown());
}

TEST_F(TrayDialog, AddingAndRemovingReportOnlyRealChanges)
{
    EXPECT_FALSE(m_dialog.RemoveTrayIcon()); // not shown yet
    EXPECT_TRUE(m_dialog.AddTrayIcon());
    EXPECT_FALSE(m_dialog.AddTrayIcon()); // already shown
    EXPECT_TRUE(m_dialog.IsTrayIconShown());
    EXPECT_TRUE(m_dialog.RemoveTrayIcon());
    EXPECT_FALSE(m_dialog.IsTrayIconShown());
}

TEST_F(TrayDialog, NotificationsOfAnotherIconAreIgnored)
{
    m_dialog.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(m_dialog.IsTrayIconShown());
    EXPECT_EQ(m_dialog.SendMessage(WM_TRAY_NOTIFY, 2, WM_LBUTTONDBLCLK), 0);
    EXPECT_FALSE(m_dialog.IsWindowVisible());
}

TEST_F(TrayDialog, DestroyingTheWindowRemovesTheIcon)
{
    ASSERT_TRUE(m_dialog.AddTrayIcon());
    m_dialog.DestroyWindow();
    EXPECT_FALSE(m_dialog.IsTrayIconShown());
}

} // namespace
