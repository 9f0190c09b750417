#pragma once
#include <windows.h>

enum class HostProcessScan
{
    Found,
    NotFound,
    // The process list could not be read; nothing is known about the host.
    Failed,
};

// Looks through the running processes for the host.
HostProcessScan ScanForHostProcess();

// Starts "<InstallPath>DPPViewer.exe" from the host's install folder in the registry. False, silently,
// when the value is missing or not a string, or the start is refused.
bool StartHostFromInstallPath();

// Brings the host's crop window, else its edit window (restored when minimised), else its main window
// to the front.
void BringHostToFront();
