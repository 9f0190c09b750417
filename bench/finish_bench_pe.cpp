// The finishing benchmark of the Windows build (a PE): the in-process variants of finish_bench, the
// program's finishing of one 24-megapixel JPEG and the floor (decode + encode), for the default
// settings and for every step on, timed in the same interleaved rounds, with the cores each kept busy,
// the number of threads the library runs an operation on, the time of each stage of one image at the
// defaults and the peak memory of one image (in a fresh process, the growth of its peak working set
// over its working set before the image). This build has no command line of the library: run
// finish_bench first on the same fixture (--inputs, a Windows path; the first run makes it there), and
// this one divides its medians by that run's (winelib-medians.txt), the winelib build's in-process
// finishing and its command line with the size hint.
//
//   build/wine-run build/bench/finish_bench.exe.so 5 --inputs 'C:\finish-inputs' --slowest-rounds 1
//   build/wine-run build/windows/bench/finish_bench_pe.exe 5 --inputs 'C:\finish-inputs' --slowest-rounds 1
#include "bench/FinishRounds.h"
#include "bench/FinishStages.h"
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/TestApplication.h"

#include "framework/text/TextConvert.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// In this process, fresh: the growth of the peak working set over the working set before one image is
// finished with these settings, in kilobytes, printed.
int MeasurePeakMemory(const std::string& settings, const TString& work, const TString& watermark)
{
    PROCESS_MEMORY_COUNTERS before{}, after{};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof(before));
    if (!FinishImageFile(work, SettingsNamed(settings, watermark), false).succeeded)
        return 1;
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof(after));
    std::printf("%ld\n", static_cast<long>((after.PeakWorkingSetSize - before.WorkingSetSize) / 1024));
    return 0;
}

// This benchmark started again with --peak-memory on a fresh copy of the source, so that no memory
// freed by earlier work is reused unseen; its figure in kilobytes.
long InProcessPeakKilobytes(const TString& work, const std::string& source, const char* settings,
                            const TString& watermark)
{
    WriteFileBytes(work, source);
    TCHAR image[MAX_PATH];
    GetModuleFileName(nullptr, image, MAX_PATH);
    TString command = TEXT("\"") + TString(image) + TEXT("\" --peak-memory ") + FromUtf8(settings) + TEXT(" \"") +
                      work + TEXT("\" \"") + watermark + TEXT("\"");
    SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0))
        throw std::runtime_error("no pipe for the peak-memory run");
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcess(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    std::string output;
    char buffer[256];
    DWORD read = 0;
    while (started && ReadFile(readEnd, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        output.append(buffer, read);
    CloseHandle(readEnd);
    if (!started)
        throw std::runtime_error("the peak-memory run did not start");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (exitCode != 0)
        throw std::runtime_error("the peak-memory run failed");
    return std::atol(output.c_str());
}

void PrintAgainstWinelib(const std::vector<KeptMedian>& winelib, const char* settings, double inProcess)
{
    const double theirs = KeptMedianOf(winelib, settings, "in-process");
    const double hinted = KeptMedianOf(winelib, settings, "convert with the hint");
    if (theirs <= 0) {
        std::printf("  (no winelib medians in the inputs folder to compare with)\n");
        return;
    }
    std::printf("  against the winelib run: in-process / winelib in-process (%.3f s) = %.2f", theirs,
                inProcess / theirs);
    if (hinted > 0)
        std::printf(", / winelib convert with the hint (%.3f s) = %.2f", hinted, inProcess / hinted);
    std::printf("\n");
}

void Benchmark(const char* title, const char* settings, const TempFolder& folder, const std::string& source, int rounds,
               const std::vector<KeptMedian>& winelib)
{
    const TString work = folder.File(TEXT("work.jpg"));
    const TString watermark = folder.File(TEXT("mark.png"));
    const PostParams params = SettingsNamed(settings, watermark);
    std::vector<Variant> variants = InProcessVariants(work, source, params);
    RunRounds(variants, rounds);
    std::printf("\n%s (%d rounds)\n", title, rounds);
    PrintVariants(variants);
    PrintAgainstWinelib(winelib, settings, MedianSeconds(variants[0].seconds));
    if (std::string(settings) == "defaults")
        PrintStageTimes(work, params, variants[0].prepare, rounds);
    std::printf("  peak memory of one image: in-process %.0f MB, decode + encode %.0f MB\n",
                InProcessPeakKilobytes(work, source, settings, watermark) / 1024.0,
                InProcessPeakKilobytes(work, source, "nothing", watermark) / 1024.0);
}

} // namespace

int main(int argc, char** argv)
{
    // First, as the program does: this build's library must be started before anything else uses it.
    LoadImagePolicy();
    if (argc == 5 && std::string(argv[1]) == "--peak-memory")
        return MeasurePeakMemory(argv[2], FromUtf8(argv[3]), FromUtf8(argv[4]));
    const FinishBenchOptions options = ParseFinishBenchOptions(argc, argv);
    try {
        TempFolder folder;
        const std::string source = PrepareFinishInputs(folder, options.inputs);
        const std::vector<KeptMedian> winelib = KeptMedians(WinelibMediansFile(options.inputs));
        std::printf("the image library runs an operation on %d threads\n", LibraryThreads());
        Benchmark("Default settings", "defaults", folder, source, options.rounds, winelib);
        Benchmark("All steps on, resize first", "all-first", folder, source, options.rounds, winelib);
        if (!options.quick)
            Benchmark("All steps on, resize last", "all-last", folder, source, options.slowestRounds, winelib);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
