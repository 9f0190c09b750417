#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Append-only event log that tests assert on. One line per event, flushed as it is written:
//   t_ms <TAB> seq <TAB> window <TAB> event [<TAB> key=value]...
// Tabs and line breaks inside values become blanks so that a line always splits cleanly.
class EventLog
{
public:
    EventLog();
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Opens (appending) the file; without a file the events are only counted.
    bool Open(const std::u16string& path);
    void Write(std::string_view window, std::string_view event, const Fields& fields = {});
    unsigned long Milliseconds() const;
    unsigned long Count() const { return m_seq; }

private:
    CRITICAL_SECTION m_lock;
    HANDLE m_file = INVALID_HANDLE_VALUE;
    DWORD m_start;
    unsigned long m_seq = 0;
};

} // namespace sim
