#include "framework/NativePath.h"

#include "framework/TextConvert.h"

#include <windows.h>

#include <stdexcept>

#ifdef __WINE__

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

#else

std::string ToNativePath(TStringView windowsPath)
{
    return ToUtf8(windowsPath);
}
TString FromNativePath(std::string_view nativePath)
{
    return FromUtf8(nativePath);
}

#endif
