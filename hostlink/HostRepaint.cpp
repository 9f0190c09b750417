#include "hostlink/HostRepaint.h"

bool WaitForHostRepaint(HWND window, DWORD timeoutMs)
{
    const DWORD start = ::GetTickCount();
    for (;;) {
        const DWORD elapsed = ::GetTickCount() - start;
        if (elapsed >= timeoutMs || !::IsWindow(window))
            return false;
        if (!::GetUpdateRect(window, nullptr, FALSE)) {
            // The host validates the window when its paint begins; its answer to a message sent now
            // comes once that paint is over.
            DWORD_PTR answer = 0;
            return ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG, timeoutMs - elapsed,
                                         &answer) != 0;
        }
        ::Sleep(1);
    }
}
