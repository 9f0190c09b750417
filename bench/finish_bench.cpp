// A/B benchmark of the finishing of one 24-megapixel JPEG (6000 x 4000, with a capture date and a
// watermark PNG with alpha): the program's in-process finishing, the same operations through the
// library's command line, and plain decode + encode as the floor, for the default settings and for
// every step on. The variants run interleaved, in a rotating order, for the given number of rounds
// (at least 5); the medians and their ratios are printed. The library's command line runs the work
// as a user of it would, reading the whole JPEG (with the system's policy and with the program's
// resource limits), and with the JPEG size hint that the program uses when the first resize shrinks
// the image at least twice; its plain decode + encode is shown too. Then the peak memory of one
// image: for the in-process variants, in a fresh process, the growth of its peak resident memory over
// its resident memory before the image; for the command line the peak of its largest command.
// Each variant also shows the cores it kept busy (its processor time over its time), the start the
// number of threads the library runs an operation on, and the defaults the time of each stage of one
// image. --quick leaves out "all steps on, resize last", which takes minutes a round;
// --slowest-rounds N gives it fewer rounds. --inputs FOLDER takes the fixture from that folder, making
// it there first when it is missing, and leaves this run's medians there (winelib-medians.txt): the
// Windows build's finish_bench_pe, which has no command line of the library, then finishes the same
// bytes and compares with them.
//
//   wine-run finish_bench.exe.so [rounds] [--quick] [--slowest-rounds N] [--inputs FOLDER]
#include "bench/FinishRounds.h"
#include "bench/FinishStages.h"
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/ConvertReference.h"
#include "tests/postprocess/NativeProcess.h"
#include "tests/postprocess/PixelCompare.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/postprocess/TestSettings.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Commands = std::vector<std::vector<std::string>>;

// Returns the peak resident memory of the largest command, in kilobytes.
long RunCommands(const Commands& commands, const std::string& policyFolder)
{
    long peak = 0;
    for (const auto& command : commands) {
        const NativeRun run = RunNative(command, policyFolder);
        if (run.exitCode != 0)
            throw std::runtime_error("convert failed");
        peak = std::max(peak, run.peakKilobytes);
    }
    return peak;
}

// The growth of a fresh process's peak resident memory over its resident memory before the image,
// while it finishes one copy of the source with these settings, in kilobytes: this benchmark started
// again, with --peak-memory, so that no memory freed by earlier work is reused unseen.
long InProcessPeakKilobytes(const std::u16string& work, const std::string& source, const char* settings,
                            const std::u16string& watermark)
{
    WriteFileBytes(work, source);
    const NativeRun run =
        RunNative({"/usr/bin/wine", FINISH_BENCH_IMAGE, "--peak-memory", settings, ToUtf8(work), ToUtf8(watermark)});
    if (run.exitCode != 0)
        throw std::runtime_error("the peak-memory run failed");
    return std::atol(run.output.c_str());
}

int MeasurePeakMemory(const std::string& settings, const std::u16string& work, const std::u16string& watermark)
{
    const PostParams params = SettingsNamed(settings, watermark);
    ResetPeakMemory();
    const long before = ResidentKilobytes();
    if (!FinishImageFile(work, params, false).succeeded)
        return 1;
    std::printf("%ld\n", PeakResidentKilobytes() - before);
    return 0;
}

// The program's resource limits for the command line, with every format it needs for its own work.
std::string WriteLimitsOnlyPolicy(const TempFolder& folder)
{
    const std::u16string policyFolder = folder.File(u"limits");
    CreateDirectory(policyFolder.c_str(), nullptr);
    WriteFileBytes(policyFolder + u"\\policy.xml", "<policymap>\n"
                                                   "  <policy domain=\"resource\" name=\"memory\" value=\"4GiB\"/>\n"
                                                   "  <policy domain=\"resource\" name=\"map\" value=\"8GiB\"/>\n"
                                                   "  <policy domain=\"resource\" name=\"area\" value=\"1GP\"/>\n"
                                                   "  <policy domain=\"resource\" name=\"disk\" value=\"16GiB\"/>\n"
                                                   "  <policy domain=\"resource\" name=\"width\" value=\"64KP\"/>\n"
                                                   "  <policy domain=\"resource\" name=\"height\" value=\"64KP\"/>\n"
                                                   "</policymap>\n");
    const std::string native = ConfigurationFolderPath(policyFolder);
    if (native.empty())
        throw std::runtime_error("the limits policy folder has no native form");
    return native;
}

// Returns the medians of the in-process finishing and of the command line with the hint.
std::vector<KeptMedian> Benchmark(const char* title, const char* settings, const TempFolder& folder,
                                  const std::string& source, int rounds, const std::string& limitsPolicy)
{
    const PostParams params = SettingsNamed(settings, folder.File(u"mark.png"));
    const std::u16string sourcePath = folder.File(u"source.jpg");
    const std::u16string work = folder.File(u"work.jpg");
    const std::u16string theirs = folder.File(u"theirs.jpg");
    const std::u16string hinted = folder.File(u"hinted.jpg");
    Commands commands, hintedCommands;
    FinishWithConvert(IM_CONVERT, sourcePath, theirs, params, folder.Path(), &commands, JpegRead::Whole);
    FinishWithConvert(IM_CONVERT, sourcePath, hinted, params, folder.Path(), &hintedCommands);
    const Commands floorCommands{{IM_CONVERT, ToNativePath(sourcePath), ToNativePath(folder.File(u"floor.jpg"))}};

    std::vector<Variant> variants = InProcessVariants(work, source, params);
    variants.push_back({"convert, system policy", [] {}, [&] { RunCommands(commands, {}); }, {}, {}});
    variants.push_back({"convert, same limits", [] {}, [&] { RunCommands(commands, limitsPolicy); }, {}, {}});
    variants.push_back({"convert with the hint", [] {}, [&] { RunCommands(hintedCommands, limitsPolicy); }, {}, {}});
    variants.push_back({"convert decode + encode", [] {}, [&] { RunCommands(floorCommands, limitsPolicy); }, {}, {}});
    RunRounds(variants, rounds);
    const double inProcess = MedianSeconds(variants[0].seconds);
    variants[0].prepare();
    variants[0].run();
    const Magick::Image ours = ReadImageFile(work);
    const PixelDifference difference = ComparePixels(ours, ReadImageFile(hinted));
    std::printf("\n%s (%zu convert commands, %d rounds; the output differs from the command line's with the hint in "
                "%zu pixels, PSNR against its whole read %.1f dB)\n",
                title, commands.size(), rounds, difference.differingPixels,
                PeakSignalToNoiseRatio(ours, ReadImageFile(theirs)));
    PrintVariants(variants);
    std::printf("  in-process / convert (whole read, same limits) = %.2f, / convert with the hint = %.2f, "
                "/ decode + encode = %.2f\n",
                inProcess / MedianSeconds(variants[3].seconds), inProcess / MedianSeconds(variants[4].seconds),
                inProcess / MedianSeconds(variants[1].seconds));
    if (std::string(settings) == "defaults")
        PrintStageTimes(work, params, variants[0].prepare, rounds);

    const long inProcessPeak = InProcessPeakKilobytes(work, source, settings, folder.File(u"mark.png"));
    const long floorPeak = InProcessPeakKilobytes(work, source, "nothing", folder.File(u"mark.png"));
    std::printf("  peak memory of one image: in-process %.0f MB, decode + encode %.0f MB; convert %.0f MB, "
                "with the hint %.0f MB, decode + encode %.0f MB\n",
                inProcessPeak / 1024.0, floorPeak / 1024.0, RunCommands(commands, limitsPolicy) / 1024.0,
                RunCommands(hintedCommands, limitsPolicy) / 1024.0, RunCommands(floorCommands, limitsPolicy) / 1024.0);
    return {{settings, "in-process", inProcess},
            {settings, "convert with the hint", MedianSeconds(variants[4].seconds)}};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--peak-memory")
        return MeasurePeakMemory(argv[2], FromUtf8(argv[3]), FromUtf8(argv[4]));
    const FinishBenchOptions options = ParseFinishBenchOptions(argc, argv);
    try {
        LoadImagePolicy();
        TempFolder folder;
        const std::string source = PrepareFinishInputs(folder, options.inputs);
        const std::string limits = WriteLimitsOnlyPolicy(folder);
        std::printf("the image library runs an operation on %d threads\n", LibraryThreads());
        std::vector<KeptMedian> medians =
            Benchmark("Default settings", "defaults", folder, source, options.rounds, limits);
        auto keep = [&medians](const std::vector<KeptMedian>& more) {
            medians.insert(medians.end(), more.begin(), more.end());
        };
        keep(Benchmark("All steps on, resize first", "all-first", folder, source, options.rounds, limits));
        if (!options.quick)
            keep(Benchmark("All steps on, resize last", "all-last", folder, source, options.slowestRounds, limits));
        if (!options.inputs.empty())
            KeepMedians(WinelibMediansFile(options.inputs), medians);
        DeleteFile(folder.File(u"limits\\policy.xml").c_str());
        RemoveDirectory(folder.File(u"limits").c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
