#pragma once
#include <windows.h>

// Whether another process holds the file open for writing, or keeps others from reading it: an open for
// reading that denies writers then fails with a sharing violation. A writer that pauses in the middle of
// a file (a slow or network disk) keeps its handle, so the size alone cannot tell that the file is whole.
// Any other failure to open is not a hold: the worker reports it with its reason.
bool IsFileHeldOpen(LPCTSTR path);
