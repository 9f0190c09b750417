#include "tests/support/gtest_native.h"

#include "postprocess/FinishImage.h"
#include "postprocess/ImageFile.h"
#include "tests/postprocess/MessageBoxWatcher.h"
#include "tests/postprocess/TestImages.h"

#include "framework/TextConvert.h"

namespace {

Magick::Image Decoded(const std::u16string& path) { return ReadImageFile(path); }

} // namespace

TEST(FinishImage, DefaultSettingsResizeThenFrameTheImage)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"photo.jpg");
    WriteFileBytes(path, MakeJpeg(1200, 800, "2011:12:31 10:00:00"));
    MessageBoxWatcher boxes;

    const FinishResult result = FinishImageFile(path, PostParams::Defaults(), false);

    ASSERT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
    EXPECT_TRUE(boxes.Texts().empty());
    const Magick::Image finished = Decoded(path);
    EXPECT_EQ(finished.columns(), 1106u);
    EXPECT_EQ(finished.rows(), 839u);
    EXPECT_EQ(folder.FileNames(), std::vector<std::u16string>{u"photo.jpg"});
}
