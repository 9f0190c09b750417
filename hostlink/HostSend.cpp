#include "hostlink/HostSend.h"

#include <algorithm>

std::optional<LRESULT> SendToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD boundMs)
{
    DWORD_PTR answer = 0;
    if (boundMs == 0 || !SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, boundMs, &answer))
        return std::nullopt;
    return static_cast<LRESULT>(answer);
}

bool HostWindowAnswers(HWND window, DWORD boundMs)
{
    return SendToHost(window, WM_NULL, 0, 0, boundMs).has_value();
}

std::optional<LRESULT> HostSequence::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendWithin(window, message, wParam, lParam, m_boundMs);
}

std::optional<LRESULT> HostSequence::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          const HostDeadline& deadline)
{
    return SendWithin(window, message, wParam, lParam, std::min(m_boundMs, deadline.RemainingMs()));
}

std::optional<LRESULT> HostSequence::SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD boundMs)
{
    if (m_broken)
        return std::nullopt;
    const std::optional<LRESULT> answer = SendToHost(window, message, wParam, lParam, boundMs);
    m_broken = !answer;
    return answer;
}
