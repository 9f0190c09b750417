#pragma once
#include "framework/text/TString.h"

#include <string>
#include <string_view>

// One command-line argument quoted so that the started program reads it back unchanged.
TString QuoteCommandLineArgument(TStringView argument);

// Opens a finished image in the external editor: the editor program is named as the application (no
// shell, no search), the image is its only argument, and it inherits no handle. The editor is not
// waited for. False when it could not be started.
bool StartExternalEditor(const TString& editorPath, const TString& imagePath);
