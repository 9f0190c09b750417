#pragma once
#include "framework/app/WinThread.h"

#include <windows.h>

#include <functional>
#include <mutex>
#include <vector>

// Host windows on a thread of their own, so that the messages the program sends them cross a thread
// boundary (the receiver can tell sent from posted) and posted ones wait for its message loop.
// The test program's module name passes the host-process check, so these windows count as the host.
class FakeHost
{
public:
    struct Event
    {
        HWND window;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool sent;
        HWND foreground;
    };

    FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;
    ~FakeHost();

    // Runs `work` on the host thread and returns when it is done.
    void Run(const std::function<void()>& work);
    // Records WM_COMMAND, clicks and key-downs that reach `window`.
    void Record(HWND window);
    // Returns once every message posted to the host thread so far has been handled.
    void Flush();
    std::vector<Event> Events();
    // Makes `window` (of the host or of this thread) the foreground window and the first window that
    // is not topmost, and waits, within a bound, until both hold: focus events still due from earlier
    // windows reach the window system later and can undo either. False when that did not settle.
    bool BringToFront(HWND window);

private:
    static LRESULT CALLBACK ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK RecordProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR self);
    void Loop();

    HANDLE m_started = nullptr;
    HWND m_control = nullptr;
    std::mutex m_lock;
    std::vector<Event> m_events;
    WinThread m_thread;
};
