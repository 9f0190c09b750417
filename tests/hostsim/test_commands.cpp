#include "tests/support/gtest_native.h"

#include "tests/hostsim/HostLookups.h"

#include <commctrl.h>

namespace {

enum class Target
{
    Main,
    Edit,
    Crop
};

HWND TargetWindow(Target target)
{
    switch (target) {
    case Target::Main: return FindMainWindowByTitle();
    case Target::Edit: return FindWindowW(u"ATL:00461908", nullptr);
    default: return FindWindowW(u"ATL:004503C0", nullptr);
    }
}

struct CommandCase
{
    Target target;
    int id;
    bool accelerator;
    bool sent;
    const char* window; // log name
};

const CommandCase kCommands[] = {
    {Target::Edit, 31531, true, true, "edit"},   {Target::Edit, 31530, true, true, "edit"},
    {Target::Edit, 31000, true, true, "edit"},   {Target::Edit, 31113, false, false, "edit"},
    {Target::Edit, 31114, false, false, "edit"}, {Target::Edit, 31240, true, true, "edit"},
    {Target::Main, 30200, true, true, "main"},   {Target::Main, 30145, false, false, "main"},
    {Target::Main, 30600, false, true, "main"},  {Target::Crop, 32605, true, true, "crop"},
    {Target::Crop, 32609, true, true, "crop"},
};

class HostSimCommands : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Started());
        ASSERT_TRUE(host.Command("open edit C:\\Pictures\\With blanks\\IMG_0042.CR2").ok);
        ASSERT_TRUE(host.Command("open crop").ok);
    }
    HostSimSession host{"[palette]\nids=both\n"};
};

TEST_F(HostSimCommands, EveryCommandArrivesWithIdFlagAndVia)
{
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(std::to_string(c.id));
        HWND window = TargetWindow(c.target);
        ASSERT_NE(window, nullptr);
        WPARAM wParam = (c.accelerator ? 0x10000 : 0) + WPARAM(c.id);
        if (c.sent)
            SendMessageW(window, WM_COMMAND, wParam, 0);
        else
            PostMessageW(window, WM_COMMAND, wParam, 0);
        auto event = host.WaitFor(c.window, "command", 3000,
                                  [&](const hostsim::LogEvent& e) { return e.Field("id") == std::to_string(c.id); });
        ASSERT_TRUE(event);
        EXPECT_EQ(event->Field("flag"), c.accelerator ? "acc" : "menu");
        EXPECT_EQ(event->Field("via"), c.sent ? "sent" : "posted");
        EXPECT_FALSE(event->Field("fg").empty());
    }
}

TEST_F(HostSimCommands, MenuInitialisationIsLoggedWithTheBarHandle)
{
    HWND main = FindMainWindowByTitle();
    HMENU bar = GetMenu(main);
    ASSERT_NE(bar, nullptr);
    SendMessageW(main, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    SendMessageW(main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(bar), 1);
    for (const char* event : {"initmenu", "initmenupopup"}) {
        auto logged = host.WaitFor("main", event, 3000);
        ASSERT_TRUE(logged) << event;
        EXPECT_EQ(logged->Field("bar"), "1");
    }
}

TEST_F(HostSimCommands, TabClicksSwitchPagesByVisibilityOnly)
{
    HWND edit = FindWindowW(u"ATL:00461908", nullptr);
    HWND palette = FindWindowExW(edit, nullptr, u"#32770", nullptr);
    HWND tabs = FindWindowExW(palette, nullptr, u"SysTabControl32", nullptr);
    ASSERT_NE(tabs, nullptr);
    HWND pages[3] = {EditPalettePage(1), EditPalettePage(2), EditPalettePage(3)};
    const std::pair<POINT, int> clicks[] = {{{50, 5}, 2}, {{100, 5}, 3}, {{5, 5}, 1}, {{50, 5}, 2}};
    for (const auto& [point, page] : clicks) {
        host.Mark("click for page " + std::to_string(page));
        PostMessageW(tabs, WM_LBUTTONDOWN, 0, MAKELPARAM(point.x, point.y));
        PostMessageW(tabs, WM_LBUTTONUP, 0, 0);
        ASSERT_TRUE(host.WaitFor("palette", "page", 3000,
                                 [&](const hostsim::LogEvent& e) { return e.Field("page") == std::to_string(page); }));
        EXPECT_EQ(host.Dump("palette.page"), std::to_string(page));
        for (int other = 1; other <= 3; ++other) {
            EXPECT_EQ(bool(GetWindowLongW(pages[other - 1], GWL_STYLE) & WS_VISIBLE), other == page) << other;
            EXPECT_EQ(EditPalettePage(other), pages[other - 1]) << "pages keep their z-order";
        }
    }
}

TEST_F(HostSimCommands, TrackbarKeysStepOnceAndChangeTheView)
{
    HWND trackbar = GetDlgItem(EditPalettePage(1), 2500);
    ASSERT_NE(trackbar, nullptr);
    ASSERT_NE(GetDlgItem(EditPalettePage(1), 22500), nullptr);
    std::string before = host.Dump("view.crc");
    const std::pair<WPARAM, int> keys[] = {{VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_LEFT, 1}};
    for (const auto& [key, position] : keys) {
        SendMessageW(trackbar, WM_KEYDOWN, key, 0);
        EXPECT_EQ(SendMessageW(trackbar, TBM_GETPOS, 0, 0), position);
    }
    EXPECT_EQ(host.Dump("trackbar.22500"), "1") << "twin trackbars follow";
    EXPECT_NE(host.Dump("view.crc"), before);
    int keyEvents = 0;
    for (const hostsim::LogEvent& event : host.Events())
        keyEvents += event.event == "key" && event.Field("id") == "2500";
    EXPECT_EQ(keyEvents, 3);
}

} // namespace
