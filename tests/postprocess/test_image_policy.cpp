#include "tests/support/gtest_native.h"

#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/TestImages.h"

#include "framework/TextConvert.h"

#include <windows.h>

#include <iterator>
#include <vector>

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
    // What an earlier run left when it was ended during a large image.
    const std::u16string temporary = ImageTemporaryFolder();
    CreateDirectory(temporary.c_str(), nullptr);
    WriteFileBytes(temporary + u"\\magick-leftover", "pixels");

    ASSERT_TRUE(LoadImagePolicy());
    EXPECT_TRUE(LoadImagePolicy()); // a second call changes nothing
    EXPECT_EQ(GetFileAttributes((temporary + u"\\magick-leftover").c_str()), INVALID_FILE_ATTRIBUTES);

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

TEST(ImagePolicy, PixelsThatDoNotFitInMemoryGoToTheProgramsOwnFolder)
{
    ASSERT_TRUE(LoadImagePolicy());
    const std::u16string temporary = ImageTemporaryFolder();
    auto files = [&] {
        std::vector<std::u16string> names;
        WIN32_FIND_DATA found;
        HANDLE search = FindFirstFile((temporary + u"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                    names.push_back(found.cFileName);
            } while (FindNextFile(search, &found));
            FindClose(search);
        }
        return names;
    };
    constexpr MagickCore::ResourceType kInMemory[] = {MagickCore::MemoryResource, MagickCore::MapResource};
    std::vector<MagickCore::MagickSizeType> limits;
    for (const MagickCore::ResourceType type : kInMemory) {
        limits.push_back(MagickCore::GetMagickResourceLimit(type));
        MagickCore::SetMagickResourceLimit(type, 1 << 16);
    }
    {
        const Magick::Image large = MakePhoto(400, 300);
        const std::vector<std::u16string> spilled = files();
        ASSERT_EQ(spilled.size(), 1u);
        EXPECT_EQ(spilled[0].substr(0, 7), u"magick-");
    }
    for (size_t i = 0; i < std::size(kInMemory); ++i)
        MagickCore::SetMagickResourceLimit(kInMemory[i], limits[i]);
    EXPECT_TRUE(files().empty()) << "the library removes its file with the image";
}
