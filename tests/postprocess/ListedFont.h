#pragma once
#include "framework/text/TString.h"

#include <windows.h>

// An entry of the system's font list made by a test, removed again at its end.
class ListedFont
{
public:
    ListedFont(LPCTSTR name, const TString& file) : m_name(name)
    {
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, kFontsKey, name, REG_SZ, file.c_str(),
                        static_cast<DWORD>((file.size() + 1) * sizeof(TCHAR)));
    }
    ~ListedFont() { RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kFontsKey, m_name); }
    ListedFont(const ListedFont&) = delete;
    ListedFont& operator=(const ListedFont&) = delete;

    static constexpr LPCTSTR kFontsKey = TEXT("Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts");

private:
    LPCTSTR m_name;
};
