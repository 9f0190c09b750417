#pragma once
#include "framework/text/TString.h"

#include <string>

// Puts the program's own image-library configuration in force: its policy (the formats the library may
// read and write, its limits) and the library's colour names and messages, all carried in the
// program's resources and written to ImageConfigurationFolder(), which the library then reads first,
// whatever lies beside the executable. The library's temporary files (pixels of images too large for
// memory) go to the program's own folder, ImageTemporaryFolder(), emptied here of what an earlier run
// left when it was ended meanwhile. Call it before other threads use the library; later calls do
// nothing. False when the policy is not in force: ImagePolicyFailure() then says why, and no image may
// be finished. The program calls it at start, before any other use of the library.
bool LoadImagePolicy();

// Why the policy is not in force; empty while it is.
TString ImagePolicyFailure();

// The folder "Larkspur" in the user's temporary folder.
TString ImageTemporaryFolder();

// The folder "configuration" in it.
TString ImageConfigurationFolder();

// A Windows folder in the form the library accepts in its list of configuration folders: the
// native path with every link resolved and without the list's separator (a colon under Wine, where
// the drive links carry one; a semicolon on Windows). Empty when the folder does not exist or has no
// such form.
std::string ConfigurationFolderPath(const TString& windowsFolder);
