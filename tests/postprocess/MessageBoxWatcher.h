#pragma once
#include "framework/WinThread.h"
#include "tests/postprocess/TestApplication.h"

#include <mutex>
#include <string>
#include <vector>

// The visible application message box ("Larkspur") of that process, or null.
HWND FindApplicationBox(DWORD process);

// Answers the application message boxes ("Larkspur") that this process shows while it lives,
// pressing OK on each, and keeps their texts.
class MessageBoxWatcher
{
public:
    MessageBoxWatcher();
    ~MessageBoxWatcher();
    std::vector<std::u16string> Texts() const;

private:
    void Watch();

    mutable std::mutex m_mutex;
    std::vector<std::u16string> m_texts;
    HANDLE m_stop;
    WinThread m_thread;
};
