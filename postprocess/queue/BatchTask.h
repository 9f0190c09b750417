#pragma once
#include "framework/text/String.h"
#include "postprocess/options/PostParams.h"

#include <vector>

// One "Execute Batch" request: the output files the host is going to write, a state and the size seen
// by the last readiness look per file, and the settings as they were when the request was made.
// The capacity is fixed: every task carries kMaxFiles slots, whatever count says, and a copy copies them
// all. The slots live on the heap so that a task can sit on the user-interface thread's stack.
struct BatchTask
{
    static constexpr int kMaxFiles = 10000;
    static constexpr int kWaiting = 0;
    static constexpr int kLaunched = 2;
    static constexpr int kCancelled = 3; // never written: the host went before it
    static constexpr int kFailed = 4; // given up by the queue: held open too long, or never written

    // More than kMaxFiles files gives an empty task after telling the user.
    BatchTask(const CString* files, int fileCount, PostParams settings);

    std::vector<CString> paths;
    std::vector<int> state;
    std::vector<long long> lastSize;
    std::vector<char> hadBytes; // per file: a look found it with bytes: the host wrote at least some of it
    int count = 0;
    PostParams params;
    // Identity of the task-list row of file 0; file i has row firstRow + i. Given by Batch::AddTask.
    int firstRow = 0;
    // The last file taken so far (-1: none). A file before it that is still missing once the host has
    // stopped writing the batch was passed over; one after it, the host could not write at the batch's end.
    int lastTakenFile = -1;
    // The last look that found the host writing the batch: a file taken, or one grown; until then, when
    // the task was made.
    DWORD lastWriteTick = GetTickCount();
};
