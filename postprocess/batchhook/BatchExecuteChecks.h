#pragma once
#include <windows.h>

#include "framework/text/String.h"

#include <vector>

// The longest output path a worker's item carries; a longer one would be cut and another file finished.
constexpr int kMaxWorkItemPathChars = 253;

// Index of the first name that exists as a file or folder, or -1.
int FindFirstExistingPath(const std::vector<CString>& names);

// The folder of a path: everything before its last backslash (empty when it has none).
CString FolderOfPath(const CString& path);

bool FolderExists(const CString& folder);

// Whether every name fits in a worker's item.
bool AllPathsFitWorkItem(const std::vector<CString>& names);

// The external editor is run as one program with the image as its only argument, never through a
// command interpreter, so its path must name an existing program (.exe) by itself: the system would run
// a batch file through the interpreter, which reads the image's name as commands.
enum class EditorPathProblem
{
    None,
    Empty,
    Relative,
    Quoted,
    NotAProgram,
    Missing,
};
EditorPathProblem CheckEditorPath(const CString& path);

// The message that tells the user why the editor will not be started, in the current language.
const TCHAR* EditorPathProblemMessage(EditorPathProblem problem);
