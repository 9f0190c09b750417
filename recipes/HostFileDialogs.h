#pragma once
#include <windows.h>

#include "framework/String.h"
#include "framework/TString.h"
#include "hostlink/HostWindows.h"

#include <string_view>

// The waits and the typing of the exchanges with the host's file dialogs. The waits poll without pause
// and dispatch nothing: the host handles the posted commands and clicks on its own meanwhile.

// Whether `limitMs` or more have passed since `start` on the tick counter (4999 ms still waits).
bool HasElapsed(DWORD start, DWORD limitMs);

// The host's file dialog showing the filter pattern, once it has appeared; not found after the limit.
FileDialogLookup WaitForHostFileDialog(TStringView filterPattern, DWORD limitMs);
// Until no such dialog is left, or the limit.
void WaitForHostFileDialogToClose(TStringView filterPattern, DWORD limitMs);

// Selects the whole text of the dialog's file-name box and scrolls the caret into view.
void SelectWholeFileName(HWND fileNameEdit);
// Replaces the selection with the path between double quotes, so that blanks in it arrive intact.
void TypeQuotedPath(HWND fileNameEdit, const CString& path);
