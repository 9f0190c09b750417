#include "tests/support/gtest_native.h"

#include "tests/support/HeldKeys.h"
#include "tests/support/ProgramBesideHost.h"
#include "tests/support/ProgramUnderTest.h"
#include "hostsim/HostSimSession.h"
#include "resources/MainWindowIds.h"

#include <algorithm>

// The program beside the simulated host: starting it, bringing it to the front, ending with it.
namespace {

constexpr LPCTSTR kSettingsRoot = TEXT("Software\\Ostrawind");
// Six heartbeat ticks are about three seconds; the rest is room for the work of those ticks.
constexpr DWORD kHostGoneBound = 5000;

bool HasEvent(const std::vector<hostsim::LogEvent>& events, const std::string& window, const std::string& event)
{
    return std::any_of(events.begin(), events.end(),
                       [&](const hostsim::LogEvent& e) { return e.window == window && e.event == event; });
}

class ProgramWithHost : public testing::Test
{
protected:
    void SetUp() override
    {
        EndHostProcesses();
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
    }
    void TearDown() override
    {
        EndHostProcesses();
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
    }
};
using hostsim::Session;

TEST_F(ProgramWithHost, StartsTheHostThroughItsInstallFolderOnlyWhenNoneRuns)
{
    Session host("", Session::Start::ByTheProgram);
    ProgramUnderTest first;
    ASSERT_TRUE(first.Start());
    ASSERT_TRUE(host.WaitForHost(10000)) << "the program started no host";
    EXPECT_EQ(CountHostProcesses(), 1);

    // A second instance finds the host running and starts none.
    ProgramUnderTest second;
    ASSERT_TRUE(second.Start());
    EXPECT_FALSE(second.WaitForExit(1000));
    EXPECT_EQ(CountHostProcesses(), 1);
    EXPECT_FALSE(HasEvent(host.Events(), "host", "refused"));
}

// The install folder is read as a string value and the executable's name follows it directly.
TEST_F(ProgramWithHost, AnUnusableInstallFolderStartsNoHost)
{
    struct Case
    {
        DWORD type;
        std::u16string text; // for REG_SZ
        DWORD number; // for REG_DWORD
    };
    const Case cases[] = {
        {REG_DWORD, u"", 5},
        {REG_SZ, u"C:\\HostSim", 0}, // no final backslash: "C:\HostSimDPPViewer.exe" does not exist
        {REG_SZ, u"", 0},
    };
    for (const Case& c : cases) {
        RegistryValueAside installPath(HKEY_LOCAL_MACHINE, TEXT("SOFTWARE\\Canon\\DPP"), TEXT("InstallPath"));
        if (c.type == REG_DWORD)
            RegSetKeyValueW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Canon\\DPP", u"InstallPath", REG_DWORD, &c.number,
                            sizeof(c.number));
        else
            RegSetKeyValueW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Canon\\DPP", u"InstallPath", REG_SZ, c.text.c_str(),
                            DWORD((c.text.size() + 1) * sizeof(char16_t)));
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start());
        EXPECT_FALSE(program.WaitForExit(1000));
        EXPECT_EQ(CountHostProcesses(), 0) << c.type;
    }
}

TEST_F(ProgramWithHost, EndsSoonAfterTheHostHasGone)
{
    for (const char* ending : {"quit", "crash"}) {
        Session host("", Session::Start::ByTheProgram);
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start());
        ASSERT_TRUE(host.WaitForHost(10000));
        EXPECT_FALSE(program.WaitForExit(1000)) << ending;
        host.Command(ending);
        EXPECT_TRUE(program.WaitForExit(kHostGoneBound)) << "still running after the host's " << ending;
    }
}

TEST_F(ProgramWithHost, WatchesAHostFoundAfterTheStart)
{
    ProgramUnderTest program;
    {
        RegistryValueAside noInstallPath(HKEY_LOCAL_MACHINE, TEXT("SOFTWARE\\Canon\\DPP"), TEXT("InstallPath"));
        ASSERT_TRUE(program.Start());
        // The install folder stays away until the start has looked for it.
        EXPECT_FALSE(program.WaitForExit(1000));
    }
    Session host("");
    ASSERT_TRUE(host.Started());
    // Two host checks at least, also when a loaded machine stretches the heartbeat: the program has
    // seen this host by then.
    EXPECT_FALSE(program.WaitForExit(2 * kHostGoneBound)) << "a running host ended the program";
    host.Command("quit");
    EXPECT_TRUE(program.WaitForExit(2 * kHostGoneBound));
}

TEST_F(ProgramWithHost, BringsTheHostsWindowToTheFront)
{
    struct Case
    {
        const char* scenario;
        const char* front; // the window that must be activated
        bool restored; // the edit window was minimised and comes back
    };
    const Case cases[] = {
        {"[crop]\nopen=1\n[edit]\nopen=1\n", "crop", false},
        {"[edit]\nopen=1\n", "edit", false},
        {"[edit]\nopen=1\n", "edit", true},
        {"", "main", false},
    };
    for (const Case& c : cases) {
        Session host(c.scenario);
        ASSERT_TRUE(host.Started());
        if (c.restored) {
            host.Command("minimize edit");
            ASSERT_EQ(host.Dump("edit.minimized"), "1");
        }
        host.Mark("program");
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start());
        const auto activated =
            host.WaitFor(c.front, "activate", 5000, [](const hostsim::LogEvent& e) { return e.Field("state") != "0"; });
        EXPECT_TRUE(activated.has_value()) << c.front;
        for (const char* other : {"crop", "edit", "main"}) {
            if (std::string(other) != c.front) {
                const auto events = host.EventsSince("program");
                const bool activatedOther = std::any_of(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
                    return e.window == other && e.event == "activate" && e.Field("state") != "0";
                });
                EXPECT_FALSE(activatedOther) << other << " came to the front instead of " << c.front;
            }
        }
        if (c.restored) {
            EXPECT_TRUE(host.WaitFor("edit", "restore").has_value());
            EXPECT_EQ(host.Dump("edit.minimized"), "0");
        }
        program.Quit();
        EXPECT_TRUE(program.WaitForExit(5000));
    }
}

// Another process's menus cannot be read under Wine, so the detection never reads the host's menu
// here and the program stays English beside a French host (in-process tests cover the switch).
TEST_F(ProgramWithHost, StaysEnglishBesideAFrenchHostWhoseMenuItCannotRead)
{
    Session host("[host]\nlang=fr\n");
    ASSERT_TRUE(host.Started());
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    EXPECT_FALSE(program.WaitForExit(1500)); // a few ticks of detection
    TCHAR caption[32] = {};
    GetDlgItemText(program.MainWindow(), 1010, caption, 32);
    EXPECT_EQ(std::u16string(caption), u"Thirds");
}

} // namespace

TEST_F(ProgramWithHost, ItsButtonsHaveTheHostRunItsOwnCommands)
{
    Session host("[edit]\nopen=1\n", Session::Start::ByTheProgram);
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(host.WaitForHost(20000));
    const struct
    {
        int button;
        std::string id;
        std::string form;
        std::string via;
    } cases[] = {
        {1022, "31000", "acc", "sent"}, // "->FILE"
        {1062, "31113", "menu", "posted"}, // "CRecp"
        {1063, "31114", "menu", "posted"}, // "PRecp"
        {1064, "31115", "menu", "posted"}, // "PRecp All"
    };
    for (const auto& c : cases) {
        host.Mark(c.id);
        SendMessage(GetDlgItem(program.MainWindow(), c.button), BM_CLICK, 0, 0);
        const auto command =
            host.WaitFor("edit", "command", 5000, [&](const hostsim::LogEvent& e) { return e.Field("id") == c.id; });
        ASSERT_TRUE(command.has_value()) << c.id;
        EXPECT_EQ(command->Field("flag"), c.form) << c.id;
        EXPECT_EQ(command->Field("via"), c.via) << c.id;
    }
}

// Key messages for the program's focused control, with Ctrl or Alt held on the keyboard, go through the
// program's own modal loop: Ctrl+T reaches the host's edit window, and Alt+F4 is taken without ending
// the program, which still answers the next Ctrl+T.
TEST_F(ProgramWithHost, ItsShortcutsReachTheHostAndAltF4LeavesItRunning)
{
    Session host("[edit]\nopen=1\n", Session::Start::ByTheProgram);
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    ASSERT_TRUE(host.WaitForHost(20000));
    // The user clicks the "L" box of the tools shown beside the host's edit window, which stay while the
    // program's window is in front.
    const HWND luminance = GetDlgItem(program.MainWindow(), IDC_LUMINANCE);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(luminance) != FALSE; }, 10000));
    SetForegroundWindow(program.MainWindow());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == program.MainWindow(); }, 5000));
    RECT box{};
    GetWindowRect(luminance, &box);
    SetCursorPos((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    INPUT click[2]{};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, click, sizeof(INPUT));
    ASSERT_TRUE(WaitUntil([&] { return SendMessage(luminance, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 5000));

    auto pressCtrlT = [&](const std::string& mark) {
        host.Mark(mark);
        HeldKeys ctrl({VK_LCONTROL});
        EXPECT_TRUE(ctrl.Pressed());
        PostMessage(luminance, WM_KEYDOWN, 'T', 1);
        return host.WaitFor("edit", "command", 10000, [](const hostsim::LogEvent& e) {
            return e.Field("id") == "31210" && e.Field("flag") == "acc";
        });
    };
    ASSERT_TRUE(pressCtrlT("first").has_value());
    {
        HeldKeys alt({VK_MENU});
        ASSERT_TRUE(alt.Pressed());
        PostMessage(luminance, WM_SYSKEYDOWN, VK_F4, MAKELPARAM(1, KF_ALTDOWN));
        // Handled in order: the next key is read once Alt+F4 has been.
        ASSERT_TRUE(pressCtrlT("after Alt+F4").has_value());
    }
    EXPECT_TRUE(program.IsRunning());
}
