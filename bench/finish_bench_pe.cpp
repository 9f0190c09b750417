// The finishing benchmark of the Windows build (a PE, whose image library has no OpenMP): the
// in-process variants of finish_bench, the program's finishing of one 24-megapixel JPEG and the floor
// (decode + encode), for the default settings and for every step on, timed in the same interleaved
// rounds. The Windows build has no command line of the library to compare with and no resident memory
// to read, so the ratio of interest is to finish_bench's own in-process medians: run the two back to
// back on the same fixture (--inputs, a Windows path; the first run makes it there) and divide.
//
//   build/wine-run build/bench/finish_bench.exe.so 5 --quick --inputs 'C:\finish-inputs'
//   build/wine-run build/windows/bench/finish_bench_pe.exe 5 --quick --inputs 'C:\finish-inputs'
#include "bench/FinishRounds.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/TestApplication.h"

#include <cstdio>
#include <stdexcept>

namespace {

void Benchmark(const char* title, const char* settings, const TempFolder& folder, const std::string& source, int rounds)
{
    std::vector<Variant> variants = InProcessVariants(folder.File(TEXT("work.jpg")), source,
                                                      SettingsNamed(settings, folder.File(TEXT("mark.png"))));
    RunRounds(variants, rounds);
    std::printf("\n%s (%d rounds)\n", title, rounds);
    PrintVariants(variants);
}

} // namespace

int main(int argc, char** argv)
{
    const FinishBenchOptions options = ParseFinishBenchOptions(argc, argv);
    try {
        // First, as the program does: this build's library must be started before anything else uses it.
        LoadImagePolicy();
        TempFolder folder;
        const std::string source = PrepareFinishInputs(folder, options.inputs);
        Benchmark("Default settings", "defaults", folder, source, options.rounds);
        Benchmark("All steps on, resize first", "all-first", folder, source, options.rounds);
        if (!options.quick)
            Benchmark("All steps on, resize last", "all-last", folder, source, options.rounds);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
