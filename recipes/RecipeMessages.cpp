#include "recipes/RecipeMessages.h"

#include "framework/app/WinApp.h"
#include "settings/Language.h"

void ShowRecipeMessage(LPCTSTR text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void ShowRecipeMessage(LPCTSTR english, LPCTSTR french)
{
    ShowRecipeMessage(Localized(english, french));
}
