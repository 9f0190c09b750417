#pragma once
#include "framework/WinApp.h"
#include "postprocess/BatchDialog.h"
#include "postprocess/BatchTask.h"
#include "postprocess/Liste.h"
#include "postprocess/PostParams.h"

#include <windows.h>

#include <type_traits>
#include <vector>

// Everything one worker needs for one output file. The step copies it into a zero-filled block of the
// process heap; the worker owns the block from its start and frees it at its end.
struct BatchWorkItem
{
    TCHAR path[255];
    TCHAR editorCommand[257];
    PostParams params;
    CBatchDialog* window;
    int row;  // the identity of the file's task-list row
    int task; // the identity of its task: one failure box at a time per task
    // Set by the worker once it no longer touches the window, the locks or the count; the queue's
    // exit waits for it, not for the thread, which may still show a failure box.
    HANDLE finished;
};
static_assert(std::is_trivially_copyable_v<BatchWorkItem>, "a work item is filled in raw heap memory");

// Guards the task list; user-interface thread only, never held together with g_csBatchWindow.
extern CRITICAL_SECTION g_csTaskList;
// Guards the task-list window, its controls and its STOP flag; user-interface thread only.
extern CRITICAL_SECTION g_csBatchWindow;
// Guards g_nRunningWorkers; a leaf: nothing else is taken while it is held.
extern CRITICAL_SECTION g_csRunningWorkers;
// Workers launched and not yet ended. A step counts a worker in when it launches it, the worker counts
// itself out as its last action, so no more than Batch::kMaxRunningWorkers exist at once.
extern int g_nRunningWorkers;
// Set by every step that sees a task; cleared when "Close when done" hides the window.
extern bool g_bBatchRanSinceClose;

// The queue between the host's batch conversion and the image workers. One per process, a member of
// the main window; every operation runs on the user-interface thread.
class Batch
{
public:
    static constexpr int kMaxRunningWorkers = 2;

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Waits for the running workers, dispatching messages meanwhile (they report through the window
    // with SendMessage), then destroys the task-list window and the locks.
    ~Batch();

    void AddTask(const BatchTask& task);
    // One step: progress, a pending STOP, Auto-Clean, Close when done, then the readiness looks.
    void Execute();

    void ShowBatchWindow();
    void ShowBatchWindowAtOrigin();
    void TranslateBatchWindow();

private:
    static void InitLocks();
    static void DeleteLocks();

    // The window's part of a step; false when the step ends there (STOP).
    bool StepWindow(CBatchDialog& window);
    void LookAtWaitingFiles(CBatchDialog& window);
    // True when the worker runs; otherwise the file stays waiting for a later step.
    bool LaunchWorker(const BatchTask& task, int file, CBatchDialog& window);
    void ForgetEndedWorkers();
    void WaitForWorkers();

    Liste m_tasks;
    Liste::Node* savedCursor = nullptr;
    int m_nextRow = 0;
    std::vector<HANDLE> m_workers; // the launched workers' finished events, until they are set
    bool m_bClosing = false;
};

// From a worker: queues the status of its row and waits until the window has taken what waits; the
// window's answer (kBatchStatusHandled, kBatchStatusFailed or kBatchStatusNotMine).
LRESULT SendBatchStatus(CBatchDialog* window, int row, LPCTSTR fileName, BatchRowStatus status);
