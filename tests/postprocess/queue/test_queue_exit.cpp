#include "tests/support/gtest_native.h"

#include "postprocess/queue/Batch.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/queue/QueueTestSupport.h"

#include <vector>

// Its own program: the queue is made and destroyed once per process.
namespace {

HWND g_watched = nullptr;
std::vector<UINT> g_seen;
ImageLockHolder* g_imageLock = nullptr;

LRESULT CALLBACK RecordWindowMessages(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->hwnd == g_watched &&
        (sent->message == WM_BATCH_STATUS || sent->message == WM_DESTROY))
        g_seen.push_back(sent->message);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs only when the user-interface thread dispatches: here, inside the queue's destructor.
void CALLBACK ReleaseImageLock(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    g_imageLock->RequestRelease();
}

TEST(QueueExit, WaitsForARunningWorkerBeforeTheWindowAndTheLocksGo)
{
    TempFolder folder(TEXT("queue_exit"));
    folder.WriteImage(TEXT("a.jpg"));
    MessageBoxAnswerer boxes;
    HHOOK hook = nullptr;
    {
        // Made before the queue, so that it outlives the queue's wait for the worker.
        ImageLockHolder imageLock;
        g_imageLock = &imageLock;
        Batch batch;
        g_pBatchDialog = new CBatchDialog(CWnd::GetDesktopWindow());
        g_watched = g_pBatchDialog->m_hWnd;
        hook = SetWindowsHookEx(WH_CALLWNDPROC, RecordWindowMessages, nullptr, GetCurrentThreadId());
        CString path = folder.Path(TEXT("a.jpg"));
        batch.AddTask(BatchTask(&path, 1, NoFinishingSteps()));
        batch.Execute();
        batch.Execute();
        EXPECT_TRUE(PumpUntil([] { return g_seen.size() == 1; })) << "the worker reports that it started";
        SetTimer(nullptr, 0, 1, ReleaseImageLock);
    }
    UnhookWindowsHookEx(hook);

    EXPECT_EQ(g_seen, (std::vector<UINT>{WM_BATCH_STATUS, WM_BATCH_STATUS, WM_DESTROY}));
    EXPECT_EQ(g_nRunningWorkers, 0);
    EXPECT_EQ(g_pBatchDialog, nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{});
}

} // namespace
