#include "recipes/RecipeMessages.h"

#include "framework/app/WinApp.h"
#include "recipes/RecipeFiles.h"
#include "settings/Language.h"

void ShowRecipeMessage(LPCTSTR text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void ShowRecipeMessage(LPCTSTR english, LPCTSTR french)
{
    ShowRecipeMessage(Localized(english, french));
}

void ShowWriteFailureMessage(LPCTSTR english, LPCTSTR french, const CString& folder)
{
    CString text = Localized(english, french);
    if (IsVolumeFull(folder))
        text += Localized(TEXT("\nDisk full"), TEXT("\nDisque plein"));
    ShowRecipeMessage(text);
}
