#include "hostsim/MenuBar.h"

#include "hostsim/HostTexts.h"

#include <algorithm>

namespace sim {

namespace {

// Submenu 1 in bar order; 30141/30142/30144/30145 are the recipe commands the host answers to.
constexpr int kEditIds[16] = {30101, 0, 30102, 30103, 30104, 30105, 0, 30106,
                              30107, 0, 30144, 30145, 30142, 30141, 0, 30108};

} // namespace

HMENU BuildMenuBar(bool french, const std::u16string& item0, bool mainWindow)
{
    HMENU bar = CreateMenu();
    const char16_t* const* barTexts = MenuTexts::Bar(french);
    for (int position = 0; position < 5; ++position) {
        HMENU popup = CreatePopupMenu();
        if (position == 0) {
            if (mainWindow)
                AppendMenuW(popup, MF_STRING, kCmdOpenBatch, french ? u"&Traitement par lot..." : u"&Batch process...");
            else
                AppendMenuW(popup, MF_STRING, kCmdCloseEdit, french ? u"&Fermer" : u"&Close");
            AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            AppendMenuW(popup, MF_STRING, kCmdExit, french ? u"&Quitter" : u"E&xit");
        } else if (position == kEditMenu) {
            const char16_t* const* items = MenuTexts::EditItems(french);
            for (int item = 0; item < 16; ++item) {
                if (items[item])
                    AppendMenuW(popup, MF_STRING, UINT_PTR(kEditIds[item]), items[item]);
                else
                    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            }
        } else {
            AppendMenuW(popup, MF_STRING | MF_GRAYED, 0, french ? u"(vide)" : u"(empty)");
        }
        const char16_t* text = position == 0 && !item0.empty() ? item0.c_str() : barTexts[position];
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), text);
    }
    return bar;
}

std::u16string MenuItemText(HMENU menu, int position)
{
    char16_t text[256] = {};
    int length = GetMenuStringW(menu, UINT(position), text, 256, MF_BYPOSITION);
    return std::u16string(text, size_t(std::max(0, length)));
}

void ApplySaveRecipeState(HMENU bar, const std::string& state)
{
    HMENU edit = GetSubMenu(bar, kEditMenu);
    if (edit)
        EnableMenuItem(edit, kSaveRecipeItem, MF_BYPOSITION | (state == "grayed" ? MF_GRAYED : MF_ENABLED));
}

} // namespace sim
