#include "recipes/RecipeNames.h"

#include <windows.h>

#include "framework/text/TString.h"

#include <string_view>

namespace {

constexpr TStringView kForbiddenCharacters = TEXT("\\/:*?\"<>|");
constexpr LPCTSTR kDeviceNames[] = {
    TEXT("CON"),  TEXT("PRN"),  TEXT("AUX"),  TEXT("NUL"),  TEXT("COM1"), TEXT("COM2"), TEXT("COM3"), TEXT("COM4"),
    TEXT("COM5"), TEXT("COM6"), TEXT("COM7"), TEXT("COM8"), TEXT("COM9"), TEXT("LPT1"), TEXT("LPT2"), TEXT("LPT3"),
    TEXT("LPT4"), TEXT("LPT5"), TEXT("LPT6"), TEXT("LPT7"), TEXT("LPT8"), TEXT("LPT9"),
};
constexpr LPCTSTR kRecipeExtension = TEXT(".vrd");

bool IsDeviceName(const CString& name)
{
    // "nul.txt" and "NUL .vrd" open the device as well.
    const int dot = name.Find(TEXT('.'));
    CString base = dot < 0 ? name : name.Left(dot);
    base.TrimRight();
    for (LPCTSTR device : kDeviceNames)
        if (base.CompareNoCase(device) == 0)
            return true;
    return false;
}

} // namespace

CString TrimRecipeName(const CString& name)
{
    CString trimmed = name;
    return trimmed.Trim();
}

bool IsOneFileNameComponent(const CString& name)
{
    if (name.IsEmpty() || name == TEXT(".") || name == TEXT(".."))
        return false;
    for (TCHAR ch : name.Str())
        if (ch < 0x20 || ch == 0x7F || kForbiddenCharacters.find(ch) != TStringView::npos)
            return false;
    const TCHAR last = name.GetAt(name.GetLength() - 1);
    if (last == TEXT('.') || last == TEXT(' '))
        return false;
    return !IsDeviceName(name);
}

bool IsValidRecipeName(const CString& folder, const CString& name)
{
    if (!IsOneFileNameComponent(name))
        return false;
    const CString recipeFile = folder + name + kRecipeExtension;
    if (recipeFile.GetLength() >= MAX_PATH)
        return false;
    const CString probe = folder + name;
    HANDLE file = CreateFile(probe, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return true;
    }
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}
