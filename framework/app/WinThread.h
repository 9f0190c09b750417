#pragma once
#include <windows.h>

#include <functional>
#include <utility>

// A thread that may call Win32. Under Wine a std::thread shares its creator's thread block (same
// thread id, same last error, critical sections seen as recursive), so every such thread is made
// with CreateThread. Exceptions never leave the thread procedure: Wine cannot unwind through it.
class WinThread
{
public:
    WinThread() = default;
    explicit WinThread(std::function<void()> body) { Start(std::move(body)); }
    WinThread(const WinThread&) = delete;
    WinThread& operator=(const WinThread&) = delete;
    ~WinThread() { Join(); }

    // False when the system could not create the thread; the body then never runs.
    bool Start(std::function<void()> body)
    {
        Join();
        m_body = std::move(body);
        m_handle = CreateThread(nullptr, 0, &WinThread::Run, this, 0, &m_id);
        return m_handle != nullptr;
    }

    void Join()
    {
        if (!m_handle)
            return;
        WaitForSingleObject(m_handle, INFINITE);
        CloseHandle(m_handle);
        m_handle = nullptr;
    }

    bool Running() const { return m_handle && WaitForSingleObject(m_handle, 0) == WAIT_TIMEOUT; }
    DWORD Id() const { return m_id; }
    HANDLE Handle() const { return m_handle; }

private:
    static DWORD WINAPI Run(LPVOID self)
    {
        try {
            static_cast<WinThread*>(self)->m_body();
        } catch (...) {
            return 1;
        }
        return 0;
    }

    std::function<void()> m_body;
    HANDLE m_handle = nullptr;
    DWORD m_id = 0;
};
