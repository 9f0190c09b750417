#include "postprocess/finishing/FontFile.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace {

class RegistryKey
{
public:
    RegistryKey(HKEY root, LPCTSTR path)
    {
        if (RegOpenKeyEx(root, path, 0, KEY_READ, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~RegistryKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

bool StartsWithIgnoringCase(TStringView text, TStringView prefix)
{
    if (text.size() < prefix.size())
        return false;
    return CompareString(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, text.data(), static_cast<int>(prefix.size()),
                         prefix.data(), static_cast<int>(prefix.size())) == CSTR_EQUAL;
}

bool IsFullPath(TStringView path)
{
    const bool drive = path.size() >= 3 && path[1] == TEXT(':') && (path[2] == TEXT('\\') || path[2] == TEXT('/'));
    const bool network = path.size() >= 2 && path[0] == TEXT('\\') && path[1] == TEXT('\\');
    return drive || network;
}

} // namespace

int GetPlatformId()
{
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (!GetVersionExW(&version))
        return 0;
    switch (version.dwPlatformId) {
    case VER_PLATFORM_WIN32_WINDOWS: return 1;
    case VER_PLATFORM_WIN32_NT: return 2;
    case 3: return 3; // VER_PLATFORM_WIN32_CE
    default: return 0;
    }
}

bool FindFontFile(TStringView face, TString& name, TString& file)
{
    name.clear();
    file.clear();
    if (face.empty())
        return false;
    LPCTSTR keyPath = nullptr;
    switch (GetPlatformId()) {
    case 2: keyPath = TEXT("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts"); break;
    case 1: keyPath = TEXT("Software\\Microsoft\\Windows\\CurrentVersion\\Fonts"); break;
    default: return false;
    }
    const RegistryKey key(HKEY_LOCAL_MACHINE, keyPath);
    if (!key.Get())
        return false;
    DWORD longestName = 0, longestData = 0;
    if (RegQueryInfoKey(key.Get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longestName,
                        &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return false;
    std::vector<TCHAR> valueName(longestName + 1);
    std::vector<BYTE> valueData(longestData + sizeof(TCHAR));
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = static_cast<DWORD>(valueName.size());
        DWORD dataLength = longestData;
        DWORD type = 0;
        if (RegEnumValue(key.Get(), index, valueName.data(), &nameLength, nullptr, &type, valueData.data(),
                         &dataLength) != ERROR_SUCCESS)
            return false;
        const TStringView candidate(valueName.data(), nameLength);
        if ((type != REG_SZ && type != REG_EXPAND_SZ) || !StartsWithIgnoringCase(candidate, face))
            continue;
        TString data(reinterpret_cast<const TCHAR*>(valueData.data()), dataLength / sizeof(TCHAR));
        while (!data.empty() && data.back() == TEXT('\0'))
            data.pop_back();
        name = candidate;
        file = data;
        return true;
    }
}

TString FontsFolder()
{
    TCHAR folder[MAX_PATH];
    if (SUCCEEDED(SHGetFolderPath(nullptr, CSIDL_FONTS, nullptr, SHGFP_TYPE_CURRENT, folder)))
        return folder;
    const UINT length = GetWindowsDirectory(folder, MAX_PATH);
    return TString(folder, length) + TEXT("\\Fonts");
}

TString FontFilePath(TStringView file)
{
    if (IsFullPath(file))
        return TString(file);
    return FontsFolder() + TEXT("\\") + TString(file);
}

TString FallbackFontPath()
{
    return FontsFolder() + TEXT("\\ARIAL.TTF");
}
