#pragma once
#include "framework/WinApp.h"
#include "postprocess/queue/BatchDialog.h"
#include "postprocess/queue/BatchTask.h"
#include "postprocess/queue/BatchWorkItem.h"
#include "postprocess/queue/BatchWorkItem.h"
#include "postprocess/queue/Liste.h"
#include "postprocess/options/PostParams.h"

#include <windows.h>

#include <vector>

// Guards the task list; user-interface thread only, never held together with g_csBatchWindow.
extern CRITICAL_SECTION g_csTaskList;
// Guards the task-list window, its controls and its STOP flag; user-interface thread only.
extern CRITICAL_SECTION g_csBatchWindow;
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

    // The host has gone: nothing more will be written. From the next step on, every waiting file that
    // exists is taken at once (its size cannot change any more) and every missing one is cancelled.
    void TakeOnlyWrittenFiles();
    // No file is left to take and no worker runs: the program may end without losing a written file.
    bool IsIdle() const;
    // Every file still waiting becomes "Cancelled" (the end of an exit that could not wait longer).
    void CancelWaitingFiles();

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
    bool m_bWrittenFilesOnly = false;
};
