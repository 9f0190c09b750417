#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "framework/app/WinThread.h"
#include "tests/postprocess/options/Screenshot.h"
#include "tests/recipes/RecipesWithHost.h"
#include "tests/support/ImmutableFolder.h"

#include <algorithm>
#include <string>
#include <vector>

// The recipe list's commands beside the simulated host, on real files in a documents folder of the
// test's own.
namespace {

using Names = std::vector<std::u16string>;
using Messages = std::vector<std::u16string>;

const std::u16string kNotValid = u"Sorry this name is not valid !";
const std::u16string kEmpty = u"Sorry, a recipe name can not be empty !";
const std::u16string kListed = u"Sorry, this name already exists !";

std::vector<BoxAnswer> Typed(const std::u16string& text)
{
    return {{BoxAnswer::Type, text}};
}

TEST(RecipesWithHost, CreateListsTheRecipeOnceTheHostHasWrittenIt)
{
    RecipesWithHost setup;
    setup.Open();
    setup.m_host.Mark("create");
    const auto boxes = setup.Run(&CCorvaleDlg::OnCreateRecipe, Typed(u"  Portrait soft "));
    EXPECT_EQ(MessagesOf(boxes), Messages{});
    const std::u16string file = setup.RecipesFolder() + u"Portrait soft.vrd";
    EXPECT_EQ(RecipeLines(file).rfind("DPPSIM-VRD 1", 0), 0u);
    EXPECT_EQ(setup.ListedRecipes(), Names{u"Portrait soft"});
    EXPECT_EQ(setup.SelectedRecipe(), u"Portrait soft");
    const auto events = setup.m_host.EventsSince("create");
    const bool saved = std::any_of(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
        return e.event == "recipe-saved" && e.Field("path") == ToUtf8(file);
    });
    EXPECT_TRUE(saved);
    // The command went to the edit window, which exists beside the main window.
    const bool toEdit = std::any_of(events.begin(), events.end(), [](const hostsim::LogEvent& e) {
        return e.window == "edit" && e.event == "command" && e.Field("id") == "31111";
    });
    EXPECT_TRUE(toEdit);
}

TEST(RecipesWithHost, BadNamesAreRefusedWithNothingCreatedChangedOrDeleted)
{
    RecipesWithHost setup;
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"foo.vrd", "DPPSIM-VRD 1\nbrightness=2\n"));
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"Kept", "not a recipe"));
    ASSERT_TRUE(WriteTextFile(setup.m_documents.Documents() + u"\\Orvik\\x.vrd", "outside the recipes folder"));
    setup.Open();
    const auto before = FilesIn(setup.RecipesFolder());
    const auto parentBefore = FilesIn(setup.m_documents.Documents() + u"\\Orvik");
    const struct
    {
        std::u16string name;
        std::u16string message;
    } cases[] = {
        {u"..\\x", kNotValid},     {u"a/b", kNotValid},
        {u"CON", kNotValid},       {u"nul.txt", kNotValid},
        {u"a*", kNotValid},        {u"", kEmpty},
        {u"   ", kEmpty},          {u" foo", kListed},
        {u"FOO", kListed},         {std::u16string(300, u'n'), kNotValid},
        {u"trailing.", kNotValid},
    };
    setup.m_host.Mark("bad names");
    for (const auto& c : cases) {
        const auto boxes = setup.Run(&CCorvaleDlg::OnCreateRecipe, Typed(c.name));
        EXPECT_EQ(MessagesOf(boxes), Messages{c.message}) << ToUtf8(c.name);
        EXPECT_EQ(setup.ListedRecipes(), Names{u"foo"}) << ToUtf8(c.name);
        EXPECT_EQ(FilesIn(setup.RecipesFolder()), before) << ToUtf8(c.name);
    }
    EXPECT_EQ(FilesIn(setup.m_documents.Documents() + u"\\Orvik"), parentBefore);
    for (const hostsim::LogEvent& e : setup.m_host.EventsSince("bad names"))
        EXPECT_NE(e.event, "command") << "no bad name reaches the host";
    // Renaming to a bad name is refused the same way.
    setup.Window().RecipeList().SetCurSel(0);
    for (const auto& c : cases) {
        const auto boxes = setup.Run(&CCorvaleDlg::OnRenameRecipe, Typed(c.name));
        EXPECT_EQ(MessagesOf(boxes), Messages{c.message}) << ToUtf8(c.name);
        EXPECT_EQ(FilesIn(setup.RecipesFolder()), before) << ToUtf8(c.name);
    }
}

// The file already there is not listed; a host that leaves it as it was has saved nothing.
TEST(RecipesWithHost, ARecipeIsListedOnlyWhenTheHostWroteItsFile)
{
    RecipesWithHost setup("[filedlg]\nomit_ok=1\n");
    setup.Open();
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"ghost.vrd", "left by someone"));
    const auto before = FilesIn(setup.RecipesFolder());
    const auto boxes = setup.Run(&CCorvaleDlg::OnCreateRecipe, Typed(u"ghost"));
    EXPECT_EQ(MessagesOf(boxes), Messages{u"Recipe could not be created...\n Please try again."});
    EXPECT_EQ(setup.ListedRecipes(), Names{});
    EXPECT_EQ(FilesIn(setup.RecipesFolder()), before);
}

TEST(RecipesWithHost, UpdateKeepsTheOldRecipeUntilTheHostHasSavedTheNewOne)
{
    RecipesWithHost setup;
    const std::u16string file = setup.RecipesFolder() + u"Warm.vrd";
    ASSERT_TRUE(WriteTextFile(file, "DPPSIM-VRD 1\nbrightness=-4\n"));
    setup.Open();
    setup.Window().RecipeList().SetCurSel(0);

    // The host's dialog never comes: the old file is back under its name, still listed and selected.
    ASSERT_TRUE(setup.m_host.Command("set filedlg.appear_ms never").ok);
    const auto failed = setup.Run(&CCorvaleDlg::OnUpdateRecipe);
    EXPECT_EQ(MessagesOf(failed), Messages{u"Recipe could not be updated...\n Please try again."});
    EXPECT_EQ(ReadTextFile(file), "DPPSIM-VRD 1\nbrightness=-4\n");
    EXPECT_EQ(FilesIn(setup.RecipesFolder()).size(), 1u) << "no backup is left behind";
    EXPECT_EQ(setup.ListedRecipes(), Names{u"Warm"});
    EXPECT_EQ(setup.SelectedRecipe(), u"Warm");

    ASSERT_TRUE(setup.m_host.Command("set filedlg.appear_ms 100").ok);
    ASSERT_TRUE(setup.m_host.Command("set trackbar 2500 3").ok);
    const auto updated = setup.Run(&CCorvaleDlg::OnUpdateRecipe);
    EXPECT_EQ(MessagesOf(updated), Messages{});
    EXPECT_NE(ReadTextFile(file).find("brightness=3"), std::string::npos);
    EXPECT_EQ(FilesIn(setup.RecipesFolder()).size(), 1u);
    EXPECT_EQ(setup.SelectedRecipe(), u"Warm");
}

TEST(RecipesWithHost, RenameMovesTheFileAndFailsWithoutChangingTheList)
{
    RecipesWithHost setup;
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"Old.vrd", "old"));
    setup.Open();
    CComboBox& list = setup.Window().RecipeList();
    list.SetCurSel(0);
    const auto sameName = setup.Run(&CCorvaleDlg::OnRenameRecipe, Typed(u"OLD"));
    EXPECT_EQ(MessagesOf(sameName), Messages{kListed});
    ASSERT_EQ(sameName.size(), 2u);
    EXPECT_EQ(sameName[0].text, u"Old") << "the dialog opens on the old name";

    // A file of the new name that is not listed: the move fails and nothing changes.
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"Taken.vrd", "taken"));
    const auto blocked = setup.Run(&CCorvaleDlg::OnRenameRecipe, Typed(u"Taken"));
    ASSERT_EQ(MessagesOf(blocked).size(), 1u);
    EXPECT_EQ(MessagesOf(blocked)[0].rfind(u"MoveFile : Could not rename the recipe file failed with error ", 0), 0u);
    EXPECT_EQ(setup.ListedRecipes(), Names{u"Old"});
    EXPECT_EQ(ReadTextFile(setup.RecipesFolder() + u"Taken.vrd"), "taken");

    list.SetCurSel(0);
    const auto renamed = setup.Run(&CCorvaleDlg::OnRenameRecipe, Typed(u" New "));
    EXPECT_EQ(MessagesOf(renamed), Messages{});
    EXPECT_EQ(setup.ListedRecipes(), Names{u"New"});
    EXPECT_EQ(setup.SelectedRecipe(), u"New");
    EXPECT_EQ(ReadTextFile(setup.RecipesFolder() + u"New.vrd"), "old");
    EXPECT_EQ(FilesIn(setup.RecipesFolder()).count(u"Old.vrd"), 0u);
}

TEST(RecipesWithHost, DeleteRecyclesTheFileAndSelectsNothing)
{
    RecipesWithHost setup;
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"a.vrd", "a"));
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"b.vrd", "b"));
    setup.Open();
    setup.Window().RecipeList().SetCurSel(0);
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnDeleteRecipe)), Messages{});
    EXPECT_EQ(setup.ListedRecipes(), Names{u"b"});
    EXPECT_EQ(setup.SelectedRecipe(), u"");
    EXPECT_EQ(FilesIn(setup.RecipesFolder()).count(u"a.vrd"), 0u);
    EXPECT_EQ(ReadTextFile(setup.RecipesFolder() + u"b.vrd"), "b");
    // Nothing selected: nothing happens.
    EXPECT_TRUE(setup.Run(&CCorvaleDlg::OnDeleteRecipe).empty());
    EXPECT_EQ(setup.ListedRecipes(), Names{u"b"});
}

TEST(RecipesWithHost, ImportCopiesEachFileUnlessItsNameIsTakenInAnyCase)
{
    RecipesWithHost setup;
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"foo.vrd", "listed"));
    setup.Open();
    // On disk but not listed: the copy must not go over it.
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"bar.vrd", "the folder's own"));
    const std::u16string source = hostsim::FreshTempFolder(u"recipes-import");
    for (const char16_t* name : {u"new one.vrd", u"BAR.vrd", u"Foo.vrd"})
        ASSERT_TRUE(WriteTextFile(source + u"\\" + name, "imported " + ToUtf8(name)));
    const auto boxes =
        setup.Run(&CCorvaleDlg::OnImportRecipes, Typed(source + u"\n\"new one.vrd\" \"BAR.vrd\" \"Foo.vrd\""));
    const std::u16string exists = u"Sorry, the following recipe has not been imported because it already exists : ";
    EXPECT_EQ(MessagesOf(boxes), (Messages{exists + u"BAR", exists + u"Foo"}));
    EXPECT_EQ(setup.ListedRecipes(), (Names{u"foo", u"new one"}));
    EXPECT_EQ(setup.SelectedRecipe(), u"");
    EXPECT_EQ(ReadTextFile(setup.RecipesFolder() + u"new one.vrd"), "imported new one.vrd");
    EXPECT_EQ(ReadTextFile(setup.RecipesFolder() + u"bar.vrd"), "the folder's own");
    EXPECT_EQ(ReadTextFile(setup.RecipesFolder() + u"foo.vrd"), "listed");
}

// No file at all can be made in a recipes folder that cannot be written: create, rename and import
// say so (import once, whatever the number of files), send nothing to the host and leave the list of
// the one recipe "Old" as it was.
void ExpectEachCommandSaysTheFolderCannotBeWritten(RecipesWithHost& setup)
{
    const std::u16string source = hostsim::FreshTempFolder(u"recipes-import-unwritable");
    for (const char16_t* name : {u"one.vrd", u"two.vrd"})
        ASSERT_TRUE(WriteTextFile(source + u"\\" + name, "imported"));
    const Messages notWritable{u"Sorry, the recipes folder can not be written:\n" + setup.RecipesFolder()};
    setup.m_host.Mark("unwritable");
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnCreateRecipe, Typed(u"New"))), notWritable);
    setup.Window().RecipeList().SetCurSel(0);
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnRenameRecipe, Typed(u"Renamed"))), notWritable);
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnImportRecipes, Typed(source + u"\n\"one.vrd\" \"two.vrd\""))),
              notWritable);
    EXPECT_EQ(setup.ListedRecipes(), Names{u"Old"});
    for (const hostsim::LogEvent& e : setup.m_host.EventsSince("unwritable"))
        EXPECT_NE(e.event, "command") << "nothing reaches the host";
}

TEST(RecipesWithHost, AReadOnlyRecipesFolderIsSaidToBeSo)
{
    RecipesWithHost setup;
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"Old.vrd", "old"));
    setup.Open();
    const auto before = FilesIn(setup.RecipesFolder());
    {
        const ImmutableFolder readOnly(setup.RecipesFolder());
        if (!readOnly.Made())
            GTEST_SKIP() << "this machine cannot make a folder read-only for its root";
        ExpectEachCommandSaysTheFolderCannotBeWritten(setup);
    }
    EXPECT_EQ(FilesIn(setup.RecipesFolder()), before);
}

TEST(RecipesWithHost, AFileInPlaceOfTheRecipesFolderIsSaidToBeAFolderThatCannotBeWritten)
{
    RecipesWithHost setup;
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"Old.vrd", "old"));
    setup.Open();
    const std::u16string folder = setup.RecipesFolder().substr(0, setup.RecipesFolder().size() - 1);
    ASSERT_TRUE(MoveFileW(folder.c_str(), (folder + u" aside").c_str()));
    ASSERT_TRUE(WriteTextFile(folder, "a file where the folder was"));
    ExpectEachCommandSaysTheFolderCannotBeWritten(setup);
    EXPECT_EQ(ReadTextFile(folder), "a file where the folder was");
}

TEST(RecipesWithHost, ExportCopiesTheRecipeToTheChosenFile)
{
    RecipesWithHost setup;
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"Mono.vrd", "mono"));
    setup.Open();
    setup.Window().RecipeList().SetCurSel(0);
    const std::u16string target = hostsim::FreshTempFolder(u"recipes-export") + u"\\Mono copy.vrd";
    const auto boxes = setup.Run(&CCorvaleDlg::OnExportRecipe, Typed(target));
    EXPECT_EQ(MessagesOf(boxes), Messages{});
    EXPECT_EQ(ReadTextFile(target), "mono");
    EXPECT_EQ(setup.ListedRecipes(), Names{u"Mono"});
}

TEST(RecipesWithHost, ChoosingARecipeAppliesItInTheHostsEditWindow)
{
    RecipesWithHost setup;
    const std::u16string file = setup.RecipesFolder() + u"Bright.vrd";
    ASSERT_TRUE(WriteTextFile(file, "DPPSIM-VRD 1\nbrightness=5\nlevels=0,255,0,255\nstyle=0|Standard\n"));
    setup.Open();
    setup.Window().RecipeList().SetCurSel(0);
    setup.m_host.Mark("apply");
    EXPECT_TRUE(setup.Run(&CCorvaleDlg::OnCbnSelchangeRecipe).empty());
    EXPECT_EQ(setup.m_host.Dump("trackbar.2500"), "5");
    const auto events = setup.m_host.EventsSince("apply");
    const bool loaded = std::any_of(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
        return e.event == "recipe-loaded" && e.Field("path") == ToUtf8(file);
    });
    EXPECT_TRUE(loaded);
    EXPECT_EQ(setup.SelectedRecipe(), u"Bright");
}

} // namespace

namespace {

TEST(RecipesWithHost, ScreenshotOfTheRecipeMenuOpen)
{
    RecipesWithHost setup;
    for (const char16_t* name : {u"Landscape warm.vrd", u"Portrait soft.vrd", u"Studio.vrd"})
        ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + name, "DPPSIM-VRD 1\n"));
    CCorvaleDlg& window = setup.Open();
    CComboBoxMenu& recipes = window.RecipeList();
    recipes.ShowWindow(SW_SHOW);
    recipes.SetCurSel(1);
    RECT listRect{};
    recipes.GetWindowRect(&listRect);
    bool shot = false;
    WinThread shooter([&] {
        for (int i = 0; i < 500; ++i, Sleep(10)) {
            HWND popup = FindWindow(TEXT("#32768"), nullptr);
            if (!popup || !IsWindowVisible(popup))
                continue;
            Sleep(200);
            RECT menuRect{};
            GetWindowRect(popup, &menuRect);
            RECT both{};
            UnionRect(&both, &listRect, &menuRect);
            InflateRect(&both, 8, 8);
            SaveScreenPicture(both, std::string(RECIPE_SCREENSHOT_DIR) + "/recipe-menu-open.png");
            shot = true;
            PostMessage(popup, WM_KEYDOWN, VK_ESCAPE, 0);
            return;
        }
    });
    const CPoint at(listRect.left + 10, listRect.bottom - 4);
    window.ShowRecipeMenu(at.x, at.y);
    shooter.Join();
    EXPECT_TRUE(shot);
}

} // namespace
