#include "recipes/RecipeFiles.h"

#include "recipes/RecycleBin.h"
#include "recipes/RecipeFolder.h"

CString RecipeFilePath(const CString& name)
{
    return GetRecipesFolder() + name + TEXT(".vrd");
}

std::optional<FILETIME> LastWriteTime(const CString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesEx(path, GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return data.ftLastWriteTime;
}

bool WasWrittenSince(const CString& path, const std::optional<FILETIME>& before)
{
    const std::optional<FILETIME> after = LastWriteTime(path);
    return after && (!before || CompareFileTime(&*before, &*after) != 0);
}

bool IsExistingRegularFile(const CString& path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RecycleExistingFile(const CString& path)
{
    if (path.Find(TEXT('*')) >= 0 || path.Find(TEXT('?')) >= 0 || !IsExistingRegularFile(path))
        return false;
    DeleteToRecycleBin(path);
    return GetFileAttributes(path) == INVALID_FILE_ATTRIBUTES;
}
