#pragma once
#include <windows.h>

#include <vector>

// The host is recognised by the base name of its process's first module.
inline constexpr const TCHAR* kHostModuleName = TEXT("DPPViewer.exe");

// True when the first module's base name is kHostModuleName, in any case. A process that cannot be
// opened or listed is not the host.
bool IsHostProcess(DWORD processId);

// Every process identifier the system lists; the buffer grows until the whole list fits.
std::vector<DWORD> ListProcessIds();
