// How long one step of the batch queue keeps the user-interface thread, with many files waiting for
// the host, and how long a STOP over many waiting rows takes. The heartbeat runs every 500 ms and
// steps the queue on every second tick, so a step must stay well below that.
//
// Run: build/wine-run build/bench/queue_step_bench.exe.so (with a DISPLAY; scripts/test starts an Xvfb).
#include "bench/BenchTiming.h"
#include "framework/app/WinApp.h"
#include "postprocess/queue/Batch.h"
#include "postprocess/options/FileSize.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

CWinApp theApp(TEXT("Ostrawind"));
Batch* g_batch = nullptr;

void Pump()
{
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&message);
}

BatchTask WaitingTask(int files)
{
    // Files the host has not written yet: every step looks at each of them.
    std::vector<CString> paths;
    for (int i = 0; i < files; ++i) {
        CString path;
        path.Format(TEXT("C:\\users\\Public\\queue_bench_not_written\\IMG_%05d.jpg"), i);
        paths.push_back(path);
    }
    return BatchTask(paths.data(), files, PostParams::Defaults());
}

// A heartbeat as the main window runs it: a 500 ms timer that steps the queue on every second tick.
// Returns the longest gap between two ticks, in milliseconds.
double LongestHeartbeatGap(int ticks)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, 500, nullptr);
    LARGE_INTEGER last{};
    double longest = 0;
    for (int tick = 0; tick < ticks;) {
        MSG message;
        if (GetMessage(&message, nullptr, 0, 0) <= 0)
            break;
        if (message.message != WM_TIMER || message.wParam != timer) {
            DispatchMessage(&message);
            continue;
        }
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        if (tick > 0)
            longest = std::max(longest, Milliseconds(last, now));
        last = now;
        if (++tick % 2 == 1)
            g_batch->Execute();
    }
    KillTimer(nullptr, timer);
    return longest;
}

} // namespace

int main()
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    theApp.SetRegistryKey(TEXT("LarkspurQueueBench"));
    constexpr int kRounds = 9;
    Batch batch;
    g_batch = &batch;
    for (bool visible : {false, true}) {
        std::printf("task-list window %s\n", visible ? "shown" : "hidden");
        for (int files : {1, 1000, 10000}) {
            g_pBatchDialog = new CBatchDialog(CWnd::GetDesktopWindow());
            if (visible)
                batch.ShowBatchWindowAtOrigin();
            const BatchTask task = WaitingTask(files);
            const double add = TimeOf([&] { batch.AddTask(task); });
            Pump();
            std::vector<double> steps;
            for (int round = 0; round < kRounds; ++round) {
                steps.push_back(TimeOf([&] { batch.Execute(); }));
                Pump();
            }
            const double gap = LongestHeartbeatGap(8);
            g_pBatchDialog->m_bStopRequested = true;
            const double stop = TimeOf([&] { batch.Execute(); });
            Pump();
            const double looks = TimeOf([&] {
                for (int i = 0; i < files; ++i)
                    GetFileSize64(task.paths[i]);
            });
            std::printf("  %5d waiting files: file-status looks alone %8.2f ms\n", files, looks);
            std::printf("  %5d waiting files: AddTask %8.2f ms, step median %8.2f ms (min %.2f, max %.2f), "
                        "STOP %8.2f ms, longest heartbeat gap %.0f ms\n",
                        files, add, Median(steps), *std::min_element(steps.begin(), steps.end()),
                        *std::max_element(steps.begin(), steps.end()), stop, gap);
            g_pBatchDialog->DestroyWindow();
            g_pBatchDialog = nullptr;
        }
    }
    return 0;
}
