#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImageFile.h"
#include "tests/postprocess/ConvertReference.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/PixelCompare.h"
#include "tests/postprocess/TestImages.h"
#include "tests/postprocess/TestSettings.h"

#include "framework/text/TextConvert.h"

#include <functional>

// The program's finishing, pixel for pixel against the image library's command line doing the same
// operations. The image is 1200 x 800 to keep the test short; the benchmark runs the 6000 x 4000 case.
namespace {

struct EqualityCase
{
    const char* name;
    std::function<PostParams(const std::u16string& watermark)> settings;
    const char16_t* extension;
};

PostParams ShadowThenDateOnCanvas(const std::u16string&)
{
    // The date is read from the image after the shadow's extra encoding.
    PostParams p = PostParams::Defaults();
    p.ShadowEnable = 1;
    p.DateFormat = 2;
    return p;
}

class ConvertEquality : public testing::TestWithParam<EqualityCase>
{};

TEST_P(ConvertEquality, OutputEqualsTheLibraryCommandLine)
{
    TempFolder folder;
    const std::u16string extension = GetParam().extension;
    const std::u16string source = folder.File(u"source" + extension);
    const std::u16string watermark = folder.File(u"mark.png");
    WriteFileBytes(source, MakeJpeg(1200, 800, "2011:12:31 10:00:00"));
    if (extension == u".tif") {
        Magick::Image photo = ReadImageFile(source);
        const Magick::Blob tiff = EncodeImage(photo, "TIFF");
        WriteFileBytes(source, std::string(static_cast<const char*>(tiff.data()), tiff.length()));
    }
    WriteFileBytes(watermark, MakeWatermarkPng(300, 200));
    const std::u16string ours = folder.File(u"ours" + extension);
    const std::u16string theirs = folder.File(u"theirs" + extension);
    WriteFileBytes(ours, ReadFileBytes(source));
    const PostParams params = GetParam().settings(watermark);
    MessageBoxAnswerer boxes(u"Larkspur");

    const FinishResult result = FinishImageFile(ours, params, false);
    ASSERT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
    FinishWithConvert(IM_CONVERT, source, theirs, params, folder.Path());

    EXPECT_TRUE(boxes.Texts().empty());
    const Magick::Image mine = ReadImageFile(ours), reference = ReadImageFile(theirs);
    ASSERT_EQ(mine.columns(), reference.columns());
    ASSERT_EQ(mine.rows(), reference.rows());
    const PixelDifference difference = ComparePixels(mine, reference);
    EXPECT_EQ(difference.differingPixels, 0u) << "largest channel difference " << difference.largestChannelDifference;
    std::printf("%s: %zux%zu, %zu pixels differ\n", GetParam().name, mine.columns(), mine.rows(),
                difference.differingPixels);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ConvertEquality,
    testing::Values(
        EqualityCase{"Defaults", [](const std::u16string&) { return PostParams::Defaults(); }, u".jpg"},
        EqualityCase{"AllOnResizeFirst", [](const std::u16string& w) { return AllStepsOn(w, true); }, u".jpg"},
        EqualityCase{"AllOnResizeLast", [](const std::u16string& w) { return AllStepsOn(w, false); }, u".jpg"},
        EqualityCase{"ShadowThenDateOnCanvas", ShadowThenDateOnCanvas, u".jpg"},
        EqualityCase{"AllOnResizeFirstTiff", [](const std::u16string& w) { return AllStepsOn(w, true); }, u".tif"}),
    [](const testing::TestParamInfo<EqualityCase>& info) { return info.param.name; });

} // namespace
