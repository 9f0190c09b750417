#include "app/mainwindow/CorvaleDlg.h"

#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"
#include "settings/FrenchCaptions.h"

#include <vector>

namespace {

// In the order they are set; every other control keeps its template caption in both languages.
constexpr FrenchCaption kFrenchCaptions[] = {
    {IDC_GUIDE_THIRDS, TEXT("Tiers")},
    {IDC_RULE, TEXT("Règle")},
    {IDC_O, TEXT("B")},
    {IDC_RGB, TEXT("RVB")},
    {IDC_GUIDE_GOLDEN, TEXT("Or")},
    {IDC_GREEN, TEXT("V")},
    {IDC_DEL_RATIO, TEXT("Supp")},
    {IDC_DEL_PICTURE_STYLE, TEXT("Sup")},
    {IDC_ADD_RATIO, TEXT("Ajou")},
    {IDC_ADD_PICTURE_STYLE, TEXT("Ajo")},
    {IDC_U, TEXT("N")},
    {IDC_LABEL_YELLOW, TEXT("Jaune")},
    {IDC_LABEL_RED, TEXT("Rouge")},
    {IDC_LABEL_GREEN, TEXT("Vert")},
    {IDC_LABEL_BLUE, TEXT("Bleu")},
    {IDC_LABEL_EDIT_RED, TEXT("Rouge")},
    {IDC_LABEL_EDIT_GREEN, TEXT("Vert")},
    {IDC_LABEL_EDIT_BLUE, TEXT("Bleu")},
};

// The whole text of the first item of the host's menu bar: the edit window's when it is open (even
// without a menu bar), else the main window's. Empty when there is none or it cannot be read.
CString HostMenuFirstItem()
{
    HMENU menu = nullptr;
    if (HWND edit = FindHostEditWindow())
        menu = GetMenu(edit);
    else if (const MainWindowLookup main = FindHostMainWindow(); main.found)
        menu = GetMenu(main.window);
    if (!menu)
        return CString();
    const int length = GetMenuString(menu, 0, nullptr, 0, MF_BYPOSITION);
    if (length <= 0)
        return CString();
    std::vector<TCHAR> text(length + 1);
    GetMenuString(menu, 0, text.data(), length + 1, MF_BYPOSITION);
    return CString(text.data());
}

} // namespace

bool CCorvaleDlg::DetectHostLanguage()
{
    const CString first = HostMenuFirstItem();
    if (first.IsEmpty())
        return false;
    if (first == TEXT("&Fichier"))
        SetLanguage(true);
    return true;
}

void CCorvaleDlg::SetLanguage(bool french)
{
    g_bFrench = french;
    if (!french)
        return;
    ApplyFrenchCaptions(m_hWnd, kFrenchCaptions);
    m_batch.TranslateBatchWindow();
}
