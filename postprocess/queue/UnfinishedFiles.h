#pragma once
#include "framework/text/String.h"
#include "postprocess/tasklist/BatchDialog.h"

#include <optional>
#include <vector>

// The files named by the program's last box; the others are counted, and listed in a file.
inline constexpr int kNamedUnfinishedFiles = 10;

// The text of the program's last box, when it ends with files that were not finished: a line per file
// with its row's status and why, the first kNamedUnfinishedFiles of them, then the count of the rest
// and the list file that names them all (listFile; none when it could not be written). A file is
// named with its folder when the files are not all of one folder.
CString UnfinishedFilesText(const std::vector<UnfinishedRow>& rows, bool french, const CString& listFile = {});

// Writes every unfinished file, with its folder, its status and why, into a new text file of the
// user's application data ("Larkspur" folder), which outlives the program and can be opened, searched
// and kept; its path, or nothing when it could not be written.
std::optional<CString> WriteUnfinishedFilesList(const std::vector<UnfinishedRow>& rows, bool french);
