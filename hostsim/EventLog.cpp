#include "hostsim/EventLog.h"

namespace sim {

namespace {
void AppendClean(std::string& line, std::string_view text)
{
    for (char c : text)
        line += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
}
} // namespace

EventLog::EventLog() : m_start(GetTickCount())
{
    InitializeCriticalSection(&m_lock);
}

EventLog::~EventLog()
{
    if (m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
    DeleteCriticalSection(&m_lock);
}

bool EventLog::Open(const std::u16string& path)
{
    // Readers (tests, dppctl) open the file while we write it, and may delete it between runs.
    m_file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return m_file != INVALID_HANDLE_VALUE;
}

unsigned long EventLog::Milliseconds() const
{
    return GetTickCount() - m_start;
}

void EventLog::Write(std::string_view window, std::string_view event, const Fields& fields)
{
    EnterCriticalSection(&m_lock);
    std::string line = std::to_string(Milliseconds()) + "\t" + std::to_string(++m_seq) + "\t";
    AppendClean(line, window);
    line += '\t';
    AppendClean(line, event);
    for (const auto& [key, value] : fields) {
        line += '\t';
        AppendClean(line, key);
        line += '=';
        AppendClean(line, value);
    }
    line += '\n';
    if (m_file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(m_file, line.data(), DWORD(line.size()), &written, nullptr);
        FlushFileBuffers(m_file);
    }
    LeaveCriticalSection(&m_lock);
}

} // namespace sim
