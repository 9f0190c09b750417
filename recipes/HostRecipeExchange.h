#pragma once
#include <windows.h>

#include "framework/text/String.h"

// The exchange with the host's own save-recipe and load-recipe dialogs: the program never reads or
// writes a recipe file itself. It asks the host to open its dialog, types the file's path into the
// dialog's file-name box and presses OK, then waits for the dialog to close. Everything runs on the
// user-interface thread and blocks it for the bounded waits, answering meanwhile what other threads
// and processes send. A host window that does not answer at the start is sent nothing at all.
enum class RecipeExchangeVariant
{
    SaveRecipe, // a named recipe: no message when the dialog does not come
    ApplyRecipe, // the chosen recipe onto the image in the edit window
    SaveSnapshot,
    RestoreSnapshot,
};

struct RecipeExchangeOutcome
{
    bool dialogAppeared = false;
    // False when the dialog stopped answering while its file name was being typed: the exchange gave
    // up there, with its message, and sent the dialog nothing more.
    bool dialogAnswered = true;
    // The edit window's palette as it was when the exchange began (restoring a snapshot reads the
    // host's levels from it afterwards); nullptr without an edit window.
    HWND editPalette = nullptr;
};

inline constexpr DWORD kHostDialogAppearMs = 5000;
inline constexpr DWORD kHostDialogCloseMs = 5000;
inline constexpr DWORD kPrefilledNameMs = 1000;

// Runs the exchange for the file at `path` up to and including the wait for the dialog to close. The
// messages of a dialog that never came or stopped answering (apply, snapshots) and of a dialog without
// file-name box (the saves) are shown here; what follows the exchange is the caller's.
RecipeExchangeOutcome RunHostRecipeExchange(RecipeExchangeVariant variant, const CString& path);

// The variant's message of an exchange that failed (nothing for a named recipe, whose callers say it).
void ShowRecipeExchangeFailure(RecipeExchangeVariant variant);
// The same for a file the host did not write into `folder`, with the cause when it is known.
void ShowRecipeWriteFailure(RecipeExchangeVariant variant, const CString& folder);
