#pragma once
#include <windows.h>

#include "framework/text/String.h"

// The folder of the named recipes, "<documents>\Orvik\Recipes\", created when missing. Always ends
// with a backslash.
CString GetRecipesFolder();

// True when a new file can be made in the folder (which ends with a backslash): false for a
// read-only folder, or a file that stands where the folder should. The probe file is gone again after.
bool CanWriteInFolder(const CString& folder);

// Adds the name of every ".vrd" file of the recipes folder to the (sorted) recipe list and selects
// nothing. A folder that cannot be searched is reported in the last-error box.
void ScanRecipesInto(HWND recipeList);
