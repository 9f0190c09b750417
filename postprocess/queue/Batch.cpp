#include "postprocess/queue/Batch.h"

#include "framework/dialogs/CloseDialogs.h"
#include "framework/app/CriticalSectionLock.h"
#include "framework/app/MessageLoop.h"
#include "postprocess/finishing/ImageWorkAbandon.h"
#include "postprocess/editor/EditorCommand.h"
#include "postprocess/queue/CancelReasons.h"
#include "postprocess/queue/FileHold.h"
#include "postprocess/queue/FinishFailureBoxes.h"
#include "postprocess/queue/GiveUpReasons.h"
#include "postprocess/options/FileSize.h"
#include "postprocess/queue/ProcessImageThread.h"
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/queue/UnfinishedFiles.h"
#include "settings/Language.h"

#include <algorithm>

CRITICAL_SECTION g_csTaskList;
CRITICAL_SECTION g_csBatchWindow;
CRITICAL_SECTION g_csRunningWorkers;
int g_nRunningWorkers = 0;
bool g_bBatchRanSinceClose = false;

namespace {

bool g_bBatchCtorFirst = true;
bool g_bBatchDtorFirst = true;

void ShowBox(LPCTSTR text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void ShowMissingWindow()
{
    ShowBox(Localized(TEXT("Unable to find batch window !"),
                      TEXT("Impossible de trouver la fenêtre de la liste des tâches !")));
}

// The list error boxes: where it happened, then the list's own message.
template <typename Body>
void ReportListErrors(LPCTSTR chlWhere, LPCTSTR lvWhere, Body body)
{
    try {
        body();
    } catch (const Liste::ErreurCHL& error) {
        ShowBox(chlWhere);
        ShowBox(error.message);
    } catch (const Liste::ErreurLV& error) {
        ShowBox(lvWhere);
        ShowBox(error.message);
    }
}

} // namespace

Batch::Batch()
{
    if (!g_bBatchCtorFirst) {
        ShowBox(TEXT("WARNING : Batch constructor should be called only one time !"));
        return;
    }
    InitLocks();
    g_bBatchCtorFirst = false;
}

Batch::~Batch()
{
    if (g_bBatchDtorFirst) {
        g_bBatchDtorFirst = false;
        StopForExit();
        if (m_workers.empty()) {
            {
                CriticalSectionLock window(g_csBatchWindow);
                if (g_pBatchDialog) {
                    g_pBatchDialog->DestroyWindow(); // deletes the object
                    g_pBatchDialog = nullptr;
                }
            }
            DeleteLocks();
        }
    } else {
        ShowBox(TEXT("WARNING : Batch destructor should be called only one time !"));
    }
    m_tasks.Clear();
}

void Batch::InitLocks()
{
    InitializeCriticalSection(&g_csTaskList);
    InitializeCriticalSection(&g_csBatchWindow);
    InitializeCriticalSection(&g_csRunningWorkers);
}

void Batch::DeleteLocks()
{
    DeleteCriticalSection(&g_csRunningWorkers);
    DeleteCriticalSection(&g_csBatchWindow);
    DeleteCriticalSection(&g_csTaskList);
}

void Batch::AddTask(const BatchTask& task)
{
    SetBatchStatusLanguage(g_bFrench);
    CBatchDialog* window = g_pBatchDialog;
    if (!window) {
        ShowMissingWindow();
        return;
    }
    BatchTask queued = task;
    queued.firstRow = m_nextRow;
    m_nextRow += queued.count;
    {
        CriticalSectionLock list(g_csTaskList);
        ReportListErrors(TEXT("exception CHL addtask"), TEXT("exception LV addtask"), [&] {
            savedCursor = m_tasks.Cursor();
            m_tasks.Last();
            m_tasks.InsertAfter(queued);
            m_tasks.SetCursor(savedCursor);
        });
    }
    CriticalSectionLock windowLock(g_csBatchWindow);
    window->AddWaitingRows(queued.firstRow, queued.paths.data(), queued.count);
    window->ResetProgressRange();
}

void Batch::Execute()
{
    if (m_bClosing)
        return;
    CBatchDialog* window = g_pBatchDialog;
    if (!window) {
        ShowMissingWindow();
        return;
    }
    ForgetEndedWorkers();
    if (StepWindow(*window))
        LookAtWaitingFiles(*window);
}

bool Batch::StepWindow(CBatchDialog& window)
{
    {
        CriticalSectionLock windowLock(g_csBatchWindow);
        window.TakeStatusReports();
        FollowLaunchedFiles(window); // before Auto-Clean takes the rows that tell how they ended
        window.UpdateProgress();
        if (!window.m_bStopRequested) {
            if (window.m_chkAutoClean.GetCheck() == BST_CHECKED) {
                window.RemoveRows(BatchRowStatus::OK);
                window.RemoveRows(BatchRowStatus::Cancelled);
                window.RemoveRows(BatchRowStatus::Failed);
            }
            if (window.m_chkCloseWhenDone.GetCheck() == BST_CHECKED && g_bBatchRanSinceClose &&
                window.CountRows(BatchRowStatus::Waiting) == 0 && window.CountRows(BatchRowStatus::Processing) == 0) {
                g_bBatchRanSinceClose = false;
                window.OnCancel();
            }
            return true;
        }
        window.m_bStopRequested = false;
        window.ReplaceStatus(BatchRowStatus::Waiting, BatchRowStatus::Cancelled,
                             [](const CString&) { return CString(kStopped.Text(g_bFrench)); });
    }
    CriticalSectionLock list(g_csTaskList);
    m_tasks.Clear();
    ForgetFollowedFiles();
    return false;
}

void Batch::LookAtWaitingFiles(CBatchDialog& window)
{
    CriticalSectionLock list(g_csTaskList);
    ReportListErrors(TEXT("exception CHL execute"), TEXT("exception LV execute"), [&] {
        FolderListings files;
        const DWORD now = GetTickCount();
        m_tasks.First();
        while (!m_tasks.IsOut()) {
            g_bBatchRanSinceClose = true;
            BatchTask task = m_tasks.GetInfo();
            bool hostAtWork = false; // a waiting file of the task has bytes: the host is not done with it
            for (int i = 0; i < task.count; ++i) {
                if (task.state[i] != BatchTask::kWaiting)
                    continue;
                const int row = task.firstRow + i;
                const long long size = files.FileSize(task.paths[i]);
                if (size != 0) {
                    task.hadBytes[i] = true;
                    if (size != task.lastSize[i])
                        task.lastWriteTick = now;
                }
                if (m_bWrittenFilesOnly && size == 0) {
                    task.state[i] = BatchTask::kCancelled;
                    CriticalSectionLock windowLock(g_csBatchWindow);
                    window.SetRowStatus(row, BatchRowStatus::Cancelled,
                                        (task.hadBytes[i] ? kGoneAfterWriting : kHostEndedFirst).Text(g_bFrench));
                    continue;
                }
                // At two looks, as a file is taken: a folder renamed and back at once loses nothing.
                if (size == 0 && files.FolderIsGone(task.paths[i])) {
                    if (m_doubts.Confirm(row, WaitingFileDoubts::Kind::FolderGone, now).looks >= 2)
                        GiveUp(task, i, 0, task.hadBytes[i] ? kFolderGoneAfterWriting : kFolderGone, window);
                    else
                        task.lastSize[i] = 0;
                    continue;
                }
                const bool settled = size == task.lastSize[i] || m_bWrittenFilesOnly;
                bool ready = false;
                {
                    CriticalSectionLock workers(g_csRunningWorkers);
                    ready = size != 0 && settled && g_nRunningWorkers < kMaxRunningWorkers;
                    if (ready)
                        ++g_nRunningWorkers;
                }
                const bool held = ready && IsFileHeldOpen(task.paths[i]);
                if (held) {
                    ready = false;
                    {
                        CriticalSectionLock workers(g_csRunningWorkers);
                        --g_nRunningWorkers;
                    }
                    if (now - m_doubts.Confirm(row, WaitingFileDoubts::Kind::Held, now).since >= kGiveUpMs) {
                        GiveUp(task, i, size, kHeldTooLong, window);
                        continue;
                    }
                } else if (ready || size == 0 || !settled) {
                    m_doubts.Drop(row);
                }
                if (!ready)
                    task.lastSize[i] = size;
                if (ready && LaunchWorker(task, i, window)) {
                    task.state[i] = BatchTask::kLaunched;
                    task.lastTakenFile = std::max(task.lastTakenFile, i);
                    task.lastWriteTick = now;
                    m_launched.push_back({row, task.paths[i], size, task.params});
                } else if (size != 0) {
                    hostAtWork = true;
                }
            }
            // Files that are still missing once the host has written nothing of the batch for a minute: behind
            // later ones, at its end, or all of them (a folder the host cannot write to).
            if (!hostAtWork && now - task.lastWriteTick >= kGiveUpMs) {
                for (int i = 0; i < task.count; ++i) {
                    if (task.state[i] != BatchTask::kWaiting)
                        continue;
                    const FinishMessage& reason = task.hadBytes[i]         ? kGoneAfterWriting
                                                  : i < task.lastTakenFile ? kNotWritten
                                                                           : kNotWrittenAtTheEnd;
                    GiveUp(task, i, 0, reason, window);
                }
            }
            m_tasks.SetInfo(task);
            const auto states = task.state.begin();
            if (std::find(states, states + task.count, BatchTask::kWaiting) == states + task.count)
                m_tasks.RemoveCurrent();
            else
                m_tasks.Next();
        }
        // After the walk: a file taken again is looked at once more, at the next step, before it goes.
        RetakeChangedFiles(files, window);
    });
}

void Batch::GiveUp(BatchTask& task, int file, long long size, const FinishMessage& reason, CBatchDialog& window)
{
    const int row = task.firstRow + file;
    task.state[file] = BatchTask::kFailed;
    m_doubts.Drop(row);
    m_failed.push_back({row, task.paths[file], size, task.params});
    {
        CriticalSectionLock windowLock(g_csBatchWindow);
        window.SetRowStatus(row, BatchRowStatus::Failed, reason.Text(g_bFrench));
    }
    const FinishResult failure{false, reason.Text(g_bFrench), task.paths[file].Str()};
    ReportFinishFailureApart(task.firstRow, FinishFailureText(failure, g_bFrench), g_bFrench);
}

void Batch::FollowLaunchedFiles(const CBatchDialog& window)
{
    std::erase_if(m_launched, [&](FollowedFile& launched) {
        const std::optional<BatchRowStatus> status = window.RowStatus(launched.row);
        if (status == BatchRowStatus::Waiting || status == BatchRowStatus::Processing)
            return false;
        if (status == BatchRowStatus::Failed)
            m_failed.push_back(std::move(launched));
        return true;
    });
}

void Batch::RetakeChangedFiles(FolderListings& files, CBatchDialog& window)
{
    std::erase_if(m_failed, [&](FollowedFile& failed) {
        const long long size = files.FileSize(failed.path);
        if (size == failed.size)
            return false;
        failed.size = size;
        if (size == 0)
            return false; // written again from its start: taken once it has bytes
        BatchTask again(&failed.path, 1, failed.params);
        again.firstRow = failed.row;
        again.lastSize[0] = size;
        m_tasks.Last();
        m_tasks.InsertAfter(again);
        CriticalSectionLock windowLock(g_csBatchWindow);
        window.SetRowStatus(failed.row, BatchRowStatus::Waiting);
        return true;
    });
}

void Batch::ForgetFollowedFiles()
{
    m_launched.clear();
    m_failed.clear();
    m_doubts.DropAll();
}

bool Batch::LaunchWorker(const BatchTask& task, int file, CBatchDialog& window)
{
    auto* item = static_cast<BatchWorkItem*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(BatchWorkItem)));
    const HANDLE finished = item ? CreateEvent(nullptr, TRUE, FALSE, nullptr) : nullptr;
    HANDLE thread = nullptr;
    if (finished) {
        // One short of the buffer: an item carries at most the 253 characters the execute checks allow.
        lstrcpyn(item->path, task.paths[file], ARRAYSIZE(item->path) - 1);
        lstrcpyn(item->editorCommand, g_szEditorCommand, ARRAYSIZE(item->editorCommand));
        item->params = task.params;
        item->window = &window;
        item->row = task.firstRow + file;
        item->task = task.firstRow;
        item->finished = finished;
        thread = CreateThread(nullptr, 0, ProcessImageThread, item, 0, nullptr);
    }
    if (thread) {
        CloseHandle(thread);
        m_workers.push_back(finished);
        return true;
    }
    // Nothing runs for this file: give its place back and let a later step try again.
    if (finished)
        CloseHandle(finished);
    if (item)
        HeapFree(GetProcessHeap(), 0, item);
    CriticalSectionLock workers(g_csRunningWorkers);
    --g_nRunningWorkers;
    return false;
}

void Batch::ForgetEndedWorkers()
{
    std::erase_if(m_workers, [](HANDLE finished) {
        if (WaitForSingleObject(finished, 0) != WAIT_OBJECT_0)
            return false;
        CloseHandle(finished);
        return true;
    });
}

void Batch::StopForExit()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    CloseFinishFailureBoxes();
    CancelWaitingFiles();
    AbandonImageWork();
    const CWnd* mainWindow = AfxGetMainWnd();
    const DWORD start = GetTickCount();
    for (;;) {
        CloseDialogsOfProcess(
            {mainWindow ? mainWindow->m_hWnd : nullptr, g_pBatchDialog ? g_pBatchDialog->m_hWnd : nullptr});
        ForgetEndedWorkers();
        if ((m_workers.empty() && !FinishFailureBoxesOpen()) || GetTickCount() - start >= kExitBoundMs)
            break;
        // A worker may be waiting in SendMessage to the task-list window; a box closes on its thread.
        constexpr DWORD kCloseAgainMs = 100;
        AfxWaitForAnyWhilePumping(m_workers.data(), static_cast<DWORD>(m_workers.size()), kCloseAgainMs);
    }
    CriticalSectionLock windowLock(g_csBatchWindow);
    if (CBatchDialog* window = g_pBatchDialog) {
        window->TakeStatusReports();
        window->ReplaceStatus(BatchRowStatus::Processing, BatchRowStatus::Abandoned,
                              [](const CString&) { return CString(kAbandonedAtExit.Text(g_bFrench)); });
    }
}

void Batch::ShowUnfinishedFiles(HWND owner)
{
    std::vector<UnfinishedRow> rows;
    {
        CriticalSectionLock windowLock(g_csBatchWindow);
        if (CBatchDialog* window = g_pBatchDialog)
            rows = window->UnfinishedRows();
    }
    if (rows.empty())
        return;
    // The box names the first files; the others are named in a file that outlives the program.
    std::optional<CString> list;
    if (rows.size() > static_cast<size_t>(kNamedUnfinishedFiles))
        list = WriteUnfinishedFilesList(rows, g_bFrench);
    ::MessageBox(owner, UnfinishedFilesText(rows, g_bFrench, list.value_or(CString())), TEXT("Larkspur"),
                 MB_OK | MB_ICONEXCLAMATION);
}

void Batch::TakeOnlyWrittenFiles()
{
    m_bWrittenFilesOnly = true;
}

bool Batch::IsIdle() const
{
    CriticalSectionLock list(g_csTaskList);
    return m_tasks.IsEmpty() && m_workers.empty();
}

void Batch::CancelWaitingFiles()
{
    {
        CriticalSectionLock list(g_csTaskList);
        m_tasks.Clear();
        ForgetFollowedFiles();
    }
    CriticalSectionLock windowLock(g_csBatchWindow);
    if (CBatchDialog* window = g_pBatchDialog) {
        FolderListings files;
        window->ReplaceStatus(BatchRowStatus::Waiting, BatchRowStatus::Cancelled, [&](const CString& path) {
            return CString((files.FileSize(path) != 0 ? kLeftAtExit : kNotWrittenAtExit).Text(g_bFrench));
        });
    }
}

void Batch::ShowBatchWindow()
{
    CriticalSectionLock windowLock(g_csBatchWindow);
    if (CBatchDialog* window = g_pBatchDialog) {
        window->ShowWindow(SW_SHOWNORMAL);
        window->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

void Batch::ShowBatchWindowAtOrigin()
{
    CriticalSectionLock windowLock(g_csBatchWindow);
    if (CBatchDialog* window = g_pBatchDialog) {
        window->ShowWindow(SW_SHOWNORMAL);
        window->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE);
        ::RedrawWindow(window->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void Batch::TranslateBatchWindow()
{
    CriticalSectionLock windowLock(g_csBatchWindow);
    if (CBatchDialog* window = g_pBatchDialog)
        window->TranslateCaptions();
}

LRESULT SendBatchStatus(CBatchDialog* window, int row, LPCTSTR fileName, BatchRowStatus status, LPCTSTR reason)
{
    BatchStatusMessage report{};
    lstrcpyn(report.fileName, fileName, ARRAYSIZE(report.fileName));
    lstrcpyn(report.statusText, BatchStatusText(status), ARRAYSIZE(report.statusText));
    lstrcpyn(report.reason, reason, ARRAYSIZE(report.reason));
    report.row = row;
    report.status = status;
    window->QueueStatus(report);
    // Whatever the answer, the report is safe: one the window did not take now waits for the next
    // request of any worker or for the queue's next step.
    return window->SendMessage(WM_BATCH_STATUS);
}
