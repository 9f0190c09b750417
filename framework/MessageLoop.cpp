#include "framework/MessageLoop.h"

#include "framework/WinApp.h"
#include "framework/Wnd.h"

#include <optional>

namespace {
bool PreTranslateUpTheParents(MSG& msg)
{
    for (HWND window = msg.hwnd; window; window = GetParent(window)) {
        if (CWnd* object = CWnd::FromHandlePermanent(window); object && object->PreTranslateMessage(&msg))
            return true;
        if (!(GetWindowLongPtr(window, GWL_STYLE) & WS_CHILD))
            break;
    }
    return false;
}
}

void AfxProcessMessage(MSG& msg)
{
    CWinApp* app = AfxGetApp();
    if (app && app->ProcessMessageFilter(MSGF_DIALOGBOX, &msg))
        return;
    if (PreTranslateUpTheParents(msg))
        return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}

int AfxWaitForAnyWhilePumping(const HANDLE* handles, DWORD count, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    std::optional<int> quitCode;
    int signalled = -1;
    for (;;) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT)
                quitCode = static_cast<int>(msg.wParam);
            else
                AfxProcessMessage(msg);
        }
        DWORD remaining = INFINITE;
        if (timeoutMs != INFINITE) {
            const DWORD elapsed = GetTickCount() - start;
            remaining = elapsed >= timeoutMs ? 0 : timeoutMs - elapsed;
        }
        // Input already in the queue wakes the wait too, not only input that arrives after it.
        const DWORD woken = MsgWaitForMultipleObjectsEx(count, handles, remaining, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken < WAIT_OBJECT_0 + count) {
            signalled = static_cast<int>(woken - WAIT_OBJECT_0);
            break;
        }
        if (woken != WAIT_OBJECT_0 + count)
            break; // timed out, or failed
    }
    if (quitCode)
        PostQuitMessage(*quitCode);
    return signalled;
}
