#pragma once
#include <windows.h>

#include <functional>

// The main window's buttons that only make the host run one of its own commands. They take the main
// window's state as arguments so that its handlers stay one-line calls.

enum class SourceButton { CamTo, FileTo };

// The button bitmaps loaded at start, by resource id (141, 142, 144 to 148, 167, 168).
using ButtonBitmapLookup = std::function<HBITMAP(int bitmapId)>;

// "CAM->" (1020) and "FILE->" (1021): have the host run its camera or its file command. Records the
// focus mode; does nothing more while the tool palette's guarded control is disabled. Otherwise sends
// the command to the edit window, or to the main window when that is in front, sets the snapshot
// value and the snapshot buttons' images on `mainWindow`, and clicks the edit palette's second tab
// and back so that the host redraws the page.
void RunSourceButton(SourceButton button, HWND mainWindow, int& focusMode, int& wheelSnapshot,
                     const ButtonBitmapLookup& bitmap);

// "->FILE" (1022): has the edit window run its save-to-file command; clears the snapshot value.
void RunToFileButton(int& focusMode, int& wheelSnapshot);

enum class RecipeButton { Copy, Paste, PasteAll };

// "CRecp" (1062), "PRecp" (1063), "PRecp All" (1064): posts the recipe command to the edit window,
// else to the main window, then brings `mainWindow` back to the front.
void RunRecipeButton(RecipeButton button, HWND mainWindow);
