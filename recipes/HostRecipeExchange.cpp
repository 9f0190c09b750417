#include "recipes/HostRecipeExchange.h"

#include "hostlink/HostCommand.h"
#include "hostlink/HostSend.h"
#include "recipes/HostFileDialogs.h"
#include "recipes/RecipeMessages.h"

#include <optional>

namespace {

constexpr TCHAR kRecipeFilter[] = TEXT("(*.vrd)");

struct VariantRules
{
    WORD editWindowCommand;
    WORD mainWindowCommand;
    bool bringTargetToFront;
    bool awaitPrefilledName; // the saves: the host fills the box with a proposed name first
    // The dialog did not come or stopped answering; nullptr: no message.
    const TCHAR* failedEnglish;
    const TCHAR* failedFrench;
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

// Whether the selection is empty; nothing when the box does not answer.
std::optional<bool> SelectionIsEmpty(HWND edit)
{
    const std::optional<LRESULT> selection = SendToHost(edit, EM_GETSEL, 0, 0);
    if (!selection)
        return std::nullopt;
    return LOWORD(static_cast<DWORD>(*selection)) == HIWORD(static_cast<DWORD>(*selection));
}

// False when the file-name box stopped answering: then nothing more is typed or pressed, so that
// nothing reaches the dialog after the exchange has given up.
bool FillAndConfirm(const FileDialogLookup& dialog, const CString& path, bool awaitPrefilledName)
{
    HWND edit = dialog.fileNameEdit;
    if (!SelectWholeFileName(edit))
        return false;
    if (awaitPrefilledName) {
        const HostDeadline named(kPrefilledNameMs);
        for (;;) {
            const std::optional<bool> empty = SelectionIsEmpty(edit);
            if (!empty)
                return false;
            if (!*empty || named.Passed())
                break;
            if (!SelectWholeFileName(edit))
                return false;
        }
    }
    if (!TypeQuotedPath(edit, path))
        return false;
    DeliverHostClick(dialog.okButton, 4, 4, Delivery::Posted);
    return true;
}

void SayFailed(const VariantRules& rules)
{
    if (rules.failedEnglish)
        ShowRecipeMessage(rules.failedEnglish, rules.failedFrench);
}

} // namespace

void ShowRecipeExchangeFailure(RecipeExchangeVariant variant)
{
    SayFailed(RulesOf(variant));
}

void ShowRecipeWriteFailure(RecipeExchangeVariant variant, const CString& folder)
{
    const VariantRules& rules = RulesOf(variant);
    if (rules.failedEnglish)
        ShowWriteFailureMessage(rules.failedEnglish, rules.failedFrench, folder);
}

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
        // A host that is not listening would open its dialog when it wakes, with nobody to fill it in.
        if (!HostWindowAnswers(target)) {
            SayFailed(rules);
            return outcome;
        }
        if (rules.bringTargetToFront)
            SetForegroundWindow(target);
        DeliverHostCommand(target, MenuCommand(command), Delivery::Posted);
    }

    const FileDialogLookup dialog = WaitForHostFileDialog(kRecipeFilter, kHostDialogAppearMs);
    if (!dialog.found) {
        SayFailed(rules);
        return outcome;
    }
    outcome.dialogAppeared = true;

    if (dialog.fileNameEdit) {
        if (!FillAndConfirm(dialog, path, rules.awaitPrefilledName)) {
            outcome.dialogAnswered = false;
            SayFailed(rules);
            return outcome;
        }
    } else if (rules.awaitPrefilledName) {
        ShowRecipeMessage(TEXT("edit non trouvé"));
    }

    WaitForHostFileDialogToClose(kRecipeFilter, kHostDialogCloseMs);
    return outcome;
}
