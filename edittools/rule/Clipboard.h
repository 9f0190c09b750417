#pragma once
#include "framework/text/String.h"

#include <windows.h>

// Puts the text on the clipboard as CF_TEXT, owned by `owner`. True only when the clipboard could be
// opened and took the text; a clipboard that cannot be opened is left as it was.
bool PutTextOnClipboard(HWND owner, const CString& text);
