#include "recipes/RecipeCommands.h"

#include "recipes/FileTitle.h"
#include "recipes/LastErrorBox.h"
#include "framework/dialogs/CommonDialogs.h"
#include "recipes/HostRecipeExchange.h"
#include "recipes/KeptAsideFile.h"
#include "recipes/ProgressDialog.h"
#include "recipes/RecipeFiles.h"
#include "recipes/RecipeFolder.h"
#include "recipes/RecipeMessages.h"
#include "recipes/RecipeNameDialog.h"
#include "recipes/RecipeNames.h"

#include <array>

namespace {

constexpr LPCTSTR kRecipeFilter = TEXT("Recipe Files (*.vrd)|*.vrd||");
constexpr int kImportBufferChars = 2048;

void SayNameEmpty()
{
    ShowRecipeMessage(TEXT("Sorry, a recipe name can not be empty !"),
                      TEXT("Désolé, un nom de recette ne peut pas être vide !"));
}

void SayNameListed()
{
    ShowRecipeMessage(TEXT("Sorry, this name already exists !"), TEXT("Désolé, ce nom existe déjà !"));
}

void SayNameInvalid()
{
    ShowRecipeMessage(TEXT("Sorry this name is not valid !"));
}

void SayFolderNotWritable(const CString& folder)
{
    ShowRecipeMessage(CString(TEXT("Sorry, the recipes folder can not be written:\n")) + folder,
                      CString(TEXT("Désolé, impossible d'écrire dans le dossier des recettes :\n")) + folder);
}

void SayNotImported(const CString& name)
{
    ShowRecipeMessage(
        CString(TEXT("Sorry, the following recipe has not been imported because it already exists : ")) + name,
        CString(TEXT("Désolé, la recette suivante n'a pas pu être importée car elle existe déjà : ")) + name);
}

void SayNotRecycled(const CString& path)
{
    ShowRecipeMessage(CString(TEXT("The recipe file could not be sent to the recycle bin:\n")) + path,
                      CString(TEXT("Le fichier de recette n'a pas pu être mis à la corbeille :\n")) + path);
}

// A save that failed: a host that could not write the file may have met a full volume.
void ShowRecipeFailure(LPCTSTR english, LPCTSTR french, RecipeSave result)
{
    if (result == RecipeSave::NotWritten)
        ShowWriteFailureMessage(english, french, GetRecipesFolder());
    else
        ShowRecipeMessage(english, french);
}

bool IsListed(const CComboBox& list, const CString& name)
{
    return list.FindStringExact(-1, name) != CB_ERR;
}

bool SelectedName(const CComboBox& list, CString& name)
{
    const int selection = list.GetCurSel();
    if (selection == CB_ERR)
        return false;
    list.GetLBText(selection, name);
    return true;
}

void ListAndSelect(CComboBox& list, const CString& name)
{
    list.AddString(name);
    list.SelectString(-1, name);
}

void Unlist(CComboBox& list, const CString& name)
{
    const int item = list.FindStringExact(-1, name);
    if (item != CB_ERR)
        list.DeleteString(item);
    list.SetCurSel(-1);
}

enum class NameTest
{
    Accepted,
    NameRefused,
    FolderRefused,
};

// A new recipe name of `folder`, each refusal reported. No file at all can be made in a read-only
// folder, or where a file stands in its place: that is said, and not blamed on the name.
NameTest TestNewName(const CString& folder, const CString& name)
{
    if (IsValidRecipeName(folder, name))
        return NameTest::Accepted;
    if (IsOneFileNameComponent(name) && !CanWriteInFolder(folder)) {
        SayFolderNotWritable(folder);
        return NameTest::FolderRefused;
    }
    SayNameInvalid();
    return NameTest::NameRefused;
}

// The recipe-name dialog on `initialName`; the trimmed name when it is neither empty nor listed
// already (each refusal is reported).
bool AskForNewName(const CComboBox& list, const CString& initialName, CString& name)
{
    CCreateRecipeDialog dialog(initialName);
    if (dialog.DoModal() != IDOK)
        return false;
    name = TrimRecipeName(dialog.m_strName);
    if (name.IsEmpty()) {
        SayNameEmpty();
        return false;
    }
    if (IsListed(list, name)) {
        SayNameListed();
        return false;
    }
    return true;
}

} // namespace

RecipeSave SaveRecipeThroughHost(CComboBox& list, const CString& name)
{
    const CString folder = GetRecipesFolder();
    if (TestNewName(folder, name) != NameTest::Accepted)
        return RecipeSave::NameRefused;
    const CString path = folder + name + TEXT(".vrd");
    const std::optional<FILETIME> before = LastWriteTime(path);
    if (!RunHostRecipeExchange(RecipeExchangeVariant::SaveRecipe, path).dialogAppeared)
        return RecipeSave::DialogMissing;
    if (!WasWrittenWholeSince(path, before)) {
        RemoveEmptyFile(path);
        return RecipeSave::NotWritten;
    }
    ListAndSelect(list, name);
    return RecipeSave::Saved;
}

void CreateRecipe(CComboBox& list)
{
    CString name;
    if (!AskForNewName(list, CString(), name))
        return;
    const RecipeSave result = SaveRecipeThroughHost(list, name);
    if (result == RecipeSave::DialogMissing || result == RecipeSave::NotWritten)
        ShowRecipeFailure(TEXT("Recipe could not be created...\n Please try again."),
                          TEXT("La recette n'a pas pu être créée...\n Merci de réessayer."), result);
}

void DeleteRecipe(CComboBox& list)
{
    CString name;
    if (!SelectedName(list, name))
        return;
    const CString path = RecipeFilePath(name);
    // A file gone by other means leaves nothing to keep the item for.
    if (IsExistingRegularFile(path) && !RecycleExistingFile(path))
        return SayNotRecycled(path);
    Unlist(list, name);
}

void UpdateRecipe(CComboBox& list)
{
    CString name;
    if (!SelectedName(list, name))
        return;
    KeptAsideFile old(RecipeFilePath(name));
    if (old.Failed())
        return ShowLastErrorBox(TEXT("MoveFile : Could not keep the recipe aside for its update"));
    Unlist(list, name);
    const RecipeSave result = SaveRecipeThroughHost(list, name);
    if (result == RecipeSave::Saved) {
        if (!old.Backup().IsEmpty() && !RecycleExistingFile(old.Backup()))
            SayNotRecycled(old.Backup());
        return;
    }
    if (!old.PutBack())
        ShowLastErrorBox(CString(TEXT("MoveFile : Could not put the recipe back; it is kept as ")) + old.Backup());
    ListAndSelect(list, name);
    if (result != RecipeSave::NameRefused)
        ShowRecipeFailure(TEXT("Recipe could not be updated...\n Please try again."),
                          TEXT("La recette n'a pas pu être mise àjour...\n Merci de réessayer."), result);
}

void RenameRecipe(CComboBox& list)
{
    CString oldName;
    if (!SelectedName(list, oldName))
        return;
    CString newName;
    if (!AskForNewName(list, oldName, newName))
        return;
    if (TestNewName(GetRecipesFolder(), newName) != NameTest::Accepted)
        return;
    if (!MoveFile(RecipeFilePath(oldName), RecipeFilePath(newName)))
        return ShowLastErrorBox(TEXT("MoveFile : Could not rename the recipe file"));
    Unlist(list, oldName);
    ListAndSelect(list, newName);
}

void ImportRecipes(CComboBox& list, CWnd* owner)
{
    std::array<TCHAR, kImportBufferChars> files{};
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, kRecipeFilter,
                       owner);
    dialog.m_ofn.lpstrFile = files.data();
    dialog.m_ofn.nMaxFile = static_cast<DWORD>(files.size());
    if (dialog.DoModal() != IDOK)
        return;
    ProgressBoxScope progress;
    const CString folder = GetRecipesFolder();
    for (POSITION at = dialog.GetStartPosition(); at;) {
        const CString source = dialog.GetNextPathName(at);
        const CString name = TrimRecipeName(GetFileTitleNoExt(source));
        if (name.IsEmpty()) {
            SayNameEmpty();
            continue;
        }
        if (IsListed(list, name)) {
            SayNotImported(name);
            continue;
        }
        const NameTest test = TestNewName(folder, name);
        if (test == NameTest::FolderRefused)
            break;
        if (test == NameTest::NameRefused)
            continue;
        // Never over a file of the folder: one that differs only in case is the same file here.
        const CString copy = folder + name + TEXT(".vrd");
        if (GetFileAttributes(copy) != INVALID_FILE_ATTRIBUTES) {
            SayNotImported(name);
            continue;
        }
        if (!CopyFile(source, copy, TRUE)) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
                SayNotImported(name);
                continue;
            }
            // No file stood there before: what the copy left (a full disk leaves an empty file) goes, so
            // that the next start lists no broken recipe.
            DeleteFile(copy);
            SetLastError(error);
            ShowLastErrorBox(CString(TEXT("CopyFile : Could not import ")) + source);
            continue;
        }
        list.AddString(name);
    }
}

void ExportRecipe(CComboBox& list, CWnd* owner)
{
    CString name;
    if (!SelectedName(list, name))
        return;
    CFileDialog dialog(FALSE, TEXT("vrd"), name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kRecipeFilter, owner);
    if (dialog.DoModal() != IDOK)
        return;
    ProgressBoxScope progress;
    // The user has confirmed any overwrite in the dialog.
    if (!CopyFile(RecipeFilePath(name), dialog.GetPathName(), FALSE))
        ShowLastErrorBox(CString(TEXT("CopyFile : Could not export to ")) + dialog.GetPathName());
}

void ApplySelectedRecipe(CComboBox& list, HWND mainWindow)
{
    CString name;
    if (!SelectedName(list, name))
        return;
    RunHostRecipeExchange(RecipeExchangeVariant::ApplyRecipe, RecipeFilePath(name));
    SetForegroundWindow(mainWindow);
}
