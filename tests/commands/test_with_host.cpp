#include "tests/support/gtest_native.h"

#include "hostsim/HostSimSession.h"
#include "tests/commands/MainWindowUnderTest.h"

#include <algorithm>
#include <string>
#include <vector>

// The main window's Orvik button and recipe menu beside the simulated host.
namespace {

const CRect kPatch(200, 200, 240, 240);
constexpr COLORREF kPatchColour = RGB(200, 0, 0);

COLORREF PaintPatchAndClick(CCorvaleDlg& window, CButton& button)
{
    CDC* dc = window.GetDC();
    dc->FillSolidRect(&kPatch, kPatchColour);
    button.SendMessage(BM_CLICK);
    const COLORREF after = dc->GetPixel(kPatch.left + 5, kPatch.top + 5);
    window.ReleaseDC(dc);
    return after;
}

TEST(WithHost, TheOrvikButtonRefreshesOverTheEditToolsAndOtherwiseExplainsHowToShowThem)
{
    hostsim::Session host("");
    ASSERT_TRUE(host.Started());
    MainWindowUnderTest window;
    CContextButton& orvik = window->OrvikButton();
    orvik.ShowWindow(SW_SHOW);

    struct Case
    {
        std::vector<std::string> hostCommands; // run before the click
        bool french;
        bool refreshes;
    };
    const Case cases[] = {
        {{}, false, false}, // the host's main window alone
        {{}, true, false},
        {{"open edit"}, false, true}, // its palette docked in it
        {{"close edit", "set palette.kind floating", "open edit"}, false, false},
        {{"open crop"}, true, true}, // the crop window wins over the floating palette
        {{"close edit"}, false, true},
        {{"close crop"}, true, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        for (const std::string& command : c.hostCommands)
            ASSERT_TRUE(host.Command(command).ok) << command;
        g_bFrench = c.french;
        if (c.refreshes) {
            EXPECT_EQ(PaintPatchAndClick(*window, orvik), RGB(255, 255, 255)) << index;
            EXPECT_EQ(FindOpenBox(window.Handle()), nullptr) << index;
        } else {
            COLORREF patch = 0;
            const BoxSeen box = WatchBox(window.Handle(), [&] { patch = PaintPatchAndClick(*window, orvik); });
            ASSERT_TRUE(box.seen) << index;
            EXPECT_EQ(box.caption, u"Larkspur") << index;
            const std::u16string opening = c.french ? u"Pour voir le extensions de Orvik, merci de vérifier"
                                                    : u"To see Orvik extensions, please check";
            EXPECT_EQ(box.text.rfind(opening, 0), 0u) << index;
            EXPECT_NE(box.text.find(u"\n\n2. "), std::u16string::npos) << index;
            EXPECT_EQ(patch, kPatchColour) << index;
        }
        ++index;
    }
}

// The host's menus cannot be read across processes here, so its item never grays the commands; the
// host still sees the request to bring its menus up to date.
TEST(WithHost, TheRecipeMenuAsksTheHostToUpdateItsMenus)
{
    hostsim::Session host("[main]\nitem13=grayed\n");
    ASSERT_TRUE(host.Started());
    MainWindowUnderTest window;
    CComboBoxMenu& recipes = window->RecipeList();
    recipes.ShowWindow(SW_SHOW);
    host.Mark("menu");
    const PopupSeen menu = ReadPopupMenu([&] { recipes.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3)); });
    ASSERT_TRUE(menu.seen);
    ASSERT_EQ(menu.items.size(), 8u);
    EXPECT_FALSE(menu.items[0].grayed); // Create
    EXPECT_TRUE(menu.items[1].grayed); // Delete: no recipe is selected

    const auto events = host.EventsSince("menu");
    auto sentToBar = [&](const char* name) {
        return std::any_of(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
            return e.window == "main" && e.event == name && e.Field("bar") == "1" && e.Field("via") == "sent";
        });
    };
    EXPECT_TRUE(sentToBar("initmenu"));
    EXPECT_TRUE(sentToBar("initmenupopup"));
}

} // namespace
