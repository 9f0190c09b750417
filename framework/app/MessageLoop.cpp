#include "framework/app/MessageLoop.h"

#include "framework/windows/Wnd.h"

#include <atomic>
#include <optional>

namespace {
std::atomic<MessageFilter> g_messageFilter = nullptr;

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
} // namespace

void SetMessageFilter(MessageFilter filter)
{
    g_messageFilter = filter;
}

void AfxProcessMessage(MSG& msg)
{
    const MessageFilter filter = g_messageFilter;
    if (filter && filter(MSGF_DIALOGBOX, &msg))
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

void AnswerSentMessages()
{
    // Sent messages are delivered by any look at the queue; with only QS_SENDMESSAGE asked for,
    // nothing queued is taken or returned.
    MSG msg;
    PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

bool WaitAnsweringSentMessages(HANDLE handle, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    const DWORD count = handle ? 1 : 0;
    for (;;) {
        AnswerSentMessages();
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs && timeoutMs != INFINITE)
            return handle && WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
        const DWORD remaining = timeoutMs == INFINITE ? INFINITE : timeoutMs - elapsed;
        const DWORD woken = MsgWaitForMultipleObjectsEx(count, &handle, remaining, QS_SENDMESSAGE, 0);
        if (count && woken == WAIT_OBJECT_0)
            return true;
        if (woken == WAIT_FAILED)
            return false;
    }
}
