#pragma once
#include "framework/TString.h"

#include <string>
#include <string_view>

// The one place where a Windows path becomes the path the native image library opens (UTF-8).
// Under Wine that is the Unix path (case-insensitive lookup, drive mappings); on Windows, the same path.
// Throws std::runtime_error when the path cannot be mapped (e.g. its folder does not exist).
std::string ToNativePath(TStringView windowsPath);

// The reverse, for paths that native code hands back to Windows code.
TString FromNativePath(std::string_view nativePath);
