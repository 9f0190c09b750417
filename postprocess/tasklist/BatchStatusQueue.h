#pragma once
#include "postprocess/tasklist/BatchRowStatus.h"

#include <windows.h>

#include <deque>
#include <optional>

// One worker's report about its file's row, kept by value.
struct BatchStatusMessage
{
    TCHAR fileName[255];
    TCHAR statusText[255];
    TCHAR reason[255]; // why the file has that status, for the program's last box; may be empty
    // The identity of the row to change: two files of the same name are two rows.
    int row;
    BatchRowStatus status;
};

// The reports that wait for the task-list window. Workers add theirs and then ask the window to take
// what waits; the window takes them one by one on its own thread. A report leaves the queue only by
// being taken, and only copies cross between threads, so a request that is lost, late or doubled
// neither loses a report nor frees one twice.
class BatchStatusQueue
{
public:
    BatchStatusQueue() { InitializeCriticalSection(&m_lock); }
    BatchStatusQueue(const BatchStatusQueue&) = delete;
    BatchStatusQueue& operator=(const BatchStatusQueue&) = delete;
    ~BatchStatusQueue() { DeleteCriticalSection(&m_lock); }

    void Push(const BatchStatusMessage& report);
    // The oldest waiting report, or none.
    std::optional<BatchStatusMessage> Take();

private:
    CRITICAL_SECTION m_lock; // a leaf: nothing else is taken while it is held
    std::deque<BatchStatusMessage> m_reports;
};
