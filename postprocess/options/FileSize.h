#pragma once
#include <windows.h>

// The size of a file in bytes; 0 when it is missing or cannot be examined.
LONGLONG GetFileSize64(LPCTSTR path);
