#pragma once
#include <windows.h>

#include <string>
#include <string_view>

// The platform's text as a standard string, for code that needs one (CString holds the same type).
// Its character is TCHAR: wchar_t on Windows, char16_t in the winelib build.
using TString = std::basic_string<TCHAR>;
using TStringView = std::basic_string_view<TCHAR>;
