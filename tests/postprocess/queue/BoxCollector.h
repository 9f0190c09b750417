#pragma once
#include "framework/WinThread.h"

#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

// Answers every message box this process shows, on any thread, the way a user would: records its
// text and presses OK. The thread that shows a box stays inside MessageBox meanwhile, so the answer
// has to come from a thread of its own.
class BoxCollector
{
public:
    BoxCollector() : m_thread([this] { Watch(); }) {}
    ~BoxCollector()
    {
        m_stop = true;
        m_thread.Join();
    }

    std::vector<std::u16string> Texts() const
    {
        std::lock_guard lock(m_lock);
        return m_texts;
    }

private:
    static constexpr int kBoxTextId = 0xFFFF;

    static BOOL CALLBACK FindBox(HWND window, LPARAM found)
    {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        TCHAR className[16] = {};
        GetClassName(window, className, 16);
        if (process == GetCurrentProcessId() && std::u16string(className) == u"#32770" &&
            GetDlgItem(window, kBoxTextId) && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    void Watch()
    {
        while (!m_stop) {
            HWND box = nullptr;
            EnumWindows(FindBox, reinterpret_cast<LPARAM>(&box));
            if (!box) {
                Sleep(2);
                continue;
            }
            TCHAR text[512] = {};
            GetWindowText(GetDlgItem(box, kBoxTextId), text, 512);
            {
                std::lock_guard lock(m_lock);
                m_texts.push_back(text);
            }
            PostMessage(box, WM_COMMAND, IDOK, 0);
            for (int wait = 0; wait < 1000 && IsWindow(box) && IsWindowVisible(box); ++wait)
                Sleep(1);
        }
    }

    mutable std::mutex m_lock;
    std::vector<std::u16string> m_texts;
    std::atomic<bool> m_stop{false};
    WinThread m_thread;
};
