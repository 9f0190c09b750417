#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/FinishMessages.h"
#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImageWorkLock.h"
#include "postprocess/finishing/WatermarkImage.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/ImmutableFolder.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/TestImages.h"
#include "tests/postprocess/TestSettings.h"

#include "framework/app/CriticalSectionLock.h"
#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"

#include <cstring>
#include <stdexcept>

namespace {

// Byte-for-byte comparison without printing the bytes of an image on failure.
bool Unchanged(const std::u16string& path, const std::string& original)
{
    return ReadFileBytes(path) == original;
}

} // namespace

TEST(FinishFailures, UnreadableImagesFailAndStayAsTheyWereAndTheBoxNamesThemFirst)
{
    const struct
    {
        const char* name;
        std::string content;
        const char* says;
    } cases[] = {
        {"text", "this is not an image", "is not a JPEG, TIFF, PNG or GIF image"},
        {"empty", "", "is not a JPEG, TIFF, PNG or GIF image"},
        {"truncated", MakeJpeg(300, 200, "").substr(0, 600), "JPEG"},
        {"garbage", std::string("\xFF\xD8\xFF") + std::string(500, '\x5A'), "marker"},
        {"bmp", std::string("BM") + std::string(100, '\0'), "is not a JPEG, TIFF, PNG or GIF image"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::u16string path = folder.File(u"photo.jpg");
        WriteFileBytes(path, c.content);

        const FinishResult result = FinishImageFile(path, PostParams::Defaults(), false);

        EXPECT_FALSE(result.succeeded) << c.name;
        EXPECT_TRUE(Unchanged(path, c.content)) << c.name;
        EXPECT_EQ(folder.FileNames(), std::vector<std::u16string>{u"photo.jpg"}) << c.name;
        // The image's path, then the library's message.
        const std::string text = ToUtf8(FinishFailureText(result, false));
        const std::string head = ToUtf8(kFinishFailed.english) + ToUtf8(path) + "\n";
        EXPECT_EQ(text.substr(0, head.size()), head) << text;
        EXPECT_NE(text.find(c.says, head.size()), std::string::npos) << text;
        // The library's sentence alone: the box names the file already.
        const std::string message = ToUtf8(result.errorMessage);
        EXPECT_EQ(message.find(MagickCore::GetClientName() + std::string(":")), std::string::npos) << message;
        EXPECT_EQ(message.find("`'"), std::string::npos) << message;
        EXPECT_EQ(message.find(" @ "), std::string::npos) << message;
    }
}

TEST(FinishFailures, TheLibrarysSentenceLosesItsClientNameEmptyQuotesAndSourcePlace)
{
    const struct
    {
        std::u16string message;
        std::u16string sentence;
    } cases[] = {
        {u"wine64: Premature end of JPEG file `' @ warning/jpeg.c/JPEGWarningHandler/389",
         u"Premature end of JPEG file"},
        {u"wine64: Corrupt JPEG data: 12 extraneous bytes before marker 0xd9 `' @ "
         u"warning/jpeg.c/JPEGWarningHandler/389",
         u"Corrupt JPEG data: 12 extraneous bytes before marker 0xd9"},
        {u"wine64: unable to open image `C:/out/a.jpg': No such file or directory @ error/blob.c/OpenBlob/3596",
         u"unable to open image `C:/out/a.jpg': No such file or directory"},
        {u"wine64: no decode delegate for this image format `' @ error/constitute.c/ReadImage/741 (more)",
         u"no decode delegate for this image format (more)"},
        {u"Larkspur.exe: Premature end of JPEG file `' @ warning/jpeg.c/JPEGWarningHandler/389",
         u"Larkspur.exe: Premature end of JPEG file"}, // not this client's name
        {u"the system's own words: no access", u"the system's own words: no access"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUtf8(LibrarySentence(c.message, u"wine64")), ToUtf8(c.sentence));
}

TEST(FinishFailures, MissingFileIsReportedWithTheSystemReason)
{
    TempFolder folder;
    const FinishResult result = FinishImageFile(folder.File(u"gone.jpg"), PostParams::Defaults(), false);
    EXPECT_FALSE(result.succeeded);
    EXPECT_NE(ToUtf8(result.errorMessage).find("gone.jpg"), std::string::npos);
    EXPECT_TRUE(folder.FileNames().empty());
}

TEST(FinishFailures, FailedReplaceLeavesTheOriginalByteForByteAndNoTemporaryFile)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"photo.jpg");
    const std::string original = MakeJpeg(300, 200, "");
    WriteFileBytes(path, original);
    // Another program holds the file open without letting it be replaced.
    HANDLE holder = CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    const FinishResult result = FinishImageFile(path, PostParams::Defaults(), false);
    CloseHandle(holder);

    EXPECT_FALSE(result.succeeded);
    EXPECT_NE(ToUtf8(result.errorMessage).find("cannot replace \"" + ToUtf8(path) + "\""), std::string::npos)
        << ToUtf8(result.errorMessage);
    EXPECT_TRUE(Unchanged(path, original));
    EXPECT_EQ(folder.FileNames(), std::vector<std::u16string>{u"photo.jpg"});
}

TEST(FinishFailures, AReadOnlyOutputIsNotModifiedAndTheMessageSaysWhy)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"photo.jpg");
    const std::string original = MakeJpeg(300, 200, "");
    WriteFileBytes(path, original);
    ASSERT_TRUE(SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_READONLY));

    const FinishResult result = FinishImageFile(path, PostParams::Defaults(), false);

    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(ToUtf8(result.errorMessage), "cannot replace \"" + ToUtf8(path) + "\": the file is read-only");
    EXPECT_NE(GetFileAttributes(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << "the file stays read-only";
    EXPECT_TRUE(Unchanged(path, original));
    EXPECT_EQ(folder.FileNames(), std::vector<std::u16string>{u"photo.jpg"});
    SetFileAttributes(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(FinishFailures, AFolderThatCannotBeWrittenReadsAsAccessDeniedForTheOutputFile)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"photo.jpg");
    const std::string original = MakeJpeg(300, 200, "");
    WriteFileBytes(path, original);
    FinishResult result;
    {
        const ImmutableFolder readOnly(folder.Path());
        if (!readOnly.Made())
            GTEST_SKIP() << "this machine cannot make a folder immutable";
        result = FinishImageFile(path, PostParams::Defaults(), false);
    }

    EXPECT_FALSE(result.succeeded);
    const std::string message = ToUtf8(result.errorMessage);
    EXPECT_EQ(message.find("cannot write \"" + ToUtf8(path) + "\": "), 0u) << message;
    EXPECT_NE(message.find("denied"), std::string::npos) << message;
    EXPECT_TRUE(Unchanged(path, original));
    EXPECT_EQ(folder.FileNames(), std::vector<std::u16string>{u"photo.jpg"});
}

TEST(FinishFailures, PatternCharactersInNamesNameOnlyThatFile)
{
    const struct
    {
        const char16_t* name;
        const char16_t* decoy;
    } cases[] = {
        {u"p%d.jpg", u"p0.jpg"},
        {u"img%03d.jpg", u"img000.jpg"},
        {u"shot[0].jpg", u"shot.jpg"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::string photo = MakeJpeg(400, 300, ""), decoy = MakeJpeg(200, 100, "");
        WriteFileBytes(folder.File(c.name), photo);
        WriteFileBytes(folder.File(c.decoy), decoy);

        const FinishResult result = FinishImageFile(folder.File(c.name), PostParams::Defaults(), false);

        ASSERT_TRUE(result.succeeded) << ToUtf8(c.name) << ": " << ToUtf8(result.errorMessage);
        EXPECT_TRUE(Unchanged(folder.File(c.decoy), decoy)) << ToUtf8(c.name);
        const Magick::Image finished = ReadImageFile(folder.File(c.name));
        EXPECT_GT(finished.columns(), 800u) << "the 400 x 300 photo was resized and framed: " << ToUtf8(c.name);
        EXPECT_EQ(folder.FileNames().size(), 2u);
    }
}

TEST(FinishFailures, NothingEnabledWritesTheImageBackOnce)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"plain.tif");
    Magick::Image photo = MakePhoto(120, 80);
    const Magick::Blob tiff = EncodeImage(photo, "TIFF");
    WriteFileBytes(path, std::string(static_cast<const char*>(tiff.data()), tiff.length()));

    const FinishResult result = FinishImageFile(path, NothingEnabled(), false);

    ASSERT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
    const std::string written = ReadFileBytes(path);
    EXPECT_EQ(FormatFromContent(written), "TIFF");
    const Magick::Image back = ReadImageFile(path);
    EXPECT_EQ(back.columns(), 120u);
    EXPECT_EQ(back.rows(), 80u);
}

TEST(FinishFailures, MissingWatermarkIsToldAndTheImageFinishedWithoutIt)
{
    const struct
    {
        const char16_t* watermark;
        bool french;
        const TCHAR* message;
    } cases[] = {
        {u"", false, kWatermarkMissing.english},
        {u"C:\\no\\such\\mark.png", false, kWatermarkMissing.english},
        {u"C:\\no\\such\\mark.png", true, kWatermarkMissing.french},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::u16string path = folder.File(u"photo.jpg");
        WriteFileBytes(path, MakeJpeg(300, 200, ""));
        PostParams p = NothingEnabled();
        p.WatermarkEnable = 1;
        PostParams::SetText(p.WatermarkFilename, c.watermark);
        MessageBoxAnswerer boxes(u"Larkspur");

        const FinishResult result = FinishImageFile(path, p, c.french);

        EXPECT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
        EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{c.message});
    }
}

TEST(FinishFailures, EmptyWatermarkFileIsTreatedAsMissing)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"photo.jpg");
    WriteFileBytes(path, MakeJpeg(300, 200, ""));
    WriteFileBytes(folder.File(u"mark.png"), "");
    PostParams p = NothingEnabled();
    p.WatermarkEnable = 1;
    PostParams::SetText(p.WatermarkFilename, folder.File(u"mark.png"));
    MessageBoxAnswerer boxes(u"Larkspur");

    EXPECT_TRUE(FinishImageFile(path, p, false).succeeded);
    EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{kWatermarkMissing.english});
}

TEST(FinishFailures, UnreadableWatermarkEndsTheImage)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"photo.jpg");
    const std::string original = MakeJpeg(300, 200, "");
    WriteFileBytes(path, original);
    WriteFileBytes(folder.File(u"mark.png"), "garbage, not a picture");
    PostParams p = NothingEnabled();
    p.WatermarkEnable = 1;
    PostParams::SetText(p.WatermarkFilename, folder.File(u"mark.png"));

    EXPECT_FALSE(FinishImageFile(path, p, false).succeeded);
    EXPECT_TRUE(Unchanged(path, original));
}

// The image fails, and its box says that the watermark is the cause: which file, and why.
TEST(FinishFailures, AWatermarkThatIsNoImageIsNamedWithTheReason)
{
    const struct
    {
        const char16_t* name;
        std::string content;
        bool french;
        std::u16string reason; // empty: the library's own, whatever it says
    } cases[] = {
        {u"logo.svg", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" height=\"9\"/>",
         false, kWatermarkNotAnImage.english},
        {u"logo.mvg", "viewbox 0 0 9 9\nfill red\ncircle 4,4 4,1\n", false, kWatermarkNotAnImage.english},
        {u"text.png", "this is only text", true, kWatermarkNotAnImage.french},
        {u"cut.png", MakeWatermarkPng(100, 50).substr(0, 70), false, u""},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::u16string path = folder.File(u"photo.jpg");
        const std::string original = MakeJpeg(300, 200, "");
        WriteFileBytes(path, original);
        const std::u16string mark = folder.File(c.name);
        WriteFileBytes(mark, c.content);
        PostParams p = NothingEnabled();
        p.WatermarkEnable = 1;
        PostParams::SetText(p.WatermarkFilename, mark);

        const FinishResult result = FinishImageFile(path, p, c.french);

        EXPECT_FALSE(result.succeeded) << ToUtf8(c.name);
        const std::u16string head = std::u16string(kWatermarkUnusable.Text(c.french)) + u"\"" + mark + u"\"\n";
        EXPECT_EQ(result.errorMessage.substr(0, head.size()), head) << ToUtf8(result.errorMessage);
        if (c.reason.empty())
            EXPECT_GT(result.errorMessage.size(), head.size()) << ToUtf8(c.name);
        else
            EXPECT_EQ(result.errorMessage.substr(head.size()), c.reason);
        EXPECT_TRUE(Unchanged(path, original)) << ToUtf8(c.name);
    }
}

TEST(FinishFailures, AHugeWatermarkIsRefusedFromItsHeader)
{
    const std::u16string huge = FromNativePath(HUGE_WATERMARK); // 20000 x 20000, 48 KB
    for (const bool french : {false, true}) {
        TempFolder folder;
        const std::u16string path = folder.File(u"photo.jpg");
        const std::string original = MakeJpeg(300, 200, "");
        WriteFileBytes(path, original);
        PostParams p = NothingEnabled();
        p.WatermarkEnable = 1;
        PostParams::SetText(p.WatermarkFilename, huge);

        const FinishResult result = FinishImageFile(path, p, french);

        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.errorMessage,
                  std::u16string(kWatermarkTooLarge.Text(french)) + u"\"" + huge + u"\", 20000 x 20000 pixels.");
        EXPECT_TRUE(Unchanged(path, original));
        EXPECT_EQ(folder.FileNames(), std::vector<std::u16string>{u"photo.jpg"});
    }
}

TEST(FinishFailures, TheWatermarkIsReadOnceWhileItsFileAndOrientationStay)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"mark.png");
    WriteFileBytes(path, MakeWatermarkPng(100, 50));
    const CriticalSectionLock lock(g_csImage);

    const Magick::Image first = LoadWatermark(path, 0, false);
    EXPECT_EQ(LoadWatermark(path, 0, false).constImage(), first.constImage()) << "the mark decoded before";
    const Magick::Image turned = LoadWatermark(path, 1, false);
    EXPECT_NE(turned.constImage(), first.constImage());
    EXPECT_EQ(turned.columns(), 50u);
    WriteFileBytes(path, MakeWatermarkPng(60, 30));
    EXPECT_EQ(LoadWatermark(path, 1, false).columns(), 30u) << "a changed file is read again";
}

TEST(FinishFailures, FontNotFoundIsToldAndArialUsedInstead)
{
    const struct
    {
        bool date;
        bool french;
        const TCHAR* message;
    } cases[] = {
        {true, false, kDateFontMissing.english},
        {true, true, kDateFontMissing.french},
        {false, false, kLegendFontMissing.english},
        {false, true, kLegendFontMissing.french},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        const std::u16string path = folder.File(u"photo.jpg");
        WriteFileBytes(path, MakeJpeg(300, 200, "2011:12:31 10:00:00"));
        PostParams p = NothingEnabled();
        LOGFONTA& font = c.date ? p.DateFont : p.LegendFont;
        std::strcpy(font.lfFaceName, "No Such Face");
        (c.date ? p.DateEnable : p.LegendEnable) = 1;
        MessageBoxAnswerer boxes(u"Larkspur");

        const FinishResult result = FinishImageFile(path, p, c.french);

        EXPECT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
        EXPECT_EQ(boxes.Texts(), std::vector<std::u16string>{c.message});
    }
}

TEST(FinishFailures, EmptyLegendIsSkipped)
{
    TempFolder folder;
    const std::u16string path = folder.File(u"photo.png");
    Magick::Image photo = MakePhoto(300, 200);
    const Magick::Blob png = EncodeImage(photo, "PNG");
    const std::string original(static_cast<const char*>(png.data()), png.length());
    WriteFileBytes(path, original);
    PostParams p = NothingEnabled();
    p.LegendEnable = 1;
    p.LegendString[0] = '\0';

    const FinishResult result = FinishImageFile(path, p, false);

    ASSERT_TRUE(result.succeeded) << ToUtf8(result.errorMessage);
    const Magick::Image back = ReadImageFile(path);
    EXPECT_EQ(back.columns(), 300u);
}

TEST(FinishFailures, ErrorBoxTextCarriesTheImageAndTheLibraryMessage)
{
    const FinishResult failed{false, u"Magick: bad thing", u"C:\\out\\IMG_0001.JPG"};
    EXPECT_EQ(FinishFailureText(failed, false),
              u"Sorry, there was a problem during the postprocessing.\nHere is the precise error message :\n"
              u"C:\\out\\IMG_0001.JPG\nMagick: bad thing");
    EXPECT_EQ(FinishFailureText(failed, true),
              u"Désolé, un problème est survenu durant le post-traitement.\nVoici le message d'erreur précis :\n"
              u"C:\\out\\IMG_0001.JPG\nMagick: bad thing");
}
