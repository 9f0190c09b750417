#include "tests/support/gtest_native.h"

#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/TestImages.h"

#include "framework/TextConvert.h"

TEST(ImagePolicy, ConfigurationFoldersAreNativePathsWithoutTheDriveLinks)
{
    EXPECT_EQ(ConfigurationFolderPath(u"Z:\\tmp"), "/tmp");
    const std::string windows = ConfigurationFolderPath(u"C:\\windows");
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.find(':'), std::string::npos) << windows;
    EXPECT_EQ(windows.substr(windows.size() - 8), "/windows");
    EXPECT_EQ(ConfigurationFolderPath(u"C:\\no\\such\\folder"), "");
}

TEST(ImagePolicy, OwnPolicyAdmitsOnlyTheNeededFormatsAndRaisesTheLimits)
{
    ASSERT_TRUE(LoadImagePolicy());
    EXPECT_TRUE(LoadImagePolicy());   // a second call changes nothing

    EXPECT_EQ(MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource), 4ull << 30);
    EXPECT_EQ(MagickCore::GetMagickResourceLimit(MagickCore::AreaResource), 1000000000ull);

    for (const char* refused : {"xc:red", "rose:", "gradient:"}) {
        Magick::Image image;
        EXPECT_THROW(image.read(refused), Magick::Exception) << refused;
    }
    const std::string jpeg = MakeJpeg(64, 48, "");
    const Magick::Image decoded = DecodeImage(Magick::Blob(jpeg.data(), jpeg.size()), "JPEG");
    EXPECT_EQ(decoded.columns(), 64u);
}
