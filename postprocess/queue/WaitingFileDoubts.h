#pragma once
#include <windows.h>

#include <unordered_map>

// Waiting files that the queue's looks found held open by another program, or in a folder that is gone,
// and since when. A look that does not find the same again drops the doubt.
class WaitingFileDoubts
{
public:
    enum class Kind
    {
        Held,
        FolderGone,
    };

    struct Doubt
    {
        Kind kind;
        DWORD since; // the first look of those that found it without a break
        int looks;
    };

    // Records what this look found.
    const Doubt& Confirm(int row, Kind kind, DWORD now);
    void Drop(int row) { m_doubts.erase(row); }
    void DropAll() { m_doubts.clear(); }

private:
    std::unordered_map<int, Doubt> m_doubts; // by task-list row
};
