#include "tests/postprocess/MessageBoxWatcher.h"

namespace {

struct Search
{
    DWORD process;
    HWND found = nullptr;
};

BOOL CALLBACK MatchApplicationBox(HWND window, LPARAM context)
{
    Search& search = *reinterpret_cast<Search*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    TCHAR className[16] = {}, title[32] = {};
    GetClassName(window, className, 16);
    // Never a message: the thread that owns the window may be busy without pumping.
    InternalGetWindowText(window, title, 32);
    if (process == search.process && std::u16string(className) == u"#32770" && std::u16string(title) == u"Larkspur" &&
        IsWindowVisible(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindApplicationBox(DWORD process)
{
    Search search{process};
    EnumWindows(MatchApplicationBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

MessageBoxWatcher::MessageBoxWatcher() : m_stop(CreateEvent(nullptr, TRUE, FALSE, nullptr))
{
    m_thread.Start([this] { Watch(); });
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    SetEvent(m_stop);
    m_thread.Join();
    CloseHandle(m_stop);
}

std::vector<std::u16string> MessageBoxWatcher::Texts() const
{
    std::lock_guard lock(m_mutex);
    return m_texts;
}

void MessageBoxWatcher::Watch()
{
    while (WaitForSingleObject(m_stop, 10) == WAIT_TIMEOUT) {
        const HWND box = FindApplicationBox(GetCurrentProcessId());
        if (!box)
            continue;
        TCHAR text[1024] = {};
        GetDlgItemText(box, 0xFFFF, text, 1024);
        {
            std::lock_guard lock(m_mutex);
            m_texts.emplace_back(text);
        }
        SendMessage(box, WM_COMMAND, IDOK, 0);
        // Wait until that box is gone, so it is counted once.
        while (IsWindow(box) && IsWindowVisible(box) && WaitForSingleObject(m_stop, 5) == WAIT_TIMEOUT) {
        }
    }
}
