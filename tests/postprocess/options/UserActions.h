#pragma once
#include <string>
#include <string_view>

#include <windows.h>

// What a user does with the windows of this process, done from a thread of its own while the
// program's modal loop runs. The waits are guards against a window that never comes, not measures.

// The first visible top-level dialog of this process that holds the control, of the window class
// given (any when empty); null after 10 s.
HWND WaitForDialogWithControl(int controlId, std::u16string_view controlClass = {});
// The first visible top-level window of this process with this title; null after 10 s.
HWND WaitForWindowTitled(std::u16string_view title);
// True once the window is gone (after at most 10 s).
bool WaitUntilClosed(HWND window);

std::u16string TextOf(HWND window);
std::u16string ItemText(HWND dialog, int controlId);
bool IsItemEnabled(HWND dialog, int controlId);
bool IsItemChecked(HWND dialog, int controlId);

// Replaces an edit's text keystroke by keystroke, as typing over a selection does.
void TypeInto(HWND dialog, int editId, std::u16string_view text);
// Presses a button and returns once its handler has run.
void Click(HWND dialog, int buttonId);
// Presses a button whose handler opens a modal window, without waiting for it.
void ClickLater(HWND dialog, int buttonId);
// Drags a trackbar to a position, notifying its parent as a drag does.
void SlideTo(HWND dialog, int trackbarId, int position);
// Chooses an item of a drop-down list, notifying its parent.
void ChooseListItem(HWND dialog, int comboId, int index);

// Drags a window by its caption with the mouse, by (dx, dy) pixels; true once it got there.
bool DragByCaption(HWND window, int dx, int dy);
// A window's top-left corner on the screen.
POINT TopLeft(HWND window);
// The colour the screen shows at the centre of a control, once it shows this colour (or after 10 s).
COLORREF ScreenColorOf(HWND control, COLORREF awaited);

// The text of the message box of this process that comes up next, which is then closed with OK.
std::u16string AnswerMessageBox();

// The system's common dialogs, answered as a user would.
void AnswerColorDialog(COLORREF color);
// Mixes the colour, adds it to the custom colours and closes the dialog with OK.
void AnswerColorDialogAddingCustom(COLORREF color);
// Takes the first custom colour the dialog offers and closes it with OK.
void AnswerColorDialogWithFirstCustom();
void AnswerFontDialog(std::u16string_view face, int points);
void AnswerOpenFileDialog(std::u16string_view path);
// Cancels every dialog this process still shows, the nested ones first, until the window is gone.
void CancelAllUntilClosed(HWND window);
// Closes the next dialog that holds the control with Cancel.
void CancelDialogWithControl(int controlId, std::u16string_view controlClass);
