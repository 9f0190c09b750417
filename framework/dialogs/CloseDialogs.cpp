#include "framework/dialogs/CloseDialogs.h"

#include <algorithm>
#include <vector>

namespace {

BOOL CALLBACK CollectDialog(HWND window, LPARAM found)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    TCHAR className[16] = {};
    GetClassName(window, className, 16);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && lstrcmp(className, TEXT("#32770")) == 0)
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

} // namespace

void CloseDialogsOfProcess(std::initializer_list<HWND> keep)
{
    std::vector<HWND> dialogs;
    EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    for (const HWND dialog : dialogs) {
        if (std::find(keep.begin(), keep.end(), dialog) == keep.end())
            PostMessage(dialog, WM_CLOSE, 0, 0);
    }
}
