#pragma once
#include <windows.h>

#include "framework/text/String.h"

#include <optional>

// The recipe file of a name: the recipes folder, the name, ".vrd".
CString RecipeFilePath(const CString& name);

// The file's last write time; none when there is no such file.
std::optional<FILETIME> LastWriteTime(const CString& path);
// Whether the host's write of the file came through whole: the file exists now with another write time
// than `before` (taken by LastWriteTime) and is not empty. A host whose write fails after it created the
// file (a full disk) leaves it empty and a new write time; its contents are the host's, so nothing more
// is looked at.
bool WasWrittenWholeSince(const CString& path, const std::optional<FILETIME>& before);
// A file that is there and not empty: one the host can have written whole.
bool IsWholeFile(const CString& path);
// Deletes the file when it is an empty one, as a failed write of the host leaves it, so that nothing
// lists or restores it.
void RemoveEmptyFile(const CString& path);
// Whether the volume of the folder has no room left for a recipe: the likely cause of a failed write.
bool IsVolumeFull(const CString& folder);

bool IsExistingRegularFile(const CString& path);

// Sends one existing file (not a folder) to the recycle bin. The shell's delete takes patterns, so a
// path with a wildcard is refused before it gets there. True when the file is gone afterwards.
bool RecycleExistingFile(const CString& path);
