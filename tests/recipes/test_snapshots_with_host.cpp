#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "recipes/HostRecipeExchange.h"
#include "tests/recipes/RecipesWithHost.h"

#include <algorithm>
#include <array>
#include <string>

// Snapshots of the image in the host's edit window, and the exchange with the host's recipe dialogs.
namespace {

bool Logged(const std::vector<hostsim::LogEvent>& events, const std::string& event, const std::string& path)
{
    return std::any_of(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
        return e.event == event && (path.empty() || e.Field("path") == path);
    });
}

std::u16string ImageFolder()
{
    return hostsim::FreshTempFolder(u"snapshot images");
}

TEST(SnapshotsWithHost, SavedRestoredAndDeletedBesideTheImage)
{
    const std::u16string images = ImageFolder();
    const std::u16string image = images + u"\\IMG 0001.CR2";
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(image) + "\n");
    CCorvaleDlg& window = setup.Open();
    const std::u16string snapshot = images + u"\\SnapShots\\IMG 0001.CR2_SnapShot2.vrd";

    ASSERT_TRUE(setup.m_host.Command("set trackbar 2500 4").ok);
    setup.m_host.Mark("save");
    window.Focus().m_nWheelSnapshot = 3;
    EXPECT_TRUE(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedSaveSnapshot2)).empty());
    EXPECT_EQ(window.Focus().m_nFocusMode, 17);
    EXPECT_EQ(window.Focus().m_nWheelSnapshot, 0);
    EXPECT_NE(ReadTextFile(snapshot).find("brightness=4"), std::string::npos);
    EXPECT_TRUE(Logged(setup.m_host.EventsSince("save"), "recipe-saved", ToUtf8(snapshot)));

    ASSERT_TRUE(setup.m_host.Command("set trackbar 2500 -2").ok);
    setup.m_host.Mark("restore");
    EXPECT_TRUE(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedRestoreSnapshot2)).empty());
    EXPECT_EQ(window.Focus().m_nFocusMode, 23);
    EXPECT_EQ(window.Focus().m_nWheelSnapshot, 2);
    EXPECT_TRUE(Logged(setup.m_host.EventsSince("restore"), "recipe-loaded", ToUtf8(snapshot)));
    EXPECT_EQ(setup.m_host.Dump("trackbar.2500"), "4");

    // Another snapshot's file and a file the user keeps there stay.
    ASSERT_TRUE(WriteTextFile(images + u"\\SnapShots\\IMG 0001.CR2_SnapShot3.vrd", "three"));
    window.Focus().m_nFocusMode = 99;
    EXPECT_TRUE(setup.Run(&CCorvaleDlg::OnBnClickedDeleteSnapshot2).empty());
    EXPECT_EQ(window.Focus().m_nFocusMode, 99) << "delete leaves the focus mode";
    const auto left = FilesIn(images + u"\\SnapShots");
    EXPECT_EQ(left.count(u"IMG 0001.CR2_SnapShot2.vrd"), 0u);
    EXPECT_EQ(left.count(u"IMG 0001.CR2_SnapShot3.vrd"), 1u);
}

// After a restore, also one whose dialog never came, the panel shows the host's levels as they are now.
TEST(SnapshotsWithHost, ARestoreReadsTheHostsLevelsIntoThePanel)
{
    const std::u16string images = ImageFolder();
    CreateDirectory((images + u"\\SnapShots").c_str(), nullptr);
    ASSERT_TRUE(
        WriteTextFile(images + u"\\SnapShots\\IMG 0002.CR2_SnapShot1.vrd", "DPPSIM-VRD 1\nlevels=10,240,20,80\n"));
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(images + u"\\IMG 0002.CR2") + "\n");
    CCorvaleDlg& window = setup.Open();
    struct Case
    {
        const char* appear; // when the host's recipe dialog appears; nullptr: as the host starts
        const char* levelsBefore;
        std::vector<std::u16string> messages;
        const char* levelsAfter;
        std::array<int, 4> panel; // input black, input-white gap, output black and output-white gap
    };
    const Case cases[] = {
        {nullptr, "0,255,0,255", {}, "10,240,20,80", {10, 15, 8, 69}},
        {"never",
         "30,200,0,255",
         {u"SnapShot could not be restored...\n Please try again."},
         "30,200,0,255",
         {30, 55, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string what = c.appear ? c.appear : "at once";
        if (c.appear) {
            ASSERT_TRUE(setup.m_host.Command(std::string("set filedlg.appear_ms ") + c.appear).ok);
        }
        ASSERT_TRUE(setup.m_host.Command(std::string("set levels ") + c.levelsBefore).ok);
        window.Histogram().m_nLevels = {1, 2, 3, 4};
        EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedRestoreSnapshot1)), c.messages) << what;
        EXPECT_EQ(setup.m_host.Dump("levels.applied"), c.levelsAfter) << what;
        EXPECT_EQ(window.Histogram().m_nLevels, c.panel) << what;
    }
}

// A title that names no plain absolute image leaves every snapshot button without effect: no folder,
// no file, nothing typed into the host.
TEST(SnapshotsWithHost, WildcardAndRelativeTitlesAreRefused)
{
    const std::u16string images = ImageFolder();
    ASSERT_TRUE(WriteTextFile(images + u"\\a.CR2", "a"));
    CreateDirectory((images + u"\\SnapShots").c_str(), nullptr);
    ASSERT_TRUE(WriteTextFile(images + u"\\SnapShots\\a.CR2_SnapShot1.vrd", "kept"));
    RecipesWithHost setup("[edit]\nopen=0\n");
    CCorvaleDlg& window = setup.Open();
    const std::string titles[] = {
        "x - Edit image [" + ToUtf8(images) + "\\*.CR2]",
        "x - Edit image [" + ToUtf8(images) + "\\?.CR2]",
        "x - Edit image [SnapShots\\..\\a.CR2]",
        "x - Edit image [a.CR2]",
        "x - Edit image no bracket",
    };
    const auto before = FilesIn(images + u"\\SnapShots");
    for (const std::string& title : titles) {
        ASSERT_TRUE(setup.m_host.Command("close edit").ok);
        ASSERT_TRUE(setup.m_host.Command("set edit.title " + title).ok);
        ASSERT_TRUE(setup.m_host.Command("open edit").ok);
        setup.m_host.Mark(title);
        for (auto command : {&CCorvaleDlg::OnBnClickedSaveSnapshot1, &CCorvaleDlg::OnBnClickedRestoreSnapshot1,
                             &CCorvaleDlg::OnBnClickedDeleteSnapshot1})
            EXPECT_TRUE(setup.Run(command).empty()) << title;
        for (const hostsim::LogEvent& e : setup.m_host.EventsSince(title))
            EXPECT_NE(e.event, "command") << title;
        EXPECT_EQ(FilesIn(images + u"\\SnapShots"), before) << title;
        EXPECT_EQ(window.Focus().m_nWheelSnapshot, 1) << "the restore went ahead as far as the path";
    }
}

struct VariantCase
{
    RecipeExchangeVariant variant;
    std::u16string notAppeared; // the message when the dialog never comes
    std::u16string noNameBox; // the message when the dialog has no file-name box
};
const VariantCase kVariants[] = {
    {RecipeExchangeVariant::SaveRecipe, u"", u"edit non trouvé"},
    {RecipeExchangeVariant::ApplyRecipe, u"Recipe could not be applied...\n Please try again.", u""},
    {RecipeExchangeVariant::SaveSnapshot, u"SnapShot could not be created...\n Please try again.", u"edit non trouvé"},
    {RecipeExchangeVariant::RestoreSnapshot, u"SnapShot could not be restored...\n Please try again.", u""},
};

std::vector<std::u16string> Expected(const std::u16string& message)
{
    return message.empty() ? std::vector<std::u16string>{} : std::vector<std::u16string>{message};
}

TEST(RecipeExchange, EachVariantGivesUpOnADialogThatNeverComesOrHasNoFileNameBox)
{
    RecipesWithHost setup("[filedlg]\nappear_ms=never\n");
    setup.Open();
    const CString path = (setup.RecipesFolder() + u"x.vrd").c_str();
    for (const VariantCase& c : kVariants) {
        bool appeared = true;
        const auto boxes =
            RunAnswering(setup.Handle(), [&] { appeared = RunHostRecipeExchange(c.variant, path).dialogAppeared; });
        EXPECT_FALSE(appeared);
        EXPECT_EQ(MessagesOf(boxes), Expected(c.notAppeared)) << int(c.variant);
    }
    ASSERT_TRUE(setup.m_host.Command("set filedlg.appear_ms 100").ok);
    ASSERT_TRUE(setup.m_host.Command("set filedlg.omit_edit 1").ok);
    for (const VariantCase& c : kVariants) {
        bool appeared = false;
        const auto boxes =
            RunAnswering(setup.Handle(), [&] { appeared = RunHostRecipeExchange(c.variant, path).dialogAppeared; });
        EXPECT_TRUE(appeared);
        EXPECT_EQ(MessagesOf(boxes), Expected(c.noNameBox)) << int(c.variant);
        ASSERT_TRUE(setup.m_host.Command("close filedlg").ok);
    }
    EXPECT_TRUE(FilesIn(setup.RecipesFolder()).empty());
}

// The path goes in between quotes, blanks and all.
TEST(RecipeExchange, TypesTheQuotedPathIntoTheRecipeDialog)
{
    RecipesWithHost setup;
    setup.Open();
    const std::u16string path = setup.RecipesFolder() + u"with blanks in it.vrd";
    setup.m_host.Mark("exchange");
    const auto outcome = RunHostRecipeExchange(RecipeExchangeVariant::SaveRecipe, CString(path.c_str()));
    EXPECT_TRUE(outcome.dialogAppeared);
    const auto events = setup.m_host.EventsSince("exchange");
    const bool typed = std::any_of(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
        return e.event == "edit-write" && e.Field("text") == "\"" + ToUtf8(path) + "\"";
    });
    EXPECT_TRUE(typed);
    EXPECT_TRUE(Logged(events, "recipe-saved", ToUtf8(path)));
}

} // namespace
