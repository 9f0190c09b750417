#include "hostlink/HostSend.h"

std::optional<LRESULT> SendToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD boundMs)
{
    DWORD_PTR answer = 0;
    if (boundMs == 0 || !SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, boundMs, &answer))
        return std::nullopt;
    return static_cast<LRESULT>(answer);
}
