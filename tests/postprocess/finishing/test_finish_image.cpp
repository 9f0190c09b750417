#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/ImageFile.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/TestImages.h"

#include "framework/text/TextConvert.h"

namespace {

Magick::Image Decoded(const std::u16string& path)
{
    return ReadImageFile(path);
}

} // namespace

TEST(FinishImage, SizesFollowTheImageAsItIsWhenTheScaleIsFixed)
{
    // Resize first: border, canvas and frame are sized on the 800 x 533 image (s = 240): 2, 120 and
    // 31 pixels a side. Resize last: they are sized on the 1200 x 800 image (s = 361): 4, 181 and 47
    // pixels, then the 1664 x 1264 result is brought down to a width of 800.
    const struct
    {
        int resizeFirst;
        size_t columns, rows;
    } cases[] = {{1, 1106, 839}, {0, 800, 608}};
    for (const auto& c : cases) {
        TempFolder folder;
        const std::u16string path = folder.File(u"photo.jpg");
        WriteFileBytes(path, MakeJpeg(1200, 800, "2011:12:31 10:00:00"));
        PostParams params = PostParams::Defaults();
        params.ResizeFirst = c.resizeFirst;
        MessageBoxAnswerer boxes(u"Larkspur");

        const FinishResult result = FinishImageFile(path, params, false);

        ASSERT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
        EXPECT_TRUE(boxes.Texts().empty());
        const Magick::Image finished = Decoded(path);
        EXPECT_EQ(finished.columns(), c.columns) << "resize first " << c.resizeFirst;
        EXPECT_EQ(finished.rows(), c.rows) << "resize first " << c.resizeFirst;
        EXPECT_EQ(folder.FileNames(), std::vector<std::u16string>{u"photo.jpg"});
    }
}
