#include "recipes/HostRecipeExchange.h"

#include "hostlink/HostCommand.h"
#include "recipes/HostFileDialogs.h"
#include "recipes/RecipeMessages.h"

namespace {

constexpr TCHAR kRecipeFilter[] = TEXT("(*.vrd)");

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

bool SelectionIsEmpty(HWND edit)
{
    const DWORD selection = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
    return LOWORD(selection) == HIWORD(selection);
}

void FillAndConfirm(const FileDialogLookup& dialog, const CString& path, bool awaitPrefilledName)
{
    HWND edit = dialog.fileNameEdit;
    SelectWholeFileName(edit);
    if (awaitPrefilledName) {
        const DWORD start = GetTickCount();
        while (SelectionIsEmpty(edit) && !HasElapsed(start, kPrefilledNameMs))
            SelectWholeFileName(edit);
    }
    TypeQuotedPath(edit, path);
    DeliverHostClick(dialog.okButton, 4, 4, Delivery::Posted);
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
    if (target) {
        if (rules.bringTargetToFront)
            SetForegroundWindow(target);
        DeliverHostCommand(target, MenuCommand(command), Delivery::Posted);
    }

    const FileDialogLookup dialog = WaitForHostFileDialog(kRecipeFilter, kHostDialogAppearMs);
    if (!dialog.found) {
        if (rules.notAppearedEnglish)
            ShowRecipeMessage(rules.notAppearedEnglish, rules.notAppearedFrench);
        return outcome;
    }
    outcome.dialogAppeared = true;

    if (dialog.fileNameEdit)
        FillAndConfirm(dialog, path, rules.awaitPrefilledName);
    else if (rules.awaitPrefilledName)
        ShowRecipeMessage(TEXT("edit non trouvé"));

    WaitForHostFileDialogToClose(kRecipeFilter, kHostDialogCloseMs);
    return outcome;
}
