#pragma once
#include "framework/text/String.h"

// Moves the file to the recycle bin without any question, progress or error window.
void DeleteToRecycleBin(const CString& path);
