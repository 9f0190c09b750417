#include "tests/support/gtest_native.h"

#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/TestImages.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"

#include <windows.h>

#include <iterator>
#include <string>
#include <vector>

namespace {
// The folder of the test program, where its own policy lies.
TString ModuleFolder()
{
    TCHAR module[MAX_PATH];
    const TString path(module, GetModuleFileName(nullptr, module, MAX_PATH));
    return path.substr(0, path.find_last_of(TEXT('\\')));
}
} // namespace

TEST(ImagePolicy, ConfigurationFoldersAreNativePathsWithoutTheListSeparator)
{
#ifdef __WINE__
    // The prefix's drive links are resolved away.
    EXPECT_EQ(ConfigurationFolderPath(TEXT("Z:\\tmp")), "/tmp");
#endif
    // On Windows every folder has its drive's colon, which is no separator there.
    for (const TString& folder :
         {TString(TEXT("C:\\windows")), TString(TEXT("C:\\windows\\system32\\..")), ModuleFolder()}) {
        const std::string path = ConfigurationFolderPath(folder);
        ASSERT_FALSE(path.empty()) << ToUtf8(folder);
        EXPECT_EQ(path.find(NativeFolderListSeparator()), std::string::npos) << path;
        EXPECT_TRUE(GetFileAttributes(FromNativePath(path).c_str()) & FILE_ATTRIBUTE_DIRECTORY) << path;
    }
    const std::string windows = ConfigurationFolderPath(TEXT("C:\\windows\\system32\\.."));
    EXPECT_EQ(windows.substr(windows.size() - 7), "windows") << windows;
    EXPECT_EQ(ConfigurationFolderPath(TEXT("C:\\no\\such\\folder")), "");
}

// The program carries its policy: what lies beside the executable (here a policy that would admit
// every format, as an older copy of the program, or anyone, may leave there) changes nothing, and the
// library's messages are its sentences, not their tags.
TEST(ImagePolicy, OwnPolicyAdmitsOnlyTheNeededFormatsAndRaisesTheLimits)
{
    // What an earlier run left when it was ended during a large image.
    const TString temporary = ImageTemporaryFolder();
    CreateDirectory(temporary.c_str(), nullptr);
    WriteFileBytes(temporary + TEXT("\\magick-leftover"), "pixels");
    const TString beside = ModuleFolder() + TEXT("\\magick");
    CreateDirectory(beside.c_str(), nullptr);
    WriteFileBytes(beside + TEXT("\\policy.xml"),
                   "<policymap><policy domain=\"coder\" rights=\"read|write\" pattern=\"*\"/></policymap>");

    ASSERT_TRUE(LoadImagePolicy()) << ToUtf8(ImagePolicyFailure());
    EXPECT_TRUE(LoadImagePolicy()); // a second call changes nothing
    EXPECT_EQ(ImagePolicyFailure(), TEXT(""));
    DeleteFile((beside + TEXT("\\policy.xml")).c_str());
    RemoveDirectory(beside.c_str());
    EXPECT_EQ(GetFileAttributes((temporary + TEXT("\\magick-leftover")).c_str()), INVALID_FILE_ATTRIBUTES);

    EXPECT_EQ(MagickCore::GetMagickResourceLimit(MagickCore::MemoryResource), 4ull << 30);
    EXPECT_EQ(MagickCore::GetMagickResourceLimit(MagickCore::AreaResource), 1000000000ull);

    for (const char* refused : {"xc:red", "rose:", "gradient:"}) {
        Magick::Image image;
        try {
            image.read(refused);
            ADD_FAILURE() << refused << " was read";
        } catch (const Magick::Exception& refusal) {
            EXPECT_NE(std::string(refusal.what()).find("not allowed by the security policy"), std::string::npos)
                << refusal.what();
        }
    }
    const std::string jpeg = MakeJpeg(64, 48, "");
    const Magick::Image decoded = DecodeImage(Magick::Blob(jpeg.data(), jpeg.size()), "JPEG");
    EXPECT_EQ(decoded.columns(), 64u);
}

TEST(ImagePolicy, PixelsThatDoNotFitInMemoryGoToTheProgramsOwnFolder)
{
    ASSERT_TRUE(LoadImagePolicy());
    const TString temporary = ImageTemporaryFolder();
    auto files = [&] {
        std::vector<TString> names;
        WIN32_FIND_DATA found;
        HANDLE search = FindFirstFile((temporary + TEXT("\\*")).c_str(), &found);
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
        const std::vector<TString> spilled = files();
        ASSERT_EQ(spilled.size(), 1u);
        EXPECT_EQ(spilled[0].substr(0, 7), TEXT("magick-"));
    }
    for (size_t i = 0; i < std::size(kInMemory); ++i)
        MagickCore::SetMagickResourceLimit(kInMemory[i], limits[i]);
    EXPECT_TRUE(files().empty()) << "the library removes its file with the image";
}
