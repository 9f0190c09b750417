#include "framework/native/NativePath.h"

#include "framework/text/TextConvert.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

#ifdef __WINE__
#include <climits>
#include <cstdlib>

std::string ToNativePath(TStringView windowsPath)
{
    const TString terminated(windowsPath);
    char* unixPath = wine_get_unix_file_name(terminated.c_str());
    if (!unixPath)
        throw std::runtime_error("cannot map Windows path to a native path: " + ToUtf8(windowsPath));
    std::string result(unixPath);
    HeapFree(GetProcessHeap(), 0, unixPath);
    return result;
}

TString FromNativePath(std::string_view nativePath)
{
    const std::string terminated(nativePath);
    WCHAR* dosPath = wine_get_dos_file_name(terminated.c_str());
    if (!dosPath)
        throw std::runtime_error("cannot map native path to a Windows path: " + terminated);
    TString result(dosPath);
    HeapFree(GetProcessHeap(), 0, dosPath);
    return result;
}

std::string ToNativeFontPath(TStringView windowsPath)
{
    return ToNativePath(windowsPath);
}

std::string ResolvedNativeFolder(TStringView windowsFolder)
{
    std::string native;
    try {
        native = ToNativePath(windowsFolder);
    } catch (const std::runtime_error&) {
        return {};
    }
    char resolved[PATH_MAX];
    return realpath(native.c_str(), resolved) ? std::string(resolved) : std::string();
}

char NativeFolderListSeparator()
{
    return ':';
}

#else

std::string ToNativePath(TStringView windowsPath)
{
    return ToUtf8(windowsPath);
}
TString FromNativePath(std::string_view nativePath)
{
    return FromUtf8(nativePath);
}

std::string ToNativeFontPath(TStringView windowsPath)
{
    const TString path(windowsPath);
    if (std::all_of(path.begin(), path.end(), [](TCHAR c) { return c < 0x80; }))
        return ToUtf8(path);
    TCHAR shortPath[MAX_PATH];
    const DWORD length = GetShortPathName(path.c_str(), shortPath, MAX_PATH);
    return ToUtf8(length > 0 && length < MAX_PATH ? TStringView(shortPath, length) : TStringView(path));
}

std::string ResolvedNativeFolder(TStringView windowsFolder)
{
    const TString terminated(windowsFolder);
    TCHAR full[MAX_PATH];
    const DWORD length = GetFullPathName(terminated.c_str(), MAX_PATH, full, nullptr);
    if (length == 0 || length >= MAX_PATH)
        return {};
    const DWORD attributes = GetFileAttributes(full);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return {};
    return ToUtf8(TStringView(full, length));
}

char NativeFolderListSeparator()
{
    return ';';
}

#endif
