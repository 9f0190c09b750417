#pragma once
// How long a window leaves another thread's messages unanswered: a thread of its own sends the window
// WM_NULL over and over, as the system does to tell a window that stopped answering, and keeps the
// longest wait for an answer.
#include "framework/app/WinThread.h"

#include <windows.h>

#include <atomic>

class AnswerWatch
{
public:
    explicit AnswerWatch(HWND window);
    ~AnswerWatch();
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    // Ends the watch, answering the message on its way when the window is this thread's, and gives the
    // longest wait in milliseconds.
    DWORD Stop();

private:
    HWND m_window;
    std::atomic<bool> m_stop{false};
    std::atomic<DWORD> m_longestMs{0};
    WinThread m_thread;
};
