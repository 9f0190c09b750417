#pragma once
#include <windows.h>

// The application message box (OK, warning icon) of the recipe, snapshot and picture-style functions.
void ShowRecipeMessage(LPCTSTR text);
// The English or the French text, as the language flag says now.
void ShowRecipeMessage(LPCTSTR english, LPCTSTR french);
