#pragma once
#include "framework/TString.h"

#include <windows.h>

#include <string>

// Texts of another process's controls. Only the W messages carry them intact across processes, and a
// foreign edit answers GetWindowText with nothing, so every read goes through a message; each result
// ends at the length the control reports, never at a terminator it may not have written.

// WM_GETTEXT, at most maxChars characters.
TString ReadHostWindowText(HWND window, int maxChars);

// Line 0 of an edit, at most maxChars characters.
TString ReadHostEditLine(HWND edit, int maxChars);

// Replaces the whole text of an edit (EM_SETSEL 0, -1, then EM_REPLACESEL).
void WriteHostEdit(HWND edit, const TString& text);

// The text of entry `index` of a combo box or list box (CB_GETLBTEXT / LB_GETTEXT); empty when
// there is no such entry, or when the control gives no answer within a few seconds.
TString ReadHostComboItem(HWND combo, int index);
TString ReadHostListItem(HWND list, int index);
