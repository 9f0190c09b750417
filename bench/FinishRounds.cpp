#include "bench/FinishRounds.h"

#include "framework/text/TextConvert.h"
#include "postprocess/finishing/FinishImage.h"
#include "tests/postprocess/TestSettings.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

double Seconds(const std::function<void()>& work)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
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
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--quick")
            options.quick = true;
        else if (argument == "--inputs" && i + 1 < argc)
            options.inputs = FromUtf8(argv[++i]);
        else
            options.rounds = std::atoi(argv[i]);
    }
    options.rounds = std::max(5, options.rounds);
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
    return {{"in-process", freshCopy, finish, {}}, {"decode + encode", freshCopy, decodeEncode, {}}};
}

void RunRounds(std::vector<Variant>& variants, int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (size_t i = 0; i < variants.size(); ++i) {
            Variant& v = variants[(i + static_cast<size_t>(round)) % variants.size()];
            v.prepare();
            v.seconds.push_back(Seconds(v.run));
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
        std::printf(" )  ratio to in-process %.2f\n", MedianSeconds(v.seconds) / first);
    }
}
