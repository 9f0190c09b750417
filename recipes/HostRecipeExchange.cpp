#include "recipes/HostRecipeExchange.h"

#include "hostlink/HostWindows.h"
#include "recipes/RecipeMessages.h"

namespace {

constexpr char16_t kRecipeFilter[] = u"(*.vrd)";

struct VariantRules
{
    WORD editWindowCommand;
    WORD mainWindowCommand;
    bool bringTargetToFront;
    bool awaitPrefilledName; // the saves: the host fills the box with a proposed name first
    const TCHAR* notAppearedEnglish; // nullptr: no message
    const TCHAR* notAppearedFrench;
};

const VariantRules& RulesOf(RecipeExchangeVariant variant)
{
    static const VariantRules rules[] = {
        {31111, 30141, false, true, nullptr, nullptr},
        {31112, 30142, true, false, TEXT("Recipe could not be applied...\n Please try again."),
         TEXT("La recette n'a pas pu être appliquée...\n Merci de réessayer.")},
        {31111, 30141, true, true, TEXT("SnapShot could not be created...\n Please try again."),
         TEXT("L'instantané n'a pas pu être créé...\n Merci de réessayer.")},
        {31112, 30142, true, false, TEXT("SnapShot could not be restored...\n Please try again."),
         TEXT("L'instantané n'a pas pu être restauré...\n Merci de réessayer.")},
    };
    return rules[static_cast<int>(variant)];
}

bool HasElapsed(DWORD start, DWORD limit)
{
    return GetTickCount() - start >= limit;
}

// Polls without pause, as the host handles the posted command on its own threads meanwhile.
FileDialogLookup WaitForRecipeDialog()
{
    const DWORD start = GetTickCount();
    while (!HasElapsed(start, kHostDialogAppearMs))
    {
        const FileDialogLookup dialog = FindHostFileDialog(kRecipeFilter);
        if (dialog.found)
            return dialog;
    }
    return {};
}

void SelectWholeText(HWND edit)
{
    SendMessage(edit, EM_SETSEL, 0, -1);
    SendMessage(edit, EM_SCROLLCARET, 0, 0);
}

bool SelectionIsEmpty(HWND edit)
{
    const DWORD selection = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
    return LOWORD(selection) == HIWORD(selection);
}

void FillAndConfirm(const FileDialogLookup& dialog, const CString& path, bool awaitPrefilledName)
{
    HWND edit = dialog.fileNameEdit;
    SelectWholeText(edit);
    if (awaitPrefilledName)
    {
        const DWORD start = GetTickCount();
        while (SelectionIsEmpty(edit) && !HasElapsed(start, kPrefilledNameMs))
            SelectWholeText(edit);
    }
    // Quoted, so that blanks in the path reach the dialog intact.
    const CString quoted = CString(TEXT("\"")) + path + TEXT("\"");
    SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(quoted)));
    if (dialog.okButton)
    {
        PostMessage(dialog.okButton, WM_LBUTTONDOWN, 0, MAKELPARAM(4, 4));
        PostMessage(dialog.okButton, WM_LBUTTONUP, 0, 0);
    }
}

void WaitForRecipeDialogToClose()
{
    const DWORD start = GetTickCount();
    while (!HasElapsed(start, kHostDialogCloseMs) && FindHostFileDialog(kRecipeFilter).found)
    {
    }
}

} // namespace

RecipeExchangeOutcome RunHostRecipeExchange(RecipeExchangeVariant variant, const CString& path)
{
    const VariantRules& rules = RulesOf(variant);
    RecipeExchangeOutcome outcome;

    const MainWindowLookup main = FindHostMainWindow();
    HWND edit = FindHostEditWindow();
    if (variant == RecipeExchangeVariant::RestoreSnapshot)
        outcome.editPalette = FindHostEditPalette().palette;

    HWND target = edit ? edit : main.window;
    const WORD command = edit ? rules.editWindowCommand : rules.mainWindowCommand;
    if (target)
    {
        if (rules.bringTargetToFront)
            SetForegroundWindow(target);
        PostMessage(target, WM_COMMAND, command, 0);
    }

    const FileDialogLookup dialog = WaitForRecipeDialog();
    if (!dialog.found)
    {
        if (rules.notAppearedEnglish)
            ShowRecipeMessage(rules.notAppearedEnglish, rules.notAppearedFrench);
        return outcome;
    }
    outcome.dialogAppeared = true;

    if (dialog.fileNameEdit)
        FillAndConfirm(dialog, path, rules.awaitPrefilledName);
    else if (rules.awaitPrefilledName)
        ShowRecipeMessage(TEXT("edit non trouvé"));

    WaitForRecipeDialogToClose();
    return outcome;
}
