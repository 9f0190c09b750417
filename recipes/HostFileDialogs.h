#pragma once
#include <windows.h>

#include "framework/text/String.h"
#include "framework/text/TString.h"
#include "hostlink/HostWindows.h"

#include <string_view>

// The waits and the typing of the exchanges with the host's file dialogs. The waits poll without pause
// and dispatch nothing: the host handles the posted commands and clicks on its own meanwhile. Between
// polls they answer what other processes and threads send to the program's windows, so that a host
// whose dialog does not come never makes the program look hung. What they ask the host is bounded by
// the time left of the wait, what is typed by kHostAnswerMs.

// The host's file dialog showing the filter pattern, once it has appeared and no box of its own is
// open over it (a dialog left behind by a failed save); not found after the limit.
FileDialogLookup WaitForHostFileDialog(TStringView filterPattern, DWORD limitMs);
// Until no such dialog is left, or the limit.
void WaitForHostFileDialogToClose(TStringView filterPattern, DWORD limitMs);

// Selects the whole text of the dialog's file-name box and scrolls the caret into view. False when
// the box does not answer, and then the caret is not asked for.
bool SelectWholeFileName(HWND fileNameEdit);
// Replaces the selection with the path between double quotes, so that blanks in it arrive intact.
// False when the box does not answer; whatever it still writes when it wakes is then cleared.
bool TypeQuotedPath(HWND fileNameEdit, const CString& path);
