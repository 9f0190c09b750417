#pragma once
#include <windows.h>

#include "framework/text/String.h"

#include <mutex>
#include <vector>

class CWnd;

// The application object: one per process, reached through AfxGetApp(). It owns the application name
// (the title of every AfxMessageBox), the registry location of the profile functions and the message
// filter of the modal loops.
class CWinApp
{
public:
    // With no name the application is named after its executable, without the extension.
    explicit CWinApp(LPCTSTR appName = nullptr);
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;
    virtual ~CWinApp();

    // Called once by the entry point; returning FALSE ends the process without entering Run.
    virtual BOOL InitInstance();
    // The message loop after a successful InitInstance; returns the WM_QUIT exit code.
    virtual int Run();
    // Sees every message of the framework's message loops before it is dispatched; TRUE consumes it.
    virtual BOOL ProcessMessageFilter(int code, LPMSG msg);

    // The name may change at any time on any thread; readers always get a copy of a whole name.
    CString GetAppName() const;
    void SetAppName(LPCTSTR name);

    // Profile functions live under HKCU\Software\<registryKey>\<profile name>\<section>. The profile name
    // is the application name at the time of this call and does not follow later renames.
    void SetRegistryKey(LPCTSTR registryKey);
    CString GetRegistryKey() const;
    CString GetProfileName() const;

    // A missing value, a value of another type or no registry key set gives the default.
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    // Writes create the keys they need; a null entry or value writes nothing and returns FALSE.
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    // The names of the section's values, of any type, in one pass; none without the section.
    std::vector<CString> GetProfileEntryNames(LPCTSTR section);
    // On success *data is a new[] buffer of exactly the stored size, owned by the caller (delete[]).
    BOOL GetProfileBinary(LPCTSTR section, LPCTSTR entry, LPBYTE* data, UINT* bytes);
    BOOL WriteProfileBinary(LPCTSTR section, LPCTSTR entry, const BYTE* data, UINT bytes);

    HICON LoadIcon(UINT id) const;

    HINSTANCE m_hInstance;
    // The main window; the default owner of modal dialogs that have no parent. Not owned.
    CWnd* m_pMainWnd = nullptr;

private:
    HKEY OpenSectionKey(LPCTSTR section, bool forWriting) const;

    mutable std::mutex m_namesLock;
    CString m_appName;
    CString m_registryKey;
    CString m_profileName;
};

// The application object, or null before it is constructed and after it is destroyed.
CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();
// The main window of the application object, or null.
CWnd* AfxGetMainWnd();

// A message box titled with the application name as it is at the time of the call. On the thread that
// owns an enabled active window, that window is the owner; elsewhere (worker threads) it has none.
int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);

// The entry routine: InitInstance, then Run when it returned TRUE. Called from the executable's WinMain
// (framework/app/WinMain.cpp).
int AfxWinMain(HINSTANCE instance, int showCommand);
