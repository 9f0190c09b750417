#pragma once
#include "framework/text/TString.h"
#include "hostlink/HostSend.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Texts of another process's controls. Only the W messages carry them intact across processes, and a
// foreign edit answers GetWindowText with nothing, so every read goes through a message; each result
// ends at the length the control reports, never at a terminator it may not have written.

// WM_GETTEXT, at most maxChars characters; empty when the window gives no answer in time.
TString ReadHostWindowText(HWND window, int maxChars);

// Line 0 of an edit, at most maxChars characters.
TString ReadHostEditLine(HWND edit, int maxChars);

// Replaces the whole text of an edit (EM_SETSEL 0, -1, then EM_REPLACESEL); nothing is replaced when
// the selection goes unanswered. False when either went unanswered.
bool WriteHostEdit(HWND edit, const TString& text);

// The text of entry `index` of a combo box or list box (CB_GETLBTEXT / LB_GETTEXT); empty when
// there is no such entry, or when the control has not answered all of the read within boundMs.
TString ReadHostComboItem(HWND combo, int index, DWORD boundMs = kHostAnswerMs);
TString ReadHostListItem(HWND list, int index);

// The texts of the first `count` entries of a list box, in order, each read as ReadHostListItem does;
// nothing once a read goes unanswered, after which no reader asks the list anything more.
// Each read of another process's control is a round trip of messages that waits mostly on the two
// processes waking up; a few threads read at once so that those waits overlap, while the host's own
// thread answers them one after the other. This thread takes part, and between its reads and while it
// waits for the others it answers what is sent to it, and nothing else.
std::optional<std::vector<TString>> ReadHostListItems(HWND list, int count);
