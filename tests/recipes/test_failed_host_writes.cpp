#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "tests/recipes/RecipesWithHost.h"
#include "tests/support/SmallVolume.h"

#include <string>
#include <vector>

// A host whose write of a recipe or snapshot fails after it has created the file (a full disk leaves
// it empty): the old bytes stay, nothing broken is listed or left, and the user is told.
namespace {

using Names = std::vector<std::u16string>;
using Messages = std::vector<std::u16string>;

const std::string kOldRecipe = "DPPSIM-VRD 1\nbrightness=-4\n";

std::u16string SnapshotImage(const std::u16string& folderName)
{
    return hostsim::FreshTempFolder(folderName) + u"\\IMG_0001.CR2";
}

std::u16string SnapshotFolderOf(const std::u16string& image)
{
    return image.substr(0, image.rfind(u'\\')) + u"\\SnapShots";
}

std::u16string SnapshotOf(const std::u16string& image, int n)
{
    return SnapshotFolderOf(image) + u"\\IMG_0001.CR2_SnapShot" + std::u16string(1, char16_t(u'0' + n)) + u".vrd";
}

void ExpectTheHostsWriteFailed(RecipesWithHost& setup, const std::string& mark)
{
    ASSERT_TRUE(setup.m_host.Command("ping").ok);
    int failed = 0;
    for (const hostsim::LogEvent& e : setup.m_host.EventsSince(mark))
        failed += e.event == "recipe-save-failed";
    EXPECT_EQ(failed, 1);
}

TEST(FailedHostWrites, AnUpdateTheHostCouldNotWriteKeepsTheOldRecipe)
{
    RecipesWithHost setup("[filedlg]\nsave_fails=empty\n");
    const std::u16string file = setup.RecipesFolder() + u"a.vrd";
    ASSERT_TRUE(WriteTextFile(file, kOldRecipe));
    setup.Open();
    setup.Window().RecipeList().SetCurSel(0);
    setup.m_host.Mark("update");
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnUpdateRecipe)),
              Messages{u"Recipe could not be updated...\n Please try again."});
    ExpectTheHostsWriteFailed(setup, "update");
    EXPECT_EQ(ReadTextFile(file), kOldRecipe);
    EXPECT_EQ(FilesIn(setup.RecipesFolder()).size(), 1u) << "no backup is left behind";
    EXPECT_EQ(setup.ListedRecipes(), Names{u"a"});
    EXPECT_EQ(setup.SelectedRecipe(), u"a");
}

TEST(FailedHostWrites, ACreateTheHostCouldNotWriteListsNothingAndLeavesNoFile)
{
    RecipesWithHost setup("[filedlg]\nsave_fails=empty\n");
    setup.Open();
    setup.m_host.Mark("create");
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnCreateRecipe, {{BoxAnswer::Type, u"b"}})),
              Messages{u"Recipe could not be created...\n Please try again."});
    ExpectTheHostsWriteFailed(setup, "create");
    EXPECT_EQ(setup.ListedRecipes(), Names{});
    EXPECT_TRUE(FilesIn(setup.RecipesFolder()).empty());
}

// A snapshot over an old one, and a first one: the old bytes stay, and no empty file is left for a
// restore to find.
TEST(FailedHostWrites, ASnapshotTheHostCouldNotWriteKeepsTheOldOneAndIsReported)
{
    const std::u16string image = SnapshotImage(u"snapshots on a full disk");
    CreateDirectory(SnapshotFolderOf(image).c_str(), nullptr);
    ASSERT_TRUE(WriteTextFile(SnapshotOf(image, 1), kOldRecipe));
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(image) + "\n[filedlg]\nsave_fails=empty\n");
    setup.Open();
    const Messages notCreated{u"SnapShot could not be created...\n Please try again."};
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedSaveSnapshot1)), notCreated);
    EXPECT_EQ(ReadTextFile(SnapshotOf(image, 1)), kOldRecipe);
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedSaveSnapshot2)), notCreated);
    EXPECT_EQ(GetFileAttributes(SnapshotOf(image, 2).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(FilesIn(SnapshotFolderOf(image)).size(), 1u) << "no backup is left behind";

    // Written whole: the old snapshot gives way without a word.
    ASSERT_TRUE(setup.m_host.Command("set filedlg.save_fails none").ok);
    ASSERT_TRUE(setup.m_host.Command("set trackbar 2500 3").ok);
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedSaveSnapshot1)), Messages{});
    EXPECT_NE(ReadTextFile(SnapshotOf(image, 1)).find("brightness=3"), std::string::npos);
    EXPECT_EQ(FilesIn(SnapshotFolderOf(image)).size(), 1u);
}

// The recipes folder on a volume of its own, filled up: the host's own write and the program's copy
// fail for want of room, as on a full disk.
struct FullRecipesFolder
{
    explicit FullRecipesFolder(RecipesWithHost& setup) : volume(setup.RecipesFolder()) {}
    SmallVolume volume;
};

TEST(FailedHostWrites, OnAFullDiskAnUpdateKeepsTheOldRecipeAndSaysTheDiskIsFull)
{
    RecipesWithHost setup;
    const FullRecipesFolder full(setup);
    if (!full.volume.Made())
        GTEST_SKIP() << "this machine cannot mount a volume for the test";
    const std::u16string file = setup.RecipesFolder() + u"a.vrd";
    ASSERT_TRUE(WriteTextFile(file, kOldRecipe));
    ASSERT_TRUE(full.volume.Fill());
    const auto before = FilesIn(setup.RecipesFolder());
    setup.Open();
    setup.Window().RecipeList().SetCurSel(0);
    setup.m_host.Mark("update");
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnUpdateRecipe)),
              Messages{u"Recipe could not be updated...\n Please try again.\nDisk full"});
    ExpectTheHostsWriteFailed(setup, "update");
    EXPECT_EQ(ReadTextFile(file), kOldRecipe);
    EXPECT_EQ(FilesIn(setup.RecipesFolder()), before) << "no backup and no empty file are left behind";
    EXPECT_EQ(setup.ListedRecipes(), Names{u"a"});
}

// The copy of an import fails half-way: it leaves no file in the recipes folder, names the cause, and
// lists nothing.
TEST(FailedHostWrites, OnAFullDiskAnImportLeavesNoBrokenRecipe)
{
    RecipesWithHost setup;
    const FullRecipesFolder full(setup);
    if (!full.volume.Made())
        GTEST_SKIP() << "this machine cannot mount a volume for the test";
    ASSERT_TRUE(full.volume.Fill());
    const auto before = FilesIn(setup.RecipesFolder());
    setup.Open();
    const std::u16string source = hostsim::FreshTempFolder(u"recipes-import-full") + u"\\big.vrd";
    ASSERT_TRUE(WriteTextFile(source, kOldRecipe + std::string(20000, '#')));
    const Messages messages = MessagesOf(setup.Run(
        &CCorvaleDlg::OnImportRecipes, {{BoxAnswer::Type, source.substr(0, source.rfind(u'\\')) + u"\n\"big.vrd\""}}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(u"CopyFile : Could not import " + source + u" failed with error 112", 0), 0u)
        << ToUtf8(messages[0]);
    EXPECT_EQ(setup.ListedRecipes(), Names{});
    EXPECT_EQ(FilesIn(setup.RecipesFolder()), before);
}

// A snapshot never made, or one a failed write left empty: the restore says so and asks nothing of
// the host.
TEST(FailedHostWrites, ARestoreOfASnapshotThatIsNotThereSaysSo)
{
    const std::u16string image = SnapshotImage(u"snapshots never made");
    CreateDirectory(SnapshotFolderOf(image).c_str(), nullptr);
    ASSERT_TRUE(WriteTextFile(SnapshotOf(image, 2), ""));
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(image) + "\n");
    setup.Open();
    const Messages notRestored{u"SnapShot could not be restored...\n Please try again."};
    setup.m_host.Mark("restore");
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedRestoreSnapshot1)), notRestored);
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedRestoreSnapshot2)), notRestored);
    ASSERT_TRUE(setup.m_host.Command("ping").ok);
    for (const hostsim::LogEvent& e : setup.m_host.EventsSince("restore"))
        EXPECT_NE(e.window, "filedlg") << e.event;
}

} // namespace
