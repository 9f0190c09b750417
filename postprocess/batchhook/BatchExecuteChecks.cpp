#include "postprocess/batchhook/BatchExecuteChecks.h"

#include "postprocess/options/FileSize.h"
#include "settings/Language.h"

namespace {

bool IsAbsolute(const CString& path)
{
    const bool drive = path.GetLength() >= 3 && path.GetAt(1) == TEXT(':') &&
                       (path.GetAt(2) == TEXT('\\') || path.GetAt(2) == TEXT('/'));
    const bool network = path.GetLength() >= 3 && path.GetAt(0) == TEXT('\\') && path.GetAt(1) == TEXT('\\');
    return drive || network;
}

bool NamesAProgram(const CString& path)
{
    constexpr int kExtensionChars = 4;
    return path.GetLength() > kExtensionChars &&
           CompareStringOrdinal(path.Right(kExtensionChars), -1, TEXT(".exe"), -1, TRUE) == CSTR_EQUAL;
}

} // namespace

int FindFirstExistingPath(const std::vector<CString>& names)
{
    FolderListings files;
    for (size_t i = 0; i < names.size(); ++i) {
        if (files.Exists(names[i]))
            return static_cast<int>(i);
    }
    return -1;
}

CString FolderOfPath(const CString& path)
{
    const int lastBackslash = path.ReverseFind(TEXT('\\'));
    return lastBackslash < 0 ? CString() : path.Left(lastBackslash);
}

bool FolderExists(const CString& folder)
{
    const DWORD attributes = GetFileAttributesW(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool AllPathsFitWorkItem(const std::vector<CString>& names)
{
    for (const CString& name : names) {
        if (name.GetLength() > kMaxWorkItemPathChars)
            return false;
    }
    return true;
}

EditorPathProblem CheckEditorPath(const CString& path)
{
    if (path.IsEmpty())
        return EditorPathProblem::Empty;
    if (path.Find(TEXT('"')) >= 0)
        return EditorPathProblem::Quoted;
    if (!IsAbsolute(path))
        return EditorPathProblem::Relative;
    if (!NamesAProgram(path))
        return EditorPathProblem::NotAProgram;
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return EditorPathProblem::Missing;
    return EditorPathProblem::None;
}

const TCHAR* EditorPathProblemMessage(EditorPathProblem problem)
{
    switch (problem) {
    case EditorPathProblem::Empty:
        return Localized(
            TEXT("No external editor is set in the batch window: the images will not be opened in an editor."),
            TEXT("Aucun éditeur externe n'est indiqué dans la fenêtre de traitement par lot : les images ne seront pas "
                 "ouvertes dans un éditeur."));
    case EditorPathProblem::Quoted:
        return Localized(
            TEXT("The external editor path must not contain quotes: the images will not be opened in an editor."),
            TEXT("Le chemin de l'éditeur externe ne doit pas contenir de guillemets : les images ne seront pas "
                 "ouvertes dans un éditeur."));
    case EditorPathProblem::Relative:
        return Localized(
            TEXT("The external editor path must be a full path: the images will not be opened in an editor."),
            TEXT("Le chemin de l'éditeur externe doit être complet : les images ne seront pas ouvertes dans un "
                 "éditeur."));
    case EditorPathProblem::NotAProgram:
        return Localized(
            TEXT("The external editor must be a program (.exe): the images will not be opened in an editor."),
            TEXT("L'éditeur externe doit être un programme (.exe) : les images ne seront pas ouvertes dans un "
                 "éditeur."));
    case EditorPathProblem::Missing:
        return Localized(
            TEXT("The external editor was not found: the images will not be opened in an editor."),
            TEXT("L'éditeur externe est introuvable : les images ne seront pas ouvertes dans un éditeur."));
    case EditorPathProblem::None: break;
    }
    return TEXT("");
}
