#include "app/CorvaleApp.h"

#include "app/CorvaleDlg.h"

CCorvaleApp theApp;

BOOL CCorvaleApp::InitInstance()
{
    m_hwndKeyFilter = nullptr;
    SetupRegistryKey();
    CCorvaleDlg mainWindow(nullptr);
    m_pMainWnd = &mainWindow;
    mainWindow.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}

void CCorvaleApp::SetupRegistryKey()
{
    // The profile name is taken from the application name at the moment the key is set.
    SetAppName(TEXT("Ostrawind"));
    SetRegistryKey(TEXT("Ostrawind"));
    SetAppName(TEXT("Larkspur"));
}
