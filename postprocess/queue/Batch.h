#pragma once
#include "framework/app/WinApp.h"
#include "postprocess/tasklist/BatchDialog.h"
#include "postprocess/queue/BatchTask.h"
#include "postprocess/queue/BatchWorkItem.h"
#include "postprocess/queue/Liste.h"
#include "postprocess/queue/WaitingFileDoubts.h"
#include "postprocess/options/PostParams.h"

#include <windows.h>

#include <vector>

class FolderListings;
struct FinishMessage;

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
    // How long a complete-looking file may stay held open by another program, and how long the host may
    // write nothing more while files it passed over are still missing, before the queue gives them up.
    // A writer on a slow or network disk stalls for seconds; the system's network client waits a minute
    // for a server before it gives up, so a file still held, or a batch still silent, a minute on is not
    // coming.
    static constexpr DWORD kGiveUpMs = 60000;

    Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Stops for the exit (StopForExit), then destroys the task-list window and the locks, unless a
    // worker that did not stop in time may still use them: they then go with the process.
    ~Batch();

    void AddTask(const BatchTask& task);
    // One step: progress, a pending STOP, Auto-Clean, Close when done, then the readiness looks.
    void Execute();

    // The host has gone: nothing more will be written. From the next step on, every waiting file that
    // exists is taken at once (its size cannot change any more) and every missing one is cancelled.
    void TakeOnlyWrittenFiles();
    // No file is left to take and no worker runs: the program may end without losing a written file.
    bool IsIdle() const;
    // The time the work in progress has to end at the exit: the longest stretch of image work without
    // a progress report of the library, measured well under a second for a camera-size image with every
    // step on, several times over on a loaded machine, while the user still sees the exit as prompt.
    static constexpr DWORD kExitBoundMs = 5000;
    // The program is ending: every waiting file becomes "Cancelled", the image in progress is abandoned
    // and no step runs any more. Within kExitBoundMs the workers end, processing messages meanwhile
    // (they report through the window); every dialog and box of the process but the main window and the
    // task list is closed, so that none keeps the program alive and a worker held by a box goes on to
    // its end. A worker still running afterwards has its row "Abandoned"; it ends with the process.
    void StopForExit();
    // The program's last box, when rows tell of files not finished (failed, cancelled or abandoned):
    // it names them, each with why, and stays until the user closes it; when there are more than it
    // names, a text file it names lists them all. Nothing when every file was finished.
    void ShowUnfinishedFiles(HWND owner);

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
    // The files taken whose workers have told their end: a failed one is watched from then on.
    void FollowLaunchedFiles(const CBatchDialog& window);
    // A watched file whose size has changed since it failed is queued again, on its own row.
    void RetakeChangedFiles(FolderListings& files, CBatchDialog& window);
    // The file fails with the reason, its row says so and a box tells it; it is watched from then on.
    void GiveUp(BatchTask& task, int file, long long size, const FinishMessage& reason, CBatchDialog& window);
    void ForgetFollowedFiles();
    void ForgetEndedWorkers();
    void CancelWaitingFiles();

    Liste m_tasks;
    Liste::Node* savedCursor = nullptr;
    int m_nextRow = 0;
    std::vector<HANDLE> m_workers; // the launched workers' finished events, until they are set
    // A file taken or failed, with what it takes to queue it again.
    struct FollowedFile
    {
        int row;
        CString path;
        long long size; // as it was taken, or as it was when it failed
        PostParams params;
    };
    std::vector<FollowedFile> m_launched; // until their workers tell how they ended
    std::vector<FollowedFile> m_failed; // a file the host writes again is finished again
    WaitingFileDoubts m_doubts;
    bool m_bClosing = false;
    bool m_bWrittenFilesOnly = false;
};
