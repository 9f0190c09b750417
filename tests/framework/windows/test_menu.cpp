#include "tests/support/gtest_native.h"

#include "framework/windows/Menu.h"
#include "framework/text/TextConvert.h"
#include "framework/windows/Wnd.h"
#include "tests/framework/ui_resource.h"

#include <vector>

namespace {

std::string Show(const CString& text)
{
    return ToUtf8(text.Str());
}

CString TextOf(const CMenu& menu, UINT item, UINT flags = MF_BYCOMMAND)
{
    CString text;
    menu.GetMenuString(item, text, flags);
    return text;
}

UINT StateOf(const CMenu& menu, UINT item)
{
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    return menu.GetMenuItemInfo(item, &info) ? info.fState : ~0u;
}

} // namespace

TEST(CMenu, EveryLoadIsAFreshCopy)
{
    CMenu first, second;
    ASSERT_TRUE(first.LoadMenu(IDM_UI_MENU));
    ASSERT_TRUE(second.LoadMenu(IDM_UI_MENU));
    EXPECT_NE(first.m_hMenu, second.m_hMenu);
    first.GetSubMenu(0)->RemoveMenu(IDM_UI_FIRST, MF_BYCOMMAND);
    EXPECT_EQ(first.GetSubMenu(0)->GetMenuItemCount(), 4);
    EXPECT_EQ(second.GetSubMenu(0)->GetMenuItemCount(), 5);
    EXPECT_FALSE(CMenu().LoadMenu(IDM_UI_MENU + 99));
}

TEST(CMenu, FindsSubmenusByPositionOnly)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_UI_MENU));
    EXPECT_EQ(TextOf(menu, 1, MF_BYPOSITION), TEXT("&Réglages"));
    CMenu* settings = menu.GetSubMenu(1);
    ASSERT_NE(settings, nullptr);
    CMenu* sizes = settings->GetSubMenu(0);
    ASSERT_NE(sizes, nullptr);
    EXPECT_EQ(sizes->GetMenuItemID(1), static_cast<UINT>(IDM_UI_SIZE2));
    const struct
    {
        int position;
        bool popup;
    } cases[] = {{0, true}, {1, true}, {2, false}, {-1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(menu.GetSubMenu(c.position) != nullptr, c.popup) << c.position;
    EXPECT_EQ(menu.GetSubMenu(0)->GetSubMenu(0), nullptr) << "a command item opens no submenu";
}

TEST(CMenu, ChangesItemsByCommand)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_UI_MENU));
    CMenu* tray = menu.GetSubMenu(0);
    EXPECT_TRUE(
        tray->ModifyMenu(IDM_UI_SECOND, MF_BYCOMMAND | MF_STRING, IDM_UI_SECOND, TEXT("Montrer Liste des tâches")));
    EXPECT_TRUE(tray->RemoveMenu(IDM_UI_FIRST, MF_BYCOMMAND));
    EXPECT_FALSE(tray->RemoveMenu(IDM_UI_FIRST, MF_BYCOMMAND)) << "already gone";
    EXPECT_TRUE(tray->SetDefaultItem(IDM_UI_QUIT));

    const struct
    {
        UINT id;
        const char16_t* text;
    } items[] = {
        {IDM_UI_FIRST, u""},
        {IDM_UI_SECOND, u"Montrer Liste des tâches"},
        {IDM_UI_THIRD, u"Third"},
        {IDM_UI_QUIT, u"Quit"},
    };
    for (const auto& item : items)
        EXPECT_EQ(TextOf(*tray, item.id), item.text) << Show(TextOf(*tray, item.id));
    EXPECT_EQ(tray->GetMenuItemCount(), 4);
    EXPECT_EQ(tray->GetDefaultItem(0), static_cast<UINT>(IDM_UI_QUIT));
    EXPECT_NE(StateOf(*tray, IDM_UI_QUIT) & MFS_DEFAULT, 0u);

    EXPECT_TRUE(tray->SetDefaultItem(0, TRUE));
    EXPECT_EQ(tray->GetDefaultItem(0), static_cast<UINT>(IDM_UI_SECOND)) << "by position: the first item left";
}

TEST(CMenu, EnablesAndGraysItemsAndReportsThePreviousState)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDM_UI_MENU));
    CMenu* tray = menu.GetSubMenu(0);
    const struct
    {
        UINT enable;
        UINT previous;
        UINT state;
    } steps[] = {
        {MF_BYCOMMAND | MF_GRAYED | MF_DISABLED, MF_ENABLED, MFS_GRAYED},
        {MF_BYCOMMAND | MF_ENABLED, MF_GRAYED | MF_DISABLED, MFS_ENABLED},
        {MF_BYCOMMAND | MF_ENABLED, MF_ENABLED, MFS_ENABLED},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(tray->EnableMenuItem(IDM_UI_THIRD, step.enable), step.previous);
        EXPECT_EQ(StateOf(*tray, IDM_UI_THIRD) & MFS_GRAYED, step.state);
    }
    EXPECT_EQ(tray->EnableMenuItem(12345, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(-1));
}

TEST(CMenu, AppendsSeparatorsAndItemsToASystemMenu)
{
    HWND window = CreateWindowExW(0, u"STATIC", u"", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 100, 100, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    CMenu* system = CMenu::FromHandle(GetSystemMenu(window, FALSE));
    ASSERT_NE(system, nullptr);
    const int before = system->GetMenuItemCount();
    EXPECT_TRUE(system->AppendMenu(MF_SEPARATOR));
    EXPECT_TRUE(system->AppendMenu(MF_STRING, 16, TEXT("&A propos...")));
    EXPECT_EQ(system->GetMenuItemCount(), before + 2);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    ASSERT_TRUE(system->GetMenuItemInfo(before, &info, TRUE));
    EXPECT_NE(info.fType & MFT_SEPARATOR, 0u);
    EXPECT_EQ(TextOf(*system, 16), TEXT("&A propos..."));
    DestroyWindow(window);
}

TEST(CMenu, OwnsWhatItHoldsUntilDetached)
{
    HMENU detached = nullptr;
    HMENU owned = nullptr;
    {
        CMenu keep, drop;
        ASSERT_TRUE(keep.LoadMenu(IDM_UI_MENU));
        ASSERT_TRUE(drop.CreatePopupMenu());
        detached = keep.Detach();
        owned = drop.m_hMenu;
        EXPECT_EQ(keep.GetSafeHmenu(), nullptr);
    }
    EXPECT_TRUE(IsMenu(detached));
    EXPECT_FALSE(IsMenu(owned));
    CMenu again;
    EXPECT_TRUE(again.Attach(detached));
    EXPECT_TRUE(again.DestroyMenu());
    EXPECT_FALSE(IsMenu(detached));
    EXPECT_FALSE(again.DestroyMenu()) << "nothing left to destroy";
}

namespace {

std::vector<WPARAM> g_commands;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        g_commands.push_back(wParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

// The popup is driven with keys posted before it opens; its own loop reads them.
TEST(CMenu, TrackPopupMenuSendsTheChosenCommandToItsOwner)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = OwnerProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = u"BasicsMenuOwner";
    RegisterClassW(&windowClass);
    HWND owner = CreateWindowExW(0, u"BasicsMenuOwner", u"", WS_POPUP | WS_VISIBLE, 200, 200, 50, 50, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    SetForegroundWindow(owner);

    const struct
    {
        std::vector<WPARAM> keys;
        std::vector<WPARAM> commands;
        bool ownerAsObject;
    } cases[] = {
        {{VK_DOWN, VK_RETURN}, {IDM_UI_FIRST}, false},
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, {IDM_UI_THIRD}, true},
        {{VK_DOWN, VK_ESCAPE}, {}, false},
    };
    for (const auto& c : cases) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDM_UI_MENU));
        g_commands.clear();
        for (WPARAM key : c.keys)
            PostMessageW(owner, WM_KEYDOWN, key, 0);
        CMenu* popup = menu.GetSubMenu(0);
        const UINT flags = TPM_RIGHTBUTTON | TPM_BOTTOMALIGN;
        EXPECT_TRUE(c.ownerAsObject ? popup->TrackPopupMenu(flags, 220, 220, CWnd::FromHandle(owner))
                                    : popup->TrackPopupMenu(flags, 220, 220, owner));
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        EXPECT_EQ(g_commands, c.commands);
    }
    DestroyWindow(owner);
}
