#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/FinishSteps.h"
#include "postprocess/finishing/ImageFile.h"
#include "tests/postprocess/ConvertReference.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/PixelCompare.h"
#include "tests/postprocess/TestImages.h"
#include "tests/postprocess/TestSettings.h"

#include "framework/text/TextConvert.h"

#include <cstdio>
#include <functional>
#include <optional>

// A JPEG that the first resize shrinks at least twice is decoded at a reduced size: the same image
// size and layout as from the whole decode, close to it in every pixel, and exactly what the image
// library's command line gives with the same size hint.
namespace {

PostParams Resize(int unit, int width, int height, bool first = true)
{
    PostParams p = NothingEnabled();
    p.ResizeEnable = 1;
    p.ResizeFirst = first;
    p.ResizeKeepRatio = 1;
    p.ResizeUnit = unit;
    p.ResizeWidth = width;
    p.ResizeHeight = height;
    return p;
}

TEST(ReducedJpegRead, TheHintIsTwiceTheResizedSizeWhenTheResizeShrinksTwice)
{
    PostParams free = Resize(0, 800, 600);
    free.ResizeKeepRatio = 0;
    const struct
    {
        const char* what;
        PixelSize stored;
        PostParams params;
        std::optional<PixelSize> hint;
    } cases[] = {
        {"defaults on 6000 x 4000", {6000, 4000}, PostParams::Defaults(), PixelSize{1600, 1066}},
        {"to 800 wide", {4000, 3000}, Resize(0, 800, 0), PixelSize{1600, 1200}},
        {"to 600 high", {4000, 3000}, Resize(0, 0, 600), PixelSize{1600, 1200}},
        {"25 percent", {4000, 3000}, Resize(1, 25, 0), PixelSize{2000, 1500}},
        {"box kept to the aspect", {4000, 3000}, free, PixelSize{1600, 1200}},
        {"exactly twice", {1600, 1200}, Resize(0, 800, 0), PixelSize{1600, 1200}},
        {"a little less than twice", {1598, 1198}, Resize(0, 800, 0), std::nullopt},
        {"1.5 times", {1200, 900}, Resize(0, 800, 0), std::nullopt},
        {"50 percent of an odd width", {1601, 1201}, Resize(1, 50, 0), std::nullopt},
        {"enlarging", {400, 300}, Resize(0, 800, 0), std::nullopt},
        {"resize last", {6000, 4000}, Resize(0, 800, 0, false), std::nullopt},
        {"resize off", {6000, 4000}, NothingEnabled(), std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<PixelSize> hint = ReducedJpegReadSize(c.stored, c.params);
        EXPECT_EQ(hint.has_value(), c.hint.has_value()) << c.what;
        if (hint && c.hint) {
            EXPECT_EQ(*hint, *c.hint) << c.what << ": " << hint->width << "x" << hint->height;
        }
    }
}

struct Finished
{
    Magick::Image ours;
    Magick::Image hinted; // the command line with the program's hint
    Magick::Image whole; // the command line reading the whole image, as the program did before
};

Finished FinishAllThreeWays(const std::string& sourceBytes, const char16_t* extension, const PostParams& params)
{
    TempFolder folder;
    const std::u16string source = folder.File(std::u16string(u"source") + extension);
    const std::u16string ours = folder.File(std::u16string(u"ours") + extension);
    const std::u16string hinted = folder.File(std::u16string(u"hinted") + extension);
    const std::u16string whole = folder.File(std::u16string(u"whole") + extension);
    WriteFileBytes(source, sourceBytes);
    WriteFileBytes(ours, sourceBytes);
    MessageBoxAnswerer boxes(u"Larkspur");
    const FinishResult result = FinishImageFile(ours, params, false);
    EXPECT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
    EXPECT_TRUE(boxes.Texts().empty());
    FinishWithConvert(IM_CONVERT, source, hinted, params, folder.Path());
    FinishWithConvert(IM_CONVERT, source, whole, params, folder.Path(), nullptr, JpegRead::Whole);
    return {ReadImageFile(ours), ReadImageFile(hinted), ReadImageFile(whole)};
}

void ExpectSameSize(const Magick::Image& a, const Magick::Image& b, const char* what)
{
    EXPECT_EQ(a.columns(), b.columns()) << what;
    EXPECT_EQ(a.rows(), b.rows()) << what;
}

struct ReducedCase
{
    const char* name;
    std::function<Magick::Image()> photo;
    std::function<PostParams(const std::u16string& watermark)> settings;
};

PostParams Defaults(const std::u16string&)
{
    return PostParams::Defaults();
}

class ReducedRead : public testing::TestWithParam<ReducedCase>
{};

TEST_P(ReducedRead, SameSizeCloseToTheWholeDecodeAndEqualToTheCommandLine)
{
    TempFolder marks;
    const std::u16string watermark = marks.File(u"mark.png");
    WriteFileBytes(watermark, MakeWatermarkPng(300, 200));
    Magick::Image photo = GetParam().photo();
    const std::string exif = ExifWithCaptureDate("2011:12:31 10:00:00");
    photo.profile("EXIF", Magick::Blob(exif.data(), exif.size()));
    const Finished finished = FinishAllThreeWays(Encoded(photo, "JPEG"), u".jpg", GetParam().settings(watermark));

    ExpectSameSize(finished.ours, finished.whole, "against the whole decode");
    ExpectSameSize(finished.ours, finished.hinted, "against the command line");
    const double psnr = PeakSignalToNoiseRatio(finished.ours, finished.whole);
    EXPECT_GE(psnr, 40.0);
    EXPECT_EQ(ComparePixels(finished.ours, finished.hinted).differingPixels, 0u);
    std::printf("%s: %zux%zu, PSNR against the whole decode %.1f dB\n", GetParam().name, finished.ours.columns(),
                finished.ours.rows(), psnr);
}

INSTANTIATE_TEST_SUITE_P(Photos, ReducedRead,
                         testing::Values(ReducedCase{"BenchPhotoDefaults", [] { return MakePhoto(6000, 4000); },
                                                     Defaults},
                                         ReducedCase{"SceneDefaults", [] { return MakeScene(3200, 2400); }, Defaults},
                                         ReducedCase{"SceneAllOnResizeFirst", [] { return MakeScene(1600, 1200); },
                                                     [](const std::u16string& w) {
                                                         PostParams p = AllStepsOn(w, true);
                                                         p.ResizeWidth = 400;
                                                         return p;
                                                     }}),
                         [](const testing::TestParamInfo<ReducedCase>& info) { return info.param.name; });

// Where the hint must not be used, the output is the one of the whole decode, pixel for pixel.
TEST(ReducedJpegRead, WithoutTheHintTheOutputIsTheWholeDecodes)
{
    // Four times smaller: read with the hint, these would be decoded at half the size.
    const Magick::Image scene = MakeScene(1600, 1200);
    const struct
    {
        const char* what;
        std::string source;
        const char16_t* extension;
        PostParams params;
    } cases[] = {
        {"PNG", Encoded(scene, "PNG"), u".png", Resize(0, 400, 0)},
        {"TIFF", Encoded(scene, "TIFF"), u".tif", Resize(0, 400, 0)},
        {"resize last", Encoded(scene, "JPEG"), u".jpg", Resize(0, 400, 0, false)},
        {"enlarging", Encoded(MakeScene(200, 150), "JPEG"), u".jpg", Resize(0, 400, 0)},
        {"shrinking 1.5 times", Encoded(MakeScene(600, 450), "JPEG"), u".jpg", Resize(0, 400, 0)},
    };
    for (const auto& c : cases) {
        const Finished finished = FinishAllThreeWays(c.source, c.extension, c.params);
        ExpectSameSize(finished.ours, finished.whole, c.what);
        if (finished.ours.columns() == finished.whole.columns() && finished.ours.rows() == finished.whole.rows()) {
            EXPECT_EQ(ComparePixels(finished.ours, finished.whole).differingPixels, 0u) << c.what;
        }
    }
}

} // namespace
