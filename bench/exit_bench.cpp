// The program's end during the slowest finishing there is (shadow on and resize last, on images of
// 6000 x 4000 written by the simulated host): from the action to the program's last box, and from
// closing that box to the end of the process, for the two ends of the program.
//
// - Quit: the tray menu's "Quit", given the given seconds after the first file's row read "Larkspur is
//   processing..." (the finishing is then deep in its shadow).
// - Host killed: the host's process ended at the same moment. The program notices within about three
//   seconds, finishes the files the host wrote for a minute at most, then ends as at Quit.
//
// Each round starts the program beside a host of its own on a fresh output folder and clicks
// "Execute Batch" on two sources. The box is closed as soon as it is seen (polled every 20 ms).
// Medians over the rounds, and each round's figures.
//
//   build/wine-run build/bench/exit_bench.exe.so [rounds] [seconds]
//
// 3 rounds and 3 s unless given. It needs a DISPLAY and the host installed in the prefix, as
// batch_bench does (run scripts/test -R hostsim_e2e once first). The settings are written to the
// prefix's registry for the program and stay there afterwards.
#include "bench/BenchTiming.h"
#include "framework/text/TextConvert.h"
#include "framework/app/WinApp.h"
#include "tests/postprocess/TestSettings.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/ProgramBesideHost.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Named and placed as the program is: PostParams::Save writes where the program reads.
CWinApp theApp(TEXT("Ostrawind"));

const std::u16string kLastBoxStart = u"Larkspur is closing. These files were not finished:";
constexpr DWORD kLongestWaitMs = 180000;

struct EndTimes
{
    double toBoxMs = -1; // the action to the last box
    double toEndMs = -1; // closing the box to the end of the process
};

double Since(LARGE_INTEGER from)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return Milliseconds(from, now);
}

// One round; negative figures when a step did not come.
EndTimes Round(bool killHost, DWORD secondsIn, int round)
{
    const std::u16string output = hostsim::FreshTempFolder(u"exit-bench-" + FromUtf8(std::to_string(round)));
    ProgramBesideHost run(BatchScenario({"C:\\raw\\IMG_0001.CR2", "C:\\raw\\IMG_0002.CR2"}, output, 0,
                                        "chunk_bytes=8388608\nchunk_ms=1\n[image]\nout_w=6000\nout_h=4000\n"));
    EndTimes times;
    if (!run.started || !run.ButtonReady())
        return times;
    run.ClickExecuteBatch();
    std::vector<std::u16string> states;
    if (!WaitUntil([&] { return !(states = run.TaskStates()).empty() && states[0] == u"Larkspur is processing..."; },
                   kLongestWaitMs))
        return times;
    Sleep(secondsIn * 1000);

    LARGE_INTEGER action;
    QueryPerformanceCounter(&action);
    if (killHost)
        TerminateProcess(run.host.Process(), 1);
    else
        run.program.Quit();
    HWND box = nullptr;
    const DWORD start = GetTickCount();
    while (!(box = FindMessageBoxStartingWith(run.program.ProcessId(), kLastBoxStart)) && run.program.IsRunning() &&
           GetTickCount() - start < kLongestWaitMs)
        Sleep(20);
    if (!box)
        return times;
    times.toBoxMs = Since(action);
    LARGE_INTEGER closed;
    QueryPerformanceCounter(&closed);
    PostMessage(box, WM_COMMAND, IDOK, 0);
    if (run.program.WaitForExit(kLongestWaitMs))
        times.toEndMs = Since(closed);
    return times;
}

void Report(const char* what, const std::vector<EndTimes>& rounds)
{
    std::vector<double> toBox, toEnd;
    for (size_t i = 0; i < rounds.size(); ++i) {
        std::printf("%s, round %zu: to the last box %.0f ms, from closing it to the end %.0f ms\n", what, i + 1,
                    rounds[i].toBoxMs, rounds[i].toEndMs);
        toBox.push_back(rounds[i].toBoxMs);
        toEnd.push_back(rounds[i].toEndMs);
    }
    std::printf("%s, median: to the last box %.0f ms, from closing it to the end %.0f ms\n\n", what, Median(toBox),
                Median(toEnd));
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const DWORD secondsIn = argc > 2 ? static_cast<DWORD>(std::atoi(argv[2])) : 3;
    theApp.SetRegistryKey(TEXT("Ostrawind"));
    SlowestSettings().Save();

    for (const bool killHost : {false, true}) {
        std::vector<EndTimes> times;
        for (int round = 0; round < rounds; ++round)
            times.push_back(Round(killHost, secondsIn, round));
        Report(killHost ? "Host killed" : "Quit", times);
    }
    return 0;
}
