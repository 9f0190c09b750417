#pragma once
#include <windows.h>

#include "framework/text/String.h"

#include <optional>

// The recipe file of a name: the recipes folder, the name, ".vrd".
CString RecipeFilePath(const CString& name);

// The file's last write time; none when there is no such file.
std::optional<FILETIME> LastWriteTime(const CString& path);
// Whether the file exists now with another write time than `before` (taken by LastWriteTime).
bool WasWrittenSince(const CString& path, const std::optional<FILETIME>& before);

bool IsExistingRegularFile(const CString& path);

// Sends one existing file (not a folder) to the recycle bin. The shell's delete takes patterns, so a
// path with a wildcard is refused before it gets there. True when the file is gone afterwards.
bool RecycleExistingFile(const CString& path);
