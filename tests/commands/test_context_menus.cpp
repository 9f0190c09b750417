#include "tests/support/gtest_native.h"

#include "tests/commands/MainWindowUnderTest.h"
#include "resources/AboutIds.h"
#include "resources/MainWindowIds.h"

#include <array>

// A right click on the recipe list opens the recipe menu, a right click on the Orvik button the tray
// menu, both at the cursor.
namespace {

const CPoint kClickPoint{5, 4};

CPoint OnScreen(const CWnd& control, CPoint point)
{
    control.ClientToScreen(&point);
    return point;
}

void RightClick(const CWnd& control)
{
    control.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(kClickPoint.x, kClickPoint.y));
}

// The host's main window as far as the recipe menu looks at it: a dialog titled like the host's, with
// a menu bar whose second menu has `secondMenuItems` items, the last of them grayed or not. It notes
// the menu messages it receives.
class FakeHostMainWindow
{
public:
    FakeHostMainWindow(bool withMenuBar, int secondMenuItems, bool lastItemGrayed)
    {
        HMENU bar = nullptr;
        if (withMenuBar) {
            bar = CreateMenu();
            HMENU first = CreatePopupMenu();
            AppendMenu(first, MF_STRING, 100, TEXT("Open"));
            HMENU second = CreatePopupMenu();
            for (int i = 0; i < secondMenuItems; ++i) {
                const bool grayed = lastItemGrayed && i == secondMenuItems - 1;
                AppendMenu(second, MF_STRING | (grayed ? MF_GRAYED : 0), 200 + i, TEXT("Item"));
            }
            AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(first), TEXT("&File"));
            AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(second), TEXT("&Edit"));
        }
        m_window = CreateWindowEx(0, TEXT("#32770"), TEXT("Digital Photo Professional"), WS_OVERLAPPEDWINDOW, 10, 10,
                                  300, 200, nullptr, bar, GetModuleHandle(nullptr), nullptr);
        m_bar = bar;
        s_self = this;
        m_previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FakeHostMainWindow::Proc)));
    }
    ~FakeHostMainWindow()
    {
        DestroyWindow(m_window);
        s_self = nullptr;
    }

    // The menu messages received, each with the menu it was about.
    std::vector<std::pair<UINT, HMENU>> m_menuMessages;
    HMENU m_bar = nullptr;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITMENU || message == WM_INITMENUPOPUP)
            s_self->m_menuMessages.emplace_back(message, reinterpret_cast<HMENU>(wParam));
        return CallWindowProc(s_self->m_previous, window, message, wParam, lParam);
    }

    static inline FakeHostMainWindow* s_self = nullptr;
    HWND m_window = nullptr;
    WNDPROC m_previous = nullptr;
};

struct RecipeItem
{
    const char16_t* english;
    const char16_t* french;
};
constexpr std::array<RecipeItem, 8> kRecipeItems = {{
    {u"&Create Recipe...", u"Créer une recette..."},
    {u"&Delete Recipe", u"Effacer la recette"},
    {u"", u""},
    {u"&Update Recipe", u"Mettre à jour la recette"},
    {u"&Rename Recipe...", u"Renommer la recette..."},
    {u"", u""},
    {u"&Import Recipes...", u"Importer des recettes..."},
    {u"&Export Recipe...", u"Exporter la recette..."},
}};

TEST(ContextMenus, TheRecipeMenuEnablesItsItemsByHostItemAndSelection)
{
    MainWindowUnderTest window;
    CComboBoxMenu& recipes = window->RecipeList();
    recipes.ShowWindow(SW_SHOW);
    recipes.AddString(TEXT("Portrait soft"));

    enum Host
    {
        NoHost,
        NoMenuBar,
        ItemEnabled,
        ItemGrayed,
        ShortMenu
    };
    struct Case
    {
        Host host;
        bool selection;
        bool french;
        // Grayed: Create, Delete, Update, Rename, Import, Export.
        std::array<bool, 6> grayed;
    };
    const Case cases[] = {
        {NoHost, false, false, {false, true, true, true, false, true}},
        {NoHost, true, false, {false, false, false, false, false, false}},
        {NoMenuBar, true, false, {false, false, false, false, false, false}},
        {ItemEnabled, false, false, {false, true, true, true, false, true}},
        {ItemGrayed, true, false, {true, false, true, false, false, false}},
        {ItemGrayed, false, true, {true, true, true, true, false, true}},
        // A second menu too short to have the item: nothing to read, nothing refused.
        {ShortMenu, true, true, {false, false, false, false, false, false}},
    };
    int index = 0;
    for (const Case& c : cases) {
        std::unique_ptr<FakeHostMainWindow> host;
        if (c.host != NoHost)
            host = std::make_unique<FakeHostMainWindow>(c.host != NoMenuBar, c.host == ShortMenu ? 13 : 14,
                                                        c.host == ItemGrayed);
        g_bFrench = c.french;
        recipes.SetCurSel(c.selection ? 0 : -1);
        window->OrvikButton().SetFocus();
        const HWND focusBefore = GetFocus();

        // Only the opening that was read counts, should the menu have been opened again.
        const PopupSeen menu = ReadPopupMenu([&] {
            if (host)
                host->m_menuMessages.clear();
            RightClick(recipes);
        });
        ASSERT_TRUE(menu.seen) << index;
        ASSERT_EQ(menu.items.size(), kRecipeItems.size()) << index;
        size_t command = 0;
        for (size_t i = 0; i < menu.items.size(); ++i) {
            EXPECT_EQ(menu.items[i].text, c.french ? kRecipeItems[i].french : kRecipeItems[i].english) << index;
            if (menu.items[i].id == 0)
                continue;
            EXPECT_EQ(menu.items[i].grayed, c.grayed[command]) << index << " item " << i;
            ++command;
        }
        const CPoint cursor = OnScreen(recipes, kClickPoint);
        EXPECT_EQ(menu.topLeft.x, cursor.x) << index;
        EXPECT_EQ(menu.topLeft.y, cursor.y) << index;
        // The click never reached the list itself.
        EXPECT_FALSE(recipes.GetDroppedState()) << index;
        EXPECT_EQ(GetFocus(), focusBefore) << index;
        if (host && host->m_bar) {
            // The host was asked to bring its menus up to date before its item was read.
            const std::vector<std::pair<UINT, HMENU>> asked = {{WM_INITMENU, host->m_bar},
                                                               {WM_INITMENUPOPUP, host->m_bar}};
            EXPECT_EQ(host->m_menuMessages, asked) << index;
        }
        ++index;
    }
}

TEST(ContextMenus, TheOrvikButtonsRightClickOpensTheTrayMenuAtTheCursor)
{
    MainWindowUnderTest window;
    CContextButton& orvik = window->OrvikButton();
    orvik.ShowWindow(SW_SHOW);
    const PopupSeen menu = ReadPopupMenu([&] { RightClick(orvik); });
    ASSERT_TRUE(menu.seen);
    const std::array<const char16_t*, 5> texts = {u"About Larkspur", u"Show Batch", u"Help", u"", u"Quit"};
    ASSERT_EQ(menu.items.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(menu.items[i].text, texts[i]) << i;
        EXPECT_EQ(menu.items[i].isDefault, i == 4) << i;
    }
    const CPoint cursor = OnScreen(orvik, kClickPoint);
    EXPECT_EQ(menu.topLeft.x, cursor.x);
    EXPECT_EQ(menu.topLeft.y, cursor.y);
}

// The tray menu that the Orvik button opens hands the chosen command to the main window.
TEST(ContextMenus, ACommandChosenInTheButtonsTrayMenuOpensItsBox)
{
    MainWindowUnderTest window;
    CContextButton& orvik = window->OrvikButton();
    orvik.ShowWindow(SW_SHOW);
    struct Case
    {
        int downPresses;
        const char16_t* caption;
        int linkOfTheBox;
    };
    const Case cases[] = {
        {1, u"About Larkspur / A propos de Larkspur", IDC_LARKSPUR_CONTACT},
        {3, u"Help / Aide", IDC_LARKSPUR_HELP_EN},
    };
    for (const Case& c : cases) {
        const BoxSeen box =
            WatchBox(window.Handle(), [&] { ReadPopupMenu([&] { RightClick(orvik); }, c.downPresses); });
        ASSERT_TRUE(box.seen) << c.downPresses;
        EXPECT_EQ(box.caption, c.caption);
        EXPECT_NE(std::find(box.controls.begin(), box.controls.end(), c.linkOfTheBox), box.controls.end());
    }
}

TEST(ContextMenus, ALeftClickOnTheOrvikButtonStillClicksIt)
{
    MainWindowUnderTest window;
    CContextButton& orvik = window->OrvikButton();
    orvik.ShowWindow(SW_SHOW);
    // No host window is open here, so the click explains how to make the tools appear.
    const BoxSeen box = WatchBox(window.Handle(), [&] { orvik.SendMessage(BM_CLICK); });
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, u"Larkspur");
    EXPECT_EQ(box.text.rfind(u"To see Orvik extensions", 0), 0u);
}

} // namespace
