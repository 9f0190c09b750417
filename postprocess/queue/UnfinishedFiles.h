#pragma once
#include "framework/text/String.h"

#include <utility>
#include <vector>

// The files named by the program's last box; the others are counted.
inline constexpr int kNamedUnfinishedFiles = 10;

// The text of the program's last box, when it ends with files that were not finished: a line per
// file with its row's status (file name, status text), the first kNamedUnfinishedFiles of them, then
// the count of the rest.
CString UnfinishedFilesText(const std::vector<std::pair<CString, CString>>& rows, bool french);
