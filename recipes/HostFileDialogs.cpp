#include "recipes/HostFileDialogs.h"

bool HasElapsed(DWORD start, DWORD limitMs)
{
    return GetTickCount() - start >= limitMs;
}

FileDialogLookup WaitForHostFileDialog(TStringView filterPattern, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    while (!HasElapsed(start, limitMs)) {
        const FileDialogLookup dialog = FindHostFileDialog(filterPattern);
        if (dialog.found)
            return dialog;
    }
    return {};
}

void WaitForHostFileDialogToClose(TStringView filterPattern, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    while (!HasElapsed(start, limitMs) && FindHostFileDialog(filterPattern).found) {
    }
}

void SelectWholeFileName(HWND fileNameEdit)
{
    SendMessage(fileNameEdit, EM_SETSEL, 0, -1);
    SendMessage(fileNameEdit, EM_SCROLLCARET, 0, 0);
}

void TypeQuotedPath(HWND fileNameEdit, const CString& path)
{
    const CString quoted = CString(TEXT("\"")) + path + TEXT("\"");
    SendMessage(fileNameEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(quoted)));
}
