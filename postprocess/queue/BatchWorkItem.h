#pragma once
#include "postprocess/options/PostParams.h"
#include "postprocess/tasklist/BatchRowStatus.h"

#include <windows.h>

#include <type_traits>

class CBatchDialog;

// Everything one worker needs for one output file. The step copies it into a zero-filled block of the
// process heap; the worker owns the block from its start and frees it at its end.
struct BatchWorkItem
{
    TCHAR path[255];
    TCHAR editorCommand[257];
    PostParams params;
    CBatchDialog* window;
    int row; // the identity of the file's task-list row
    int task; // the identity of its task: one failure box at a time per task
    // Set by the worker once it no longer touches the window, the locks or the count; the queue's
    // exit waits for it, not for the thread, which may still show a failure box.
    HANDLE finished;
};
static_assert(std::is_trivially_copyable_v<BatchWorkItem>, "a work item is filled in raw heap memory");

// Guards g_nRunningWorkers; a leaf: nothing else is taken while it is held.
extern CRITICAL_SECTION g_csRunningWorkers;
// Workers launched and not yet ended. A step counts a worker in when it launches it, the worker counts
// itself out as its last action, so no more than Batch::kMaxRunningWorkers exist at once.
extern int g_nRunningWorkers;

// From a worker: queues the status of its row, with why it has it, and waits until the window has taken
// what waits; the window's answer (kBatchStatusHandled, kBatchStatusFailed or kBatchStatusNotMine).
LRESULT SendBatchStatus(CBatchDialog* window, int row, LPCTSTR fileName, BatchRowStatus status,
                        LPCTSTR reason = TEXT(""));
