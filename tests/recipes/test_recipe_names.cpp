#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "hostsim/HostSimSession.h"
#include "recipes/RecipeFiles.h"
#include "recipes/RecipeNames.h"
#include "recipes/Snapshots.h"
#include "tests/recipes/RecipeTestSupport.h"

#include <string>

namespace {

std::string Show(const CString& text)
{
    return ToUtf8(text.Str());
}

TEST(RecipeNames, AreOneFileNameComponentOfTheRecipesFolder)
{
    const struct
    {
        std::u16string name;
        bool valid;
    } cases[] = {
        {u"Portrait soft", true}, {u"été 2024", true},    {u"a.b", true},        {u"..\\x", false},
        {u"a/b", false},          {u"a\\b", false},       {u"c:x", false},       {u"a*", false},
        {u"a?", false},           {u"say \"hi\"", false}, {u"a<b", false},       {u"a>b", false},
        {u"a|b", false},          {u"tab\there", false},  {u"", false},          {u".", false},
        {u"..", false},           {u"trailing.", false},  {u"trailing ", false}, {u"CON", false},
        {u"con", false},          {u"nul.txt", false},    {u"NUL .vrd", false},  {u"COM1", false},
        {u"lpt9.x", false},       {u"CONSOLE", true},     {u"COM10", true},      {std::u16string(300, u'x'), false},
    };
    const std::u16string folder = hostsim::FreshTempFolder(u"recipe-names") + u"\\";
    for (const auto& c : cases)
        EXPECT_EQ(IsValidRecipeName(CString(folder.c_str()), CString(c.name.c_str())), c.valid) << ToUtf8(c.name);
    EXPECT_TRUE(FilesIn(folder).empty()) << "the name test leaves nothing behind";
}

TEST(RecipeNames, TheNameTestLeavesAnExistingFileOfTheNameAsItWas)
{
    const std::u16string folder = hostsim::FreshTempFolder(u"recipe-name-test") + u"\\";
    ASSERT_TRUE(WriteTextFile(folder + u"Kept", "the user's file"));
    const auto before = FilesIn(folder);
    EXPECT_TRUE(IsValidRecipeName(CString(folder.c_str()), TEXT("Kept")));
    EXPECT_EQ(FilesIn(folder), before);
    EXPECT_EQ(ReadTextFile(folder + u"Kept"), "the user's file");
}

TEST(RecipeNames, AreTrimmedOfWhiteSpace)
{
    EXPECT_EQ(TrimRecipeName(TEXT("  foo \t")), TEXT("foo"));
    EXPECT_EQ(TrimRecipeName(TEXT("   ")), TEXT(""));
    EXPECT_EQ(TrimRecipeName(TEXT("a b")), TEXT("a b"));
}

TEST(SnapshotPaths, ComeFromTheBracketedImagePathOfTheEditWindowsTitle)
{
    const struct
    {
        std::u16string title;
        int n;
        std::u16string path;
    } cases[] = {
        {u"IMG_1.CR2 - Edit image [D:\\Shots\\IMG_1.CR2]", 3, u"D:\\Shots\\SnapShots\\IMG_1.CR2_SnapShot3.vrd"},
        {u"IMG_1.CR2 - Edit image [D:\\Shots\\IMG_1.CR2 *]", 3, u"D:\\Shots\\SnapShots\\IMG_1.CR2_SnapShot3.vrd"},
        {u"x [D:\\a [b]\\IMG.CR2] y", 1, u"D:\\a [b]\\SnapShots\\IMG.CR2_SnapShot1.vrd"},
        {u"[D:\\Shots\\with blank.CR2]", 5, u"D:\\Shots\\SnapShots\\with blank.CR2_SnapShot5.vrd"},
        {u"[\\\\server\\share\\IMG.CR2]", 2, u"\\\\server\\share\\SnapShots\\IMG.CR2_SnapShot2.vrd"},
        // No path between brackets, or none the files may be named after.
        {u"IMG_1.CR2 - Edit image [D:\\Shots\\IMG_1.CR2", 1, u""},
        {u"]", 1, u""},
        {u"", 1, u""},
        {u"[IMG_1.CR2]", 1, u""},
        {u"[Shots\\IMG_1.CR2]", 1, u""},
        {u"[..\\IMG_1.CR2]", 1, u""},
        {u"[\\Shots\\IMG_1.CR2]", 1, u""},
        {u"[D:\\Shots\\*.CR2]", 1, u""},
        {u"[D:\\Shots\\IMG_?.CR2]", 1, u""},
        {u"[D:\\Shots\\\"IMG\".CR2]", 1, u""},
        {u"[D:\\Shots\\]", 1, u""},
        {u"[D:\\Shots\\IMG_1.CR2]", 6, u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(SnapshotPathFromTitle(CString(c.title.c_str()), c.n)), ToUtf8(c.path)) << ToUtf8(c.title);
}

TEST(RecycleExistingFile, TakesOneExistingFileAndNeverAPattern)
{
    const std::u16string folder = hostsim::FreshTempFolder(u"recycle") + u"\\";
    ASSERT_TRUE(WriteTextFile(folder + u"a1.vrd", "1"));
    ASSERT_TRUE(WriteTextFile(folder + u"a2.vrd", "2"));
    CreateDirectory((folder + u"dir.vrd").c_str(), nullptr);
    EXPECT_FALSE(RecycleExistingFile(CString((folder + u"a*.vrd").c_str())));
    EXPECT_FALSE(RecycleExistingFile(CString((folder + u"a?.vrd").c_str())));
    EXPECT_FALSE(RecycleExistingFile(CString((folder + u"dir.vrd").c_str())));
    EXPECT_FALSE(RecycleExistingFile(CString((folder + u"missing.vrd").c_str())));
    EXPECT_EQ(FilesIn(folder).size(), 2u);
    EXPECT_TRUE(RecycleExistingFile(CString((folder + u"a1.vrd").c_str())));
    EXPECT_EQ(FilesIn(folder).count(u"a1.vrd"), 0u);
    EXPECT_EQ(FilesIn(folder).count(u"a2.vrd"), 1u);
    EXPECT_NE(GetFileAttributes((folder + u"dir.vrd").c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
