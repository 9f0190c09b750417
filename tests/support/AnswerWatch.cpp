#include "tests/support/AnswerWatch.h"

#include "framework/app/MessageLoop.h"

namespace {
// Between two messages: often enough that no stretch of a few tens of milliseconds goes unseen.
constexpr DWORD kPauseMs = 10;
// Far beyond any wait the tests look for: the watch itself never hangs.
constexpr DWORD kMessageBoundMs = 60000;
} // namespace

AnswerWatch::AnswerWatch(HWND window) : m_window(window)
{
    m_thread.Start([this] {
        while (!m_stop) {
            const DWORD start = GetTickCount();
            DWORD_PTR answer = 0;
            SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, kMessageBoundMs, &answer);
            const DWORD waited = GetTickCount() - start;
            if (waited > m_longestMs)
                m_longestMs = waited;
            Sleep(kPauseMs);
        }
    });
}

AnswerWatch::~AnswerWatch()
{
    Stop();
}

DWORD AnswerWatch::Stop()
{
    m_stop = true;
    if (m_thread.Handle())
        WaitAnsweringSentMessages(m_thread.Handle(), INFINITE);
    m_thread.Join();
    return m_longestMs;
}
