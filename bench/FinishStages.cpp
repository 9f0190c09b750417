#include "bench/FinishStages.h"

#include "bench/BenchTiming.h"
#include "bench/FinishRounds.h"
#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishSteps.h"
#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImageWorkMonitor.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Each stage's times, in the order the stages first ran.
class StageClock
{
public:
    template <typename Body>
    void Time(const std::string& stage, Body body)
    {
        const double ms = TimeOf(body);
        for (auto& [name, times] : m_stages)
            if (name == stage) {
                times.push_back(ms);
                return;
            }
        m_stages.push_back({stage, {ms}});
    }

    void Print() const
    {
        double sum = 0;
        for (const auto& [name, times] : m_stages)
            sum += MedianSeconds(times);
        for (const auto& [name, times] : m_stages)
            std::printf("    %-28s %8.1f ms  %5.1f %%\n", name.c_str(), MedianSeconds(times),
                        100.0 * MedianSeconds(times) / sum);
        std::printf("    %-28s %8.1f ms\n", "sum of the medians", sum);
    }

private:
    std::vector<std::pair<std::string, std::vector<double>>> m_stages;
};

// As the program reads an image: the whole file, then, for a JPEG the resize shrinks enough, its
// header and a decode at the reduced size.
Magick::Image ReadInStages(StageClock& clock, const TString& path, const PostParams& p, PixelSize& stored)
{
    EncodedImage encoded;
    clock.Time("read the file", [&] { encoded = ReadEncodedImage(path); });
    std::optional<PixelSize> atLeast;
    if (encoded.format == "JPEG") {
        clock.Time("read the header", [&] {
            const Magick::Geometry header = PingImage(encoded);
            stored = {static_cast<int>(header.width()), static_cast<int>(header.height())};
            atLeast = ReducedJpegReadSize(stored, p);
        });
    }
    Magick::Image image;
    clock.Time("decode", [&] {
        if (!atLeast) {
            image = DecodeImage(encoded.bytes, encoded.format);
            stored = {static_cast<int>(image.columns()), static_cast<int>(image.rows())};
            return;
        }
        StopWhenAbandoned(image);
        image.defineValue("jpeg", "size", std::to_string(atLeast->width) + "x" + std::to_string(atLeast->height));
        image.magick(encoded.format);
        image.read(encoded.bytes);
        image.defineSet("jpeg", "size", false);
    });
    return image;
}

void OverlaysInStages(StageClock& clock, Magick::Image& image, const PostParams& p, int s, int layer)
{
    const char* where = layer == 0 ? " on the photo" : " on the canvas";
    if (p.WatermarkEnable && p.WatermarkOnPicture == layer)
        clock.Time(std::string("watermark") + where, [&] { ApplyWatermark(image, p, s, false); });
    if (p.DateEnable && p.DateOnPicture == layer)
        clock.Time(std::string("date") + where, [&] { ApplyDateStamp(image, p, s, false); });
    if (p.LegendEnable && p.LegendOnPicture == layer)
        clock.Time(std::string("legend") + where, [&] { ApplyLegend(image, p, s, false); });
}

void FinishInStages(StageClock& clock, const TString& path, const PostParams& p)
{
    std::string format;
    clock.Time("check the file", [&] {
        RequireReplaceable(path);
        format = FormatFromExtension(path);
    });
    PixelSize stored{};
    Magick::Image image = ReadInStages(clock, path, p, stored);
    auto resizeAndSharpen = [&] {
        const bool reduced = stored != PixelSize{static_cast<int>(image.columns()), static_cast<int>(image.rows())};
        clock.Time("resize", [&] {
            if (p.ResizeFirst && reduced)
                ApplyResize(image, p, stored);
            else
                ApplyResize(image, p);
        });
        clock.Time("sharpen", [&] { ApplySharpen(image, p); });
    };
    if (p.ResizeEnable && p.ResizeFirst)
        resizeAndSharpen();
    const int s = SizeScale(static_cast<int>(image.columns()), static_cast<int>(image.rows()));
    OverlaysInStages(clock, image, p, s, 0);
    if (p.BorderEnable)
        clock.Time("border", [&] { ApplyBorder(image, p, s); });
    if (p.ShadowEnable)
        clock.Time("shadow", [&] { ApplyShadow(image, p, format); });
    if (p.CanevasEnable)
        clock.Time("canvas", [&] { ApplyCanvas(image, p, s); });
    OverlaysInStages(clock, image, p, s, 1);
    if (p.FrameEnable)
        clock.Time("frame", [&] { ApplyFrame(image, p, s); });
    if (p.ResizeEnable && !p.ResizeFirst)
        resizeAndSharpen();
    Magick::Blob encoded;
    clock.Time("encode", [&] { encoded = EncodeImage(image, format); });
    clock.Time("write and replace", [&] { ReplaceFileContent(path, encoded.data(), encoded.length()); });
}

} // namespace

void PrintStageTimes(const TString& path, const PostParams& params, const std::function<void()>& prepare, int rounds)
{
    StageClock clock;
    for (int round = 0; round < rounds; ++round) {
        prepare();
        FinishInStages(clock, path, params);
    }
    std::printf("  stages of one image (medians of %d, in milliseconds):\n", rounds);
    clock.Print();
}
