#include "app/mainwindow/CorvaleDlg.h"
#include "framework/windows/Menu.h"
#include "hostlink/HostClasses.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"
#include "settings/FrenchCaptions.h"

namespace {

enum class EnabledWhen
{
    HostItem,
    Selection,
    HostItemAndSelection,
    Always
};

struct RecipeMenuItem
{
    UINT command;
    EnabledWhen enabledWhen;
};
constexpr RecipeMenuItem kRecipeMenuItems[] = {
    {ID_CREATE_RECIPE, EnabledWhen::HostItem},
    {ID_DELETE_RECIPE, EnabledWhen::Selection},
    {ID_UPDATE_RECIPE, EnabledWhen::HostItemAndSelection},
    {ID_RENAME_RECIPE, EnabledWhen::Selection},
    {ID_IMPORT_RECIPES, EnabledWhen::Always},
    {ID_EXPORT_RECIPE, EnabledWhen::Selection},
};
constexpr FrenchCaption kFrenchRecipeTexts[] = {
    {ID_CREATE_RECIPE, TEXT("Créer une recette...")},      {ID_DELETE_RECIPE, TEXT("Effacer la recette")},
    {ID_UPDATE_RECIPE, TEXT("Mettre à jour la recette")},  {ID_RENAME_RECIPE, TEXT("Renommer la recette...")},
    {ID_IMPORT_RECIPES, TEXT("Importer des recettes...")}, {ID_EXPORT_RECIPE, TEXT("Exporter la recette...")},
};

// Whether the host's main window would let a recipe be saved now: the fourteenth item of its second
// menu, after the host has been asked to bring its menus up to date. Only a state actually read, and
// not plain enabled, says no; anything that cannot be read lets the commands through.
bool HostRecipeItemEnabled()
{
    const MainWindowLookup host = FindHostMainWindow();
    if (!host.found)
        return true;
    HMENU bar = GetMenu(host.window);
    if (!bar)
        return true;
    if (SendToHost(host.window, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0))
        SendToHost(host.window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(bar), 0);
    HMENU submenu = GetSubMenu(bar, kHostRecipeMenu);
    if (!submenu)
        return true;
    MENUITEMINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    return !GetMenuItemInfo(submenu, kHostSaveRecipeItem, TRUE, &info) || info.fState == 0;
}

bool IsEnabled(EnabledWhen when, bool hostItem, bool selection)
{
    switch (when) {
    case EnabledWhen::HostItem: return hostItem;
    case EnabledWhen::Selection: return selection;
    case EnabledWhen::HostItemAndSelection: return hostItem && selection;
    case EnabledWhen::Always: return true;
    }
    return true;
}

} // namespace

void CCorvaleDlg::ShowRecipeMenu(int x, int y)
{
    const bool hostItem = HostRecipeItemEnabled();
    const bool selection = m_cbRecipes.GetCurSel() != CB_ERR;

    CMenu menu;
    if (!menu.LoadMenu(IDR_TRAY_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(kRecipePopup);
    if (!popup || !popup->GetSafeHmenu())
        return;
    if (g_bFrench)
        ApplyFrenchCaptions(popup->GetSafeHmenu(), kFrenchRecipeTexts);
    for (const RecipeMenuItem& item : kRecipeMenuItems) {
        const bool enabled = IsEnabled(item.enabledWhen, hostItem, selection);
        popup->EnableMenuItem(item.command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
    }
    popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_LEFTALIGN, x, y, m_hWnd);
    SendMessage(WM_NULL);
}
