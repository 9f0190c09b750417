#pragma once
#include "framework/controls/ComboBox.h"
#include "framework/text/String.h"

// The recipe list's commands. The list (sorted, names without folder and extension) is the index of
// the recipes during a run; the files of the recipes folder are what persists. A command whose file
// operation fails says so and leaves the list as it was.

enum class RecipeSave
{
    Saved, // the host wrote the file; the name is listed and selected
    NameRefused, // reported here
    DialogMissing, // the host's dialog did not come
    NotWritten, // the dialog came but the file was not written
};

// Saves the host's current recipe under the (trimmed) name through the host's own dialog. The name is
// listed only once the host has actually written its file.
RecipeSave SaveRecipeThroughHost(CComboBox& list, const CString& name);

void CreateRecipe(CComboBox& list);
void DeleteRecipe(CComboBox& list);
// The old file is kept aside until the host has saved the new one, and put back when it did not.
void UpdateRecipe(CComboBox& list);
void RenameRecipe(CComboBox& list);
void ImportRecipes(CComboBox& list, CWnd* owner);
void ExportRecipe(CComboBox& list, CWnd* owner);
// Applies the selected recipe to the image of the host's edit window; then `mainWindow` comes to the
// front.
void ApplySelectedRecipe(CComboBox& list, HWND mainWindow);
