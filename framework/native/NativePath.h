#pragma once
#include "framework/text/TString.h"

#include <string>
#include <string_view>

// The one place where a Windows path becomes the path the native image library opens (UTF-8).
// Under Wine that is the Unix path (case-insensitive lookup, drive mappings); on Windows, the same path.
// Throws std::runtime_error when the path cannot be mapped (e.g. its folder does not exist).
std::string ToNativePath(TStringView windowsPath);

// The path of a font file for the image library's font library. On Windows that library opens the
// UTF-8 name it is given as a name in the ANSI code page, the same only in ASCII: a path with any other
// letter goes by its short form (8.3).
std::string ToNativeFontPath(TStringView windowsPath);

// The reverse, for paths that native code hands back to Windows code.
TString FromNativePath(std::string_view nativePath);

// An existing folder's native path with every link resolved (under Wine the prefix's drive links lead
// to folders whose names carry a colon); empty when the folder does not exist.
std::string ResolvedNativeFolder(TStringView windowsFolder);

// The separator of the native side's lists of folders (the image library's configuration path).
char NativeFolderListSeparator();
