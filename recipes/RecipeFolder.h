#pragma once
#include <windows.h>

#include "framework/String.h"

// The folder of the named recipes, "<documents>\Orvik\Recipes\", created when missing. Always ends
// with a backslash.
CString GetRecipesFolder();

// Adds the name of every ".vrd" file of the recipes folder to the (sorted) recipe list and selects
// nothing. A folder that cannot be searched is reported in the last-error box.
void ScanRecipesInto(HWND recipeList);
