#pragma once
#include "framework/text/String.h"

// The name after the last backslash without its last four characters (a dot and a three-letter
// extension); empty when the path has no backslash or the name is that short.
CString GetFileTitleNoExt(const CString& path);
