// A/B benchmark of the finishing of one 24-megapixel JPEG (6000 x 4000, with a capture date and a
// watermark PNG with alpha): the program's in-process finishing, the same operations through the
// library's command line, and plain decode + encode as the floor, for the default settings and for
// every step on. The variants run interleaved, in a rotating order, for the given number of rounds
// (at least 5); the medians and their ratios are printed. The library's command line runs with the
// system's policy and with the program's resource limits; its plain decode + encode is shown too.
// --quick leaves out "all steps on, resize last", which takes minutes a round.
//
//   wine-run postprocess_bench.exe.so [rounds] [--quick]
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/ConvertReference.h"
#include "tests/postprocess/NativeProcess.h"
#include "tests/postprocess/PixelCompare.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/postprocess/TestImages.h"
#include "tests/postprocess/TestSettings.h"

#include "framework/NativePath.h"
#include "framework/TextConvert.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Commands = std::vector<std::vector<std::string>>;

double Seconds(const std::function<void()>& work)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Variant
{
    std::string name;
    std::function<void()> prepare;   // not timed
    std::function<void()> run;
    std::vector<double> seconds;
};

void RunCommands(const Commands& commands, const std::string& policyFolder)
{
    for (const auto& command : commands)
        if (RunNative(command, policyFolder).exitCode != 0)
            throw std::runtime_error("convert failed");
}

// The program's resource limits for the command line, with every format it needs for its own work.
std::string WriteLimitsOnlyPolicy(const TempFolder& folder)
{
    const std::u16string policyFolder = folder.File(u"limits");
    CreateDirectory(policyFolder.c_str(), nullptr);
    WriteFileBytes(policyFolder + u"\\policy.xml",
                   "<policymap>\n"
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

void Benchmark(const char* title, const PostParams& params, const TempFolder& folder, const std::string& source, int rounds,
               const std::string& limitsPolicy)
{
    const std::u16string sourcePath = folder.File(u"source.jpg");
    const std::u16string work = folder.File(u"work.jpg");
    const std::u16string theirs = folder.File(u"theirs.jpg");
    Commands commands;
    FinishWithConvert(IM_CONVERT, sourcePath, theirs, params, folder.Path(), &commands);

    auto freshCopy = [&] { WriteFileBytes(work, source); };
    std::vector<Variant> variants{
        {"in-process", freshCopy, [&] {
             if (!FinishImageFile(work, params, false).succeeded)
                 throw std::runtime_error("finishing failed");
         }, {}},
        {"convert, system policy", [] {}, [&] { RunCommands(commands, {}); }, {}},
        {"convert, same limits", [] {}, [&] { RunCommands(commands, limitsPolicy); }, {}},
        {"decode + encode", freshCopy, [&] {
             if (!FinishImageFile(work, NothingEnabled(), false).succeeded)
                 throw std::runtime_error("decode + encode failed");
         }, {}},
        {"convert decode + encode", [] {}, [&] {
             RunCommands({{IM_CONVERT, ToNativePath(sourcePath), ToNativePath(folder.File(u"floor.jpg"))}}, limitsPolicy);
         }, {}},
    };
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < variants.size(); ++i) {
            Variant& v = variants[(i + round) % variants.size()];
            v.prepare();
            v.seconds.push_back(Seconds(v.run));
        }
    }
    const double inProcess = Median(variants[0].seconds);
    variants[0].prepare();
    variants[0].run();
    const PixelDifference difference = ComparePixels(ReadImageFile(work), ReadImageFile(theirs));
    std::printf("\n%s (%zu convert commands, %d rounds; outputs differ in %zu pixels)\n", title, commands.size(), rounds,
                difference.differingPixels);
    for (const Variant& v : variants) {
        std::printf("  %-24s median %7.3f s  (", v.name.c_str(), Median(v.seconds));
        for (double s : v.seconds)
            std::printf(" %.3f", s);
        std::printf(" )  ratio to in-process %.2f\n", Median(v.seconds) / inProcess);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
    const bool quick = argc > 2 && std::string(argv[2]) == "--quick";
    try {
        TempFolder folder;
        std::printf("making the 6000 x 4000 fixture...\n");
        const std::string source = MakeJpeg(6000, 4000, "2011:12:31 10:00:00");
        WriteFileBytes(folder.File(u"source.jpg"), source);
        WriteFileBytes(folder.File(u"mark.png"), MakeWatermarkPng(1200, 800));
        const std::string limits = WriteLimitsOnlyPolicy(folder);
        Benchmark("Default settings", PostParams::Defaults(), folder, source, rounds, limits);
        Benchmark("All steps on, resize first", AllStepsOn(folder.File(u"mark.png"), true), folder, source, rounds, limits);
        if (!quick)
            Benchmark("All steps on, resize last", AllStepsOn(folder.File(u"mark.png"), false), folder, source, rounds, limits);
        DeleteFile(folder.File(u"limits\\policy.xml").c_str());
        RemoveDirectory(folder.File(u"limits").c_str());
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
