#include "tests/support/gtest_native.h"

#include "tests/commands/MainWindowUnderTest.h"
#include "resources/AboutIds.h"
#include "resources/MainWindowIds.h"

#include <algorithm>

// The main window's commands that open a box: each runs its box modally over the main window while the
// heartbeat goes on.
namespace {

constexpr int kTicksWhileOpen = 2;

bool Holds(const std::vector<int>& controls, int id)
{
    return std::find(controls.begin(), controls.end(), id) != controls.end();
}

TEST(Commands, EachBoxCommandRunsItsBoxModallyWhileTheHeartbeatTicks)
{
    MainWindowUnderTest window;
    struct Case
    {
        UINT message;
        WPARAM command;
        const char16_t* caption;
        int linkOfTheBox; // tells the two "Help / Aide" boxes apart
    };
    const Case cases[] = {
        {WM_COMMAND, ID_ABOUT_LARKSPUR, u"About Larkspur / A propos de Larkspur", IDC_LARKSPUR_CONTACT},
        {WM_COMMAND, ID_LARKSPUR_HELP, u"Help / Aide", IDC_LARKSPUR_HELP_EN},
        {WM_COMMAND, ID_ABOUT_ORVIK, u"About Orvik / A propos de Orvik", IDC_ORVIK_SITE},
        {WM_COMMAND, ID_ORVIK_HELP, u"Help / Aide", IDC_ORVIK_HELP},
        {WM_SYSCOMMAND, IDM_ABOUTBOX, u"About Orvik / A propos de Orvik", IDC_ORVIK_SITE},
        // The system keeps the low four bits of a system command for itself.
        {WM_SYSCOMMAND, IDM_ABOUTBOX | 0xF, u"About Orvik / A propos de Orvik", IDC_ORVIK_SITE},
    };
    for (const Case& c : cases) {
        const BoxSeen box = WatchBox(
            window.Handle(), [&] { SendMessage(window.Handle(), c.message, c.command, 0); }, kTicksWhileOpen);
        ASSERT_TRUE(box.seen) << c.command;
        EXPECT_EQ(box.caption, c.caption) << c.command;
        EXPECT_TRUE(Holds(box.controls, c.linkOfTheBox)) << c.command;
        EXPECT_TRUE(box.mainWindowDisabled) << c.command;
        EXPECT_GE(box.heartbeatTicks, kTicksWhileOpen) << c.command;
        EXPECT_TRUE(IsWindowEnabled(window.Handle())) << c.command;
        EXPECT_EQ(FindOpenBox(window.Handle()), nullptr) << c.command;
    }
}

TEST(Commands, OtherSystemCommandsOpenNoBox)
{
    MainWindowUnderTest window;
    for (WPARAM command : {0x0000u, 0x0020u, 0x0100u}) {
        SendMessage(window.Handle(), WM_SYSCOMMAND, command, 0);
        EXPECT_EQ(FindOpenBox(window.Handle()), nullptr) << command;
    }
}

} // namespace
