#include "postprocess/Batch.h"

#include "postprocess/EditorCommand.h"
#include "postprocess/FileSize.h"
#include "postprocess/ProcessImageThread.h"
#include "settings/Language.h"

#include <algorithm>

CRITICAL_SECTION g_csTaskList;
CRITICAL_SECTION g_csBatchWindow;
CRITICAL_SECTION g_csRunningWorkers;
int g_nRunningWorkers = 0;
bool g_bBatchRanSinceClose = false;

namespace {

constexpr int kStatusSendAttempts = 100;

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

class Lock
{
public:
    explicit Lock(CRITICAL_SECTION& section) : m_section(section) { EnterCriticalSection(&m_section); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION& m_section;
};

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
        m_bClosing = true;
        WaitForWorkers();
        {
            Lock window(g_csBatchWindow);
            if (g_pBatchDialog) {
                g_pBatchDialog->DestroyWindow(); // deletes the object
                g_pBatchDialog = nullptr;
            }
        }
        DeleteLocks();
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
        Lock list(g_csTaskList);
        ReportListErrors(TEXT("exception CHL addtask"), TEXT("exception LV addtask"), [&] {
            savedCursor = m_tasks.Cursor();
            m_tasks.Last();
            m_tasks.InsertAfter(queued);
            m_tasks.SetCursor(savedCursor);
        });
    }
    Lock windowLock(g_csBatchWindow);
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
        Lock windowLock(g_csBatchWindow);
        window.UpdateProgress();
        if (!window.m_bStopRequested) {
            if (window.m_chkAutoClean.GetCheck() == BST_CHECKED) {
                window.RemoveRows(BatchRowStatus::OK);
                window.RemoveRows(BatchRowStatus::Cancelled);
            }
            if (window.m_chkCloseWhenDone.GetCheck() == BST_CHECKED && g_bBatchRanSinceClose &&
                window.CountRows(BatchRowStatus::Waiting) == 0 &&
                window.CountRows(BatchRowStatus::Processing) == 0) {
                g_bBatchRanSinceClose = false;
                window.OnCancel();
            }
            return true;
        }
        window.m_bStopRequested = false;
        window.ReplaceStatus(BatchRowStatus::Waiting, BatchRowStatus::Cancelled);
    }
    Lock list(g_csTaskList);
    m_tasks.Clear();
    return false;
}

void Batch::LookAtWaitingFiles(CBatchDialog& window)
{
    Lock list(g_csTaskList);
    ReportListErrors(TEXT("exception CHL execute"), TEXT("exception LV execute"), [&] {
        FolderListings files;
        m_tasks.First();
        while (!m_tasks.IsOut()) {
            g_bBatchRanSinceClose = true;
            BatchTask task = m_tasks.GetInfo();
            bool allLaunched = true;
            for (int i = 0; i < task.count; ++i) {
                if (task.state[i] != BatchTask::kWaiting)
                    continue;
                const long long size = files.FileSize(task.paths[i]);
                bool ready = false;
                {
                    Lock workers(g_csRunningWorkers);
                    ready = size != 0 && size == task.lastSize[i] && g_nRunningWorkers < kMaxRunningWorkers;
                    if (ready)
                        ++g_nRunningWorkers;
                }
                if (!ready)
                    task.lastSize[i] = size;
                if (ready && LaunchWorker(task, i, window))
                    task.state[i] = BatchTask::kLaunched;
                else
                    allLaunched = false;
            }
            m_tasks.SetInfo(task);
            if (allLaunched)
                m_tasks.RemoveCurrent();
            else
                m_tasks.Next();
        }
    });
}

bool Batch::LaunchWorker(const BatchTask& task, int file, CBatchDialog& window)
{
    auto* item = static_cast<BatchWorkItem*>(HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(BatchWorkItem)));
    HANDLE thread = nullptr;
    if (item) {
        lstrcpyn(item->path, task.paths[file], 254);
        lstrcpyn(item->editorCommand, g_szEditorCommand, 255);
        item->params = task.params;
        item->window = &window;
        item->row = task.firstRow + file;
        thread = CreateThread(nullptr, 0, ProcessImageThread, item, 0, nullptr);
    }
    if (thread) {
        m_workers.push_back(thread);
        return true;
    }
    // Nothing runs for this file: give its place back and let a later step try again.
    if (item)
        HeapFree(GetProcessHeap(), 0, item);
    Lock workers(g_csRunningWorkers);
    --g_nRunningWorkers;
    return false;
}

void Batch::ForgetEndedWorkers()
{
    std::erase_if(m_workers, [](HANDLE thread) {
        if (WaitForSingleObject(thread, 0) != WAIT_OBJECT_0)
            return false;
        CloseHandle(thread);
        return true;
    });
}

void Batch::WaitForWorkers()
{
    while (!m_workers.empty()) {
        const DWORD woken = MsgWaitForMultipleObjects(static_cast<DWORD>(m_workers.size()), m_workers.data(),
                                                      FALSE, INFINITE, QS_ALLINPUT);
        if (woken < WAIT_OBJECT_0 + m_workers.size()) {
            CloseHandle(m_workers[woken - WAIT_OBJECT_0]);
            m_workers.erase(m_workers.begin() + (woken - WAIT_OBJECT_0));
            continue;
        }
        // A worker may be inside SendMessage to the task-list window, or showing a message box.
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
}

void Batch::ShowBatchWindow()
{
    Lock windowLock(g_csBatchWindow);
    if (CBatchDialog* window = g_pBatchDialog) {
        window->ShowWindow(SW_SHOWNORMAL);
        window->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
}

void Batch::ShowBatchWindowAtOrigin()
{
    Lock windowLock(g_csBatchWindow);
    if (CBatchDialog* window = g_pBatchDialog) {
        window->ShowWindow(SW_SHOWNORMAL);
        window->SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE);
        ::RedrawWindow(window->m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void Batch::TranslateBatchWindow()
{
    Lock windowLock(g_csBatchWindow);
    if (CBatchDialog* window = g_pBatchDialog)
        window->TranslateCaptions();
}

void SendBatchStatus(CBatchDialog* window, int row, LPCTSTR fileName, BatchRowStatus status)
{
    auto* message = new BatchStatusMessage{};
    lstrcpyn(message->fileName, fileName, 255);
    lstrcpyn(message->statusText, BatchStatusText(status), 255);
    message->row = row;
    message->status = status;
    // Now and then, under Wine, a send from a worker returns without the window procedure having
    // run, and the row would keep its old status for good. The window answers every record it took,
    // so an unanswered one was never taken: it is still ours and goes again, while the window lives.
    for (int attempt = 0; attempt < kStatusSendAttempts && ::IsWindow(window->m_hWnd); ++attempt) {
        if (window->SendMessage(WM_BATCH_STATUS, reinterpret_cast<WPARAM>(message), 0) == kBatchStatusTaken)
            return;
    }
    delete message;
}
