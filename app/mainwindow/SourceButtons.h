#pragma once
#include <windows.h>

#include <functional>

// The main window's buttons that only make the host run one of its own commands. They take the main
// window's state as arguments so that its handlers stay one-line calls.

enum class SourceButton
{
    CamTo,
    FileTo
};

// The button bitmaps loaded at start, by resource id (IDB_BADGE_1 to IDB_FLOPPY_MARKED).
using ButtonBitmapLookup = std::function<HBITMAP(int bitmapId)>;

// "CAM->" (IDC_CAM_TO) and "FILE->" (IDC_FILE_TO): have the host run its camera or its file command. Records the
// focus mode; does nothing more while the tool palette's guarded control is disabled. Otherwise sends
// the command to the edit window, or to the main window when that is in front, sets the snapshot
// value and the snapshot buttons' images on `mainWindow`, and clicks the edit palette's second tab
// and back so that the host redraws the page.
void RunSourceButton(SourceButton button, HWND mainWindow, int& focusMode, int& wheelSnapshot,
                     const ButtonBitmapLookup& bitmap);

// "->FILE" (IDC_TO_FILE): has the edit window run its save-to-file command; clears the snapshot value.
void RunToFileButton(int& focusMode, int& wheelSnapshot);

enum class RecipeButton
{
    Copy,
    Paste,
    PasteAll
};

// "CRecp", "PRecp" and "PRecp All" (IDC_COPY_RECIPE, IDC_PASTE_RECIPE, IDC_PASTE_RECIPE_ALL): posts the recipe command to the edit window,
// else to the main window, then brings `mainWindow` back to the front.
void RunRecipeButton(RecipeButton button, HWND mainWindow);
