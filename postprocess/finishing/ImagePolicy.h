#pragma once
#include "framework/text/TString.h"

#include <string>

// Puts the program's own image-library policy in force: the folder "magick" beside the executable
// holds it. The library's temporary files (pixels of images too large for memory) go to the program's
// own folder, ImageTemporaryFolder(), emptied here of what an earlier run left when it was ended
// meanwhile. Call it before other threads use the library; later calls do nothing. False when the
// policy file is missing (the library then keeps the system's policy). The program calls it at start,
// before any other use of the library.
bool LoadImagePolicy();

// The folder "Larkspur" in the user's temporary folder.
TString ImageTemporaryFolder();

// A Windows folder in the form the library accepts in its list of configuration folders: the
// native path with every link resolved and without the list's separator (a colon under Wine, where
// the drive links carry one; a semicolon on Windows). Empty when the folder does not exist or has no
// such form.
std::string ConfigurationFolderPath(const TString& windowsFolder);
