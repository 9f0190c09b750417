#include "bench/FinishRounds.h"

#include "framework/text/TextConvert.h"
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/MagickHeaders.h"
#include "tests/postprocess/TestSettings.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

double Now()
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The processor time of every thread of this process so far, user and system.
double ProcessorSeconds()
{
    FILETIME created, exited, system, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &system, &user))
        return 0;
    auto seconds = [](FILETIME time) {
        return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) / 1e7;
    };
    return seconds(system) + seconds(user);
}

bool FileExists(const TString& path)
{
    return GetFileAttributes(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The file from the inputs folder when it is there; otherwise made, and kept there when one is named.
std::string InputFile(const TString& inputs, TStringView name, const std::function<std::string()>& make)
{
    const TString kept = inputs.empty() ? TString() : inputs + TEXT("\\") + TString(name);
    if (!kept.empty() && FileExists(kept))
        return ReadFileBytes(kept);
    std::string bytes = make();
    if (!kept.empty())
        WriteFileBytes(kept, bytes);
    return bytes;
}

} // namespace

FinishBenchOptions ParseFinishBenchOptions(int argc, char** argv)
{
    FinishBenchOptions options;
    int slowestRounds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--quick")
            options.quick = true;
        else if (argument == "--inputs" && i + 1 < argc)
            options.inputs = FromUtf8(argv[++i]);
        else if (argument == "--slowest-rounds" && i + 1 < argc)
            slowestRounds = std::atoi(argv[++i]);
        else
            options.rounds = std::atoi(argv[i]);
    }
    options.rounds = std::max(5, options.rounds);
    options.slowestRounds = slowestRounds ? std::max(1, slowestRounds) : options.rounds;
    return options;
}

std::string PrepareFinishInputs(const TempFolder& work, const TString& inputs)
{
    if (!inputs.empty())
        CreateDirectory(inputs.c_str(), nullptr);
    std::printf("making or reading the 6000 x 4000 fixture...\n");
    const std::string source =
        InputFile(inputs, TEXT("source.jpg"), [] { return MakeJpeg(6000, 4000, "2011:12:31 10:00:00"); });
    WriteFileBytes(work.File(TEXT("source.jpg")), source);
    WriteFileBytes(work.File(TEXT("mark.png")),
                   InputFile(inputs, TEXT("mark.png"), [] { return MakeWatermarkPng(1200, 800); }));
    return source;
}

PostParams SettingsNamed(const std::string& name, const TString& watermark)
{
    if (name == "defaults")
        return PostParams::Defaults();
    if (name == "nothing")
        return NothingEnabled();
    return AllStepsOn(watermark, name == "all-first");
}

std::vector<Variant> InProcessVariants(const TString& work, const std::string& source, const PostParams& params)
{
    auto freshCopy = [work, source] { WriteFileBytes(work, source); };
    auto finish = [work, params] {
        if (!FinishImageFile(work, params, false).succeeded)
            throw std::runtime_error("finishing failed");
    };
    auto decodeEncode = [work] {
        if (!FinishImageFile(work, NothingEnabled(), false).succeeded)
            throw std::runtime_error("decode + encode failed");
    };
    return {{"in-process", freshCopy, finish, {}, {}}, {"decode + encode", freshCopy, decodeEncode, {}, {}}};
}

void RunRounds(std::vector<Variant>& variants, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < variants.size(); ++i) {
            Variant& v = variants[(i + static_cast<size_t>(round)) % variants.size()];
            v.prepare();
            const double start = Now(), startProcessor = ProcessorSeconds();
            v.run();
            const double seconds = Now() - start;
            v.seconds.push_back(seconds);
            v.busyCores.push_back((ProcessorSeconds() - startProcessor) / seconds);
        }
    }
}

double MedianSeconds(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintVariants(const std::vector<Variant>& variants)
{
    const double first = MedianSeconds(variants.front().seconds);
    for (const Variant& v : variants) {
        std::printf("  %-24s median %7.3f s  (", v.name.c_str(), MedianSeconds(v.seconds));
        for (double s : v.seconds)
            std::printf(" %.3f", s);
        std::printf(" )  ratio to in-process %.2f", MedianSeconds(v.seconds) / first);
        // The command line's work is another process's, not counted here.
        if (const double busy = MedianSeconds(v.busyCores); busy > 0)
            std::printf(", cores busy %.1f", busy);
        std::printf("\n");
    }
}

int LibraryThreads()
{
    return static_cast<int>(MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource));
}

void KeepMedians(const TString& file, const std::vector<KeptMedian>& medians)
{
    std::string text;
    for (const KeptMedian& median : medians)
        text += median.settings + "|" + median.variant + "|" + std::to_string(median.seconds) + "\n";
    WriteFileBytes(file, text);
}

std::vector<KeptMedian> KeptMedians(const TString& file)
{
    std::vector<KeptMedian> medians;
    if (!FileExists(file))
        return medians;
    std::istringstream lines(ReadFileBytes(file));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find('|'), second = line.rfind('|');
        if (first != std::string::npos && second > first)
            medians.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                               std::atof(line.c_str() + second + 1)});
    }
    return medians;
}

double KeptMedianOf(const std::vector<KeptMedian>& medians, const std::string& settings, const std::string& variant)
{
    for (const KeptMedian& median : medians)
        if (median.settings == settings && median.variant == variant)
            return median.seconds;
    return -1;
}

TString WinelibMediansFile(const TString& inputs)
{
    return inputs.empty() ? TString() : inputs + TEXT("\\winelib-medians.txt");
}
