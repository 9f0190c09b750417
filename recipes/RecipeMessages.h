#pragma once
#include <windows.h>

#include "framework/text/String.h"

// The application message box (OK, warning icon) of the recipe, snapshot and picture-style functions.
void ShowRecipeMessage(LPCTSTR text);
// The English or the French text, as the language flag says now.
void ShowRecipeMessage(LPCTSTR english, LPCTSTR french);
// The message of a file the host did not write into `folder`, with the cause when it is known: a full
// volume.
void ShowWriteFailureMessage(LPCTSTR english, LPCTSTR french, const CString& folder);
