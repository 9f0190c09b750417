#pragma once
#include "hostsim/HostSimSession.h"

#include <windows.h>

// The simulated host with its batch dialog open, for as long as this lives.
class HostBatchDialog
{
public:
    HostBatchDialog();

    // The batch dialog as the program's lookup finds it; null when it did not come up.
    HWND Window() const { return m_dialog; }
    // Its top-left corner on the screen.
    POINT TopLeft() const;

private:
    hostsim::Session m_host;
    HWND m_dialog = nullptr;
};
