#pragma once
#include <windows.h>

class CWnd;

// While it lives, the next window the thread creates belongs to the object from its very first message
// on (WM_NCCREATE, WM_CREATE, a dialog's WM_MOVE before WM_INITDIALOG): a CBT hook attaches the object
// when the system announces the window, before any message reaches it. Scopes nest.
class WindowAttachment
{
public:
    explicit WindowAttachment(CWnd* object);
    WindowAttachment(const WindowAttachment&) = delete;
    WindowAttachment& operator=(const WindowAttachment&) = delete;
    ~WindowAttachment();

private:
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);

    CWnd* m_outerObject;
    HHOOK m_hook;
};
