#pragma once
#include "framework/app/WinApp.h"

// The application object: fixes where the settings live, runs the main window modally and ends the
// process when it closes. It carries the main window's keyboard shortcuts.
class CCorvaleApp : public CWinApp
{
public:
    CCorvaleApp() = default;
    ~CCorvaleApp() override = default;

    BOOL InitInstance() override;
    // The keyboard shortcuts of the main window and its controls; every other message goes on as usual.
    BOOL ProcessMessageFilter(int code, LPMSG msg) override;
    // The settings under HKCU\Software\Ostrawind\Ostrawind, every message box titled "Larkspur".
    void SetupRegistryKey();

    // The main window once it is initialised, for the keyboard filter; null before and after.
    HWND m_hwndKeyFilter = nullptr;
};

extern CCorvaleApp theApp;
