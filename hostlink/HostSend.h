#pragma once
#include <windows.h>

#include <optional>

// Every message the program sends to a host window goes through SendToHost, with a bound. A host
// busy on its window thread answers nothing for as long as it is busy, and Wine 8 can lose the answer
// of a foreign window destroyed while it is being asked; a plain send would then hold the program's
// user interface for as long, or for ever. Under Wine a sent message that the host has not yet taken
// up when the bound passes is withdrawn, so it does not act late either.

// The bound of one message that no wait limits more tightly.
inline constexpr DWORD kHostAnswerMs = 5000;

// The window's answer, or nothing when it gave none within boundMs; with a bound of 0 nothing is sent.
std::optional<LRESULT> SendToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  DWORD boundMs = kHostAnswerMs);

// The bound of the look, before an exchange posts the host anything, at whether the host's window
// answers at all. A host whose window thread is busy takes the posted messages up when it wakes,
// long after the exchange has given up on it, and would then act on them.
inline constexpr DWORD kHostAwakeMs = 1000;

// Whether the window answers a message that asks nothing of it within boundMs.
bool HostWindowAnswers(HWND window, DWORD boundMs = kHostAwakeMs);

// The end of a wait on the tick counter, limitMs after its start (an elapsed limitMs - 1 still waits),
// and the time left of it as the bound of what is sent meanwhile.
class HostDeadline
{
public:
    explicit HostDeadline(DWORD limitMs) : m_start(GetTickCount()), m_limitMs(limitMs) {}

    bool Passed() const { return Elapsed() >= m_limitMs; }
    DWORD RemainingMs() const { return Passed() ? 0 : m_limitMs - Elapsed(); }

private:
    DWORD Elapsed() const { return GetTickCount() - m_start; }

    DWORD m_start;
    DWORD m_limitMs;
};

// Messages to the host that make one action together (a drag, the keys of one trackbar move, the
// writes of one change). The first that goes unanswered ends the action: the host is not listening,
// and what came after it would reach the host late, out of the state the action was built on.
class HostSequence
{
public:
    explicit HostSequence(DWORD boundMs = kHostAnswerMs) : m_boundMs(boundMs) {}

    // The window's answer; nothing, and nothing sent, once a message of the sequence went unanswered.
    std::optional<LRESULT> Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // With each message bounded by what is left of `deadline` too.
    std::optional<LRESULT> Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, const HostDeadline& deadline);

    bool Broken() const { return m_broken; }

private:
    std::optional<LRESULT> SendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD boundMs);

    DWORD m_boundMs;
    bool m_broken = false;
};
