#include "tests/support/gtest_native.h"

#include "framework/WinThread.h"
#include "postprocess/Batch.h"
#include "tests/postprocess/queue/BoxCollector.h"
#include "tests/postprocess/queue/QueueTestSupport.h"

#include <atomic>
#include <vector>

// Its own program: the queue is made and destroyed once per process.
namespace {

HWND g_watched = nullptr;
std::vector<UINT> g_seen;
std::atomic<bool> g_releaseImageLock{false};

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
    g_releaseImageLock = true;
}

TEST(QueueExit, WaitsForARunningWorkerBeforeTheWindowAndTheLocksGo)
{
    TempFolder folder(TEXT("queue_exit"));
    folder.WriteImage(TEXT("a.jpg"));
    BoxCollector boxes;
    std::atomic<bool> held{false};
    WinThread imageLock;
    HHOOK hook = nullptr;
    {
        Batch batch;
        g_pBatchDialog = new CBatchDialog(CWnd::GetDesktopWindow());
        g_watched = g_pBatchDialog->m_hWnd;
        hook = SetWindowsHookEx(WH_CALLWNDPROC, RecordWindowMessages, nullptr, GetCurrentThreadId());
        CString path = folder.Path(TEXT("a.jpg"));
        batch.AddTask(BatchTask(&path, 1, NoFinishingSteps()));
        batch.Execute();

        imageLock.Start([&] {
            EnterCriticalSection(&g_csImage);
            held = true;
            while (!g_releaseImageLock)
                Sleep(1);
            LeaveCriticalSection(&g_csImage);
        });
        while (!held)
            Sleep(1);
        batch.Execute();
        ASSERT_TRUE(PumpUntil([] { return g_seen.size() == 1; })) << "the worker reports that it started";
        SetTimer(nullptr, 0, 1, ReleaseImageLock);
    }
    UnhookWindowsHookEx(hook);
    imageLock.Join();

    EXPECT_EQ(g_seen, (std::vector<UINT>{WM_BATCH_STATUS, WM_BATCH_STATUS, WM_DESTROY}));
    EXPECT_EQ(g_nRunningWorkers, 0);
    EXPECT_EQ(g_pBatchDialog, nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{});
}

} // namespace
