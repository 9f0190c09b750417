#include "tests/support/gtest_native.h"

#include "tests/support/ProgramUnderTest.h"
#include "tests/support/WindowSearch.h"

// The program's tray menu, opened as the icon's right click opens it and driven by keyboard, the way a
// user chooses its items.
namespace {

constexpr UINT kTrayNotify = WM_USER + 1;
constexpr LPCTSTR kSettingsRoot = TEXT("Software\\Ostrawind");

// The first visible top-level window of the process with that class and, when given, that title,
// waited for about five seconds.
HWND WaitForWindow(DWORD process, LPCTSTR className, LPCTSTR title)
{
    for (int i = 0; i < 500; ++i) {
        for (HWND window = FindWindowEx(nullptr, nullptr, className, title); window;
             window = FindWindowEx(nullptr, window, className, title))
            if (ProcessOf(window) == process && IsWindowVisible(window))
                return window;
        Sleep(10);
    }
    return nullptr;
}

// Opens the tray menu and chooses the item that `downPresses` Down presses reach; false when the menu
// never came up.
bool ChooseFromTrayMenu(const ProgramUnderTest& program, int downPresses)
{
    WaitForSteadyForeground();
    PostMessage(program.MainWindow(), kTrayNotify, 1, WM_RBUTTONDOWN);
    HWND menu = WaitForWindow(program.ProcessId(), TEXT("#32768"), nullptr);
    if (!menu)
        return false;
    for (int press = 0; press < downPresses; ++press)
        PostMessage(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessage(menu, WM_KEYDOWN, VK_RETURN, 0);
    // The next menu must not be mistaken for this one.
    for (int i = 0; i < 500 && IsWindow(menu) && IsWindowVisible(menu); ++i)
        Sleep(10);
    return !IsWindowVisible(menu);
}

class ProgramCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        EndHostProcesses();
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot); }

    // No host is started: none is known.
    RegistryValueAside m_noInstallPath{HKEY_LOCAL_MACHINE, TEXT("SOFTWARE\\Canon\\DPP"), TEXT("InstallPath")};
};

TEST_F(ProgramCommands, EachTrayMenuItemReachesItsOperation)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());

    struct BoxCase
    {
        int downPresses;
        LPCTSTR caption;
    };
    for (const BoxCase& c :
         {BoxCase{1, TEXT("About Larkspur / A propos de Larkspur")}, BoxCase{3, TEXT("Help / Aide")}}) {
        ASSERT_TRUE(ChooseFromTrayMenu(program, c.downPresses)) << c.downPresses;
        HWND box = WaitForWindow(program.ProcessId(), TEXT("#32770"), c.caption);
        ASSERT_NE(box, nullptr) << c.downPresses;
        EXPECT_FALSE(IsWindowEnabled(program.MainWindow())) << "the box is modal over the main window";
        PostMessage(box, WM_COMMAND, IDOK, 0);
        for (int i = 0; i < 500 && IsWindow(box); ++i)
            Sleep(10);
        EXPECT_FALSE(IsWindow(box));
    }

    // No batch has run: the task list is empty, and it comes up in front of every other window.
    ASSERT_TRUE(ChooseFromTrayMenu(program, 2));
    HWND taskList = WaitForWindow(program.ProcessId(), TEXT("#32770"), TEXT("Larkspur Batch"));
    ASSERT_NE(taskList, nullptr);
    // It is shown first and then raised.
    auto topmost = [&] { return (GetWindowLong(taskList, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    for (int i = 0; i < 500 && !topmost(); ++i)
        Sleep(10);
    EXPECT_TRUE(topmost());

    ASSERT_TRUE(ChooseFromTrayMenu(program, 4));
    EXPECT_TRUE(program.WaitForExit(5000)) << "Quit left the program running";
}

} // namespace
