#pragma once
#include "framework/text/TString.h"

#include <string>
#include <string_view>

// 1 on the Windows 9x platform, 2 on NT, 3 on CE, 0 otherwise.
int GetPlatformId();

// Finds the first font of the system's font list whose display name begins with face, ignoring case
// ("Tahoma Bold" finds "Tahoma Bold (TrueType)"). On success name is that display name and file
// the value listed for it: a file name in the fonts folder or, as Wine lists its fonts, a full path.
bool FindFontFile(TStringView face, TString& name, TString& file);

// The system's fonts folder, without a trailing backslash.
TString FontsFolder();

// The full Windows path of a font listed as file: a full path stays as it is, a bare name lies in the
// fonts folder.
TString FontFilePath(TStringView file);

// The font used when a face is not found.
TString FallbackFontPath();
