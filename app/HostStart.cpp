#include "app/HostStart.h"

#include "framework/text/String.h"
#include "hostlink/HostProcess.h"
#include "hostlink/HostWindows.h"

#include <vector>

HostProcessScan ScanForHostProcess()
{
    const std::vector<DWORD> ids = ListProcessIds();
    // A list that could be read always holds this process itself.
    if (ids.empty())
        return HostProcessScan::Failed;
    for (DWORD id : ids)
        if (id != 0 && IsHostProcess(id))
            return HostProcessScan::Found;
    return HostProcessScan::NotFound;
}

bool StartHostFromInstallPath()
{
    // Read as a terminated string of any length; a value of another type is no install folder.
    DWORD bytes = 0;
    constexpr LPCTSTR kKey = TEXT("SOFTWARE\\Canon\\DPP");
    constexpr LPCTSTR kValue = TEXT("InstallPath");
    if (RegGetValue(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
        return false;
    std::vector<TCHAR> folder(bytes / sizeof(TCHAR) + 1);
    bytes = static_cast<DWORD>(folder.size() * sizeof(TCHAR));
    if (RegGetValue(HKEY_LOCAL_MACHINE, kKey, kValue, RRF_RT_REG_SZ, nullptr, folder.data(), &bytes) != ERROR_SUCCESS)
        return false;

    // The folder is stored with its final backslash; nothing is inserted.
    CString commandLine = CString(TEXT("\"")) + folder.data() + TEXT("DPPViewer.exe\"");
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcess(nullptr, commandLine.GetBuffer(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                       nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

void BringHostToFront()
{
    if (HWND crop = FindHostCropWindow()) {
        SetForegroundWindow(crop);
        SetFocus(crop);
    } else if (HWND edit = FindHostEditWindow()) {
        SetForegroundWindow(edit);
        SetFocus(edit);
        SetActiveWindow(edit);
        if (IsIconic(edit))
            ShowWindow(edit, SW_RESTORE);
    } else if (const MainWindowLookup main = FindHostMainWindow(); main.found) {
        SetForegroundWindow(main.window);
        SetFocus(main.window);
    }
}
