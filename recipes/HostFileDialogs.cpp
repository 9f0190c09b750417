#include "recipes/HostFileDialogs.h"

#include "framework/app/MessageLoop.h"
#include "hostlink/HostSend.h"

FileDialogLookup WaitForHostFileDialog(TStringView filterPattern, DWORD limitMs)
{
    const HostDeadline deadline(limitMs);
    while (!deadline.Passed()) {
        const FileDialogLookup dialog = FindHostFileDialog(filterPattern, deadline.RemainingMs());
        if (dialog.found && !dialog.boxOpen)
            return dialog;
        AnswerSentMessages();
    }
    return {};
}

void WaitForHostFileDialogToClose(TStringView filterPattern, DWORD limitMs)
{
    const HostDeadline deadline(limitMs);
    while (!deadline.Passed() && FindHostFileDialog(filterPattern, deadline.RemainingMs()).found)
        AnswerSentMessages();
}

bool SelectWholeFileName(HWND fileNameEdit)
{
    return SendToHost(fileNameEdit, EM_SETSEL, 0, -1) && SendToHost(fileNameEdit, EM_SCROLLCARET, 0, 0);
}

bool TypeQuotedPath(HWND fileNameEdit, const CString& path)
{
    const CString quoted = CString(TEXT("\"")) + path + TEXT("\"");
    if (SendToHost(fileNameEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(quoted))))
        return true;
    // A box that had taken the path up before it stopped answering still writes it when it wakes; these
    // come after it in the box's queue and take it out again, so that a later OK does not use it.
    PostMessage(fileNameEdit, EM_SETSEL, 0, -1);
    PostMessage(fileNameEdit, WM_CLEAR, 0, 0);
    return false;
}
