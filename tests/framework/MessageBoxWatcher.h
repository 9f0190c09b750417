#pragma once
#include "framework/WinThread.h"

#include <windows.h>

#include <atomic>
#include <string>

// Answers the first message box that a given thread shows, from a thread of its own, the way a user
// would: it records the box's title and text, then presses the button given. The thread that shows the
// box stays inside MessageBox meanwhile, so the answer has to come from elsewhere.
class MessageBoxWatcher
{
public:
    explicit MessageBoxWatcher(DWORD boxThreadId, int answer = IDOK)
        : m_boxThreadId(boxThreadId), m_answer(answer), m_thread([this] { Watch(); })
    {
    }
    ~MessageBoxWatcher()
    {
        m_stop = true;
        m_thread.Join();
    }

    // Until the box was answered, or the watcher gave up.
    void Wait() { m_thread.Join(); }

    bool Answered() const { return m_answered; }
    const std::u16string& Title() const { return m_title; }
    const std::u16string& Text() const { return m_text; }
    // The window that was active on the box's thread when the box appeared: its owner.
    HWND Owner() const { return m_owner; }

private:
    static constexpr int kBoxTextId = 0xFFFF;

    static std::u16string TextOf(HWND window)
    {
        TCHAR buffer[512] = {};
        GetWindowText(window, buffer, 512);
        return buffer;
    }

    static BOOL CALLBACK FindBox(HWND window, LPARAM found)
    {
        TCHAR className[16] = {};
        GetClassName(window, className, 16);
        if (std::u16string(className) == u"#32770" && GetDlgItem(window, kBoxTextId) && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    void Watch()
    {
        // Bounded so that a box that never comes cannot hang the test program; the test then fails on
        // Answered().
        for (int attempt = 0; attempt < 2000 && !m_stop; ++attempt) {
            HWND box = nullptr;
            EnumThreadWindows(m_boxThreadId, FindBox, reinterpret_cast<LPARAM>(&box));
            if (box) {
                m_title = TextOf(box);
                m_text = TextOf(GetDlgItem(box, kBoxTextId));
                m_owner = GetWindow(box, GW_OWNER);
                PostMessage(box, WM_COMMAND, m_answer, 0);
                m_answered = true;
                return;
            }
            Sleep(5);
        }
    }

    DWORD m_boxThreadId;
    int m_answer;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_answered{false};
    std::u16string m_title;
    std::u16string m_text;
    HWND m_owner = nullptr;
    WinThread m_thread;
};
