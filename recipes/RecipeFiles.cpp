#include "recipes/RecipeFiles.h"

#include "recipes/RecycleBin.h"
#include "recipes/RecipeFolder.h"

CString RecipeFilePath(const CString& name)
{
    return GetRecipesFolder() + name + TEXT(".vrd");
}

namespace {

// Far less than any volume keeps free, far more than a recipe takes.
constexpr ULONGLONG kFullVolumeBytes = 64 * 1024;

std::optional<WIN32_FILE_ATTRIBUTE_DATA> FileData(const CString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesEx(path, GetFileExInfoStandard, &data) || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    return data;
}

bool IsEmpty(const WIN32_FILE_ATTRIBUTE_DATA& data)
{
    return data.nFileSizeHigh == 0 && data.nFileSizeLow == 0;
}

} // namespace

std::optional<FILETIME> LastWriteTime(const CString& path)
{
    const std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = FileData(path);
    return data ? std::optional(data->ftLastWriteTime) : std::nullopt;
}

bool WasWrittenWholeSince(const CString& path, const std::optional<FILETIME>& before)
{
    const std::optional<WIN32_FILE_ATTRIBUTE_DATA> after = FileData(path);
    return after && !IsEmpty(*after) && (!before || CompareFileTime(&*before, &after->ftLastWriteTime) != 0);
}

bool IsWholeFile(const CString& path)
{
    const std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = FileData(path);
    return data && !IsEmpty(*data);
}

void RemoveEmptyFile(const CString& path)
{
    const std::optional<WIN32_FILE_ATTRIBUTE_DATA> data = FileData(path);
    if (data && IsEmpty(*data))
        DeleteFile(path);
}

bool IsVolumeFull(const CString& folder)
{
    ULARGE_INTEGER available{};
    return GetDiskFreeSpaceEx(folder, &available, nullptr, nullptr) && available.QuadPart < kFullVolumeBytes;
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
