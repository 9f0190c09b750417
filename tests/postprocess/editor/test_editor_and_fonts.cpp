#include "tests/support/gtest_native.h"

#include "postprocess/editor/ExternalEditor.h"
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/FontFile.h"
#include "tests/postprocess/ListedFont.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/TestImages.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"

#include <windows.h>
#include <shellapi.h>

#include <cstring>

namespace {

bool SameTextIgnoringCase(const std::u16string& a, const std::u16string& b)
{
    return CompareString(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a.c_str(), -1, b.c_str(), -1) == CSTR_EQUAL;
}

std::vector<std::u16string> ArgumentsOf(const std::u16string& commandLine)
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(commandLine.c_str(), &count);
    std::vector<std::u16string> result(arguments, arguments + count);
    LocalFree(arguments);
    return result;
}

} // namespace

TEST(FontFile, FacesAreFoundByTheBeginningOfTheirListedName)
{
    const struct
    {
        const char16_t* face;
        const char16_t* file;
    } cases[] = {
        {u"Tahoma Bold", u"tahomabd.ttf"},
        {u"tahoma bold", u"tahomabd.ttf"},
        {u"TAHOMA BOLD (TRUETYPE)", u"tahomabd.ttf"},
        {u"Arial", u"arial.ttf"},
        {u"Arial Bold", u"arialbd.ttf"},
    };
    for (const auto& c : cases) {
        std::u16string name, file;
        ASSERT_TRUE(FindFontFile(c.face, name, file)) << ToUtf8(c.face);
        EXPECT_TRUE(SameTextIgnoringCase(file, c.file)) << ToUtf8(c.face) << " gave " << ToUtf8(file);
        EXPECT_TRUE(SameTextIgnoringCase(name.substr(0, std::u16string(c.face).size()), c.face));
    }
}

TEST(FontFile, UnknownOrEmptyFacesAreNotFound)
{
    for (const char16_t* face : {u"", u"No Such Face", u"Tahoma Bold Italic Condensed (TrueType) and more"}) {
        std::u16string name = u"left over", file = u"left over";
        EXPECT_FALSE(FindFontFile(face, name, file)) << ToUtf8(face);
        EXPECT_TRUE(name.empty());
        EXPECT_TRUE(file.empty());
    }
}

TEST(FontFile, RepeatedLookupsStartAgainFromTheFirstFont)
{
    std::u16string first, second, file;
    ASSERT_TRUE(FindFontFile(u"Tahoma", first, file));
    ASSERT_FALSE(FindFontFile(u"No Such Face", second, file));
    ASSERT_TRUE(FindFontFile(u"Tahoma", second, file));
    EXPECT_EQ(first, second);
}

TEST(FontFile, ListedFullPathsStayAndBareNamesLieInTheFontsFolder)
{
    EXPECT_EQ(GetPlatformId(), 2);
    EXPECT_TRUE(SameTextIgnoringCase(FontsFolder(), u"C:\\windows\\Fonts"));
    const struct
    {
        const char16_t* listed;
        std::u16string path;
    } cases[] = {
        {u"tahoma.ttf", FontsFolder() + u"\\tahoma.ttf"},
        {u"Z:\\usr\\share\\fonts\\x.ttf", u"Z:\\usr\\share\\fonts\\x.ttf"},
        {u"D:/fonts/x.ttf", u"D:/fonts/x.ttf"},
        {u"\\\\server\\fonts\\x.ttf", u"\\\\server\\fonts\\x.ttf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FontFilePath(c.listed), c.path) << ToUtf8(c.listed);
}

TEST(FontFile, FontsListedWithAFullPathOrABareNameAreDrawnWith)
{
    // As Wine lists its fonts: a full path outside the fonts folder.
    const ListedFont absolute(TEXT("Lks Absolute Face (TrueType)"),
                              FromNativePath("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"));
    const ListedFont bare(TEXT("Lks Bare Face (TrueType)"), u"tahoma.ttf");
    for (const char* face : {"Lks Absolute Face", "Lks Bare Face"}) {
        TempFolder folder;
        const std::u16string path = folder.File(u"photo.jpg");
        WriteFileBytes(path, MakeJpeg(300, 200, ""));
        PostParams p = PostParams::Defaults();
        p.DateEnable = p.WatermarkEnable = p.ResizeEnable = 0;
        std::strcpy(p.LegendFont.lfFaceName, face);
        MessageBoxAnswerer boxes(u"Larkspur");

        const FinishResult result = FinishImageFile(path, p, false);

        EXPECT_TRUE(result.succeeded) << face << ": " << ToUtf8(result.errorMessage);
        EXPECT_TRUE(boxes.Texts().empty()) << face;
    }
}

TEST(ExternalEditor, QuotedArgumentsReadBackUnchanged)
{
    const struct
    {
        const char16_t* argument;
        const char16_t* quoted;
    } cases[] = {
        {u"C:\\Photos\\IMG 0001.jpg", u"\"C:\\Photos\\IMG 0001.jpg\""},
        {u"C:\\été\\à Noël.tif", u"\"C:\\été\\à Noël.tif\""},
        {u"C:\\folder\\", u"\"C:\\folder\\\\\""},
        {u"say \"cheese\".jpg", u"\"say \\\"cheese\\\".jpg\""},
        {u"a\\\\\"b", u"\"a\\\\\\\\\\\"b\""},
        {u"", u"\"\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuoteCommandLineArgument(c.argument), c.quoted) << ToUtf8(c.argument);
        const std::vector<std::u16string> parsed = ArgumentsOf(u"editor.exe " + QuoteCommandLineArgument(c.argument));
        ASSERT_EQ(parsed.size(), 2u) << ToUtf8(c.argument);
        EXPECT_EQ(parsed[1], c.argument);
    }
}

TEST(ExternalEditor, EditorGetsTheImageAsItsOnlyArgument)
{
    TempFolder folder;
    const std::u16string editor = folder.File(u"Mon Éditeur & co.exe");
    ASSERT_TRUE(CopyFile(FromNativePath(EDITOR_PROBE).c_str(), editor.c_str(), FALSE));
    const std::u16string image = folder.File(u"IMG 0001 été %d & more.jpg");

    ASSERT_TRUE(StartExternalEditor(editor, image));

    const std::u16string output = folder.File(u"arguments.txt");
    for (int i = 0; i < 600 && GetFileAttributes(output.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(50);
    const std::string lines = ReadFileBytes(output);
    const size_t firstEnd = lines.find('\n');
    ASSERT_NE(firstEnd, std::string::npos);
    EXPECT_EQ(lines.substr(firstEnd + 1), ToUtf8(image) + "\n");
}

TEST(ExternalEditor, MissingEditorIsNotStarted)
{
    TempFolder folder;
    EXPECT_FALSE(StartExternalEditor(folder.File(u"no editor.exe"), folder.File(u"a.jpg")));
}
