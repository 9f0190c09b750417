#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "hostlink/HostSend.h"
#include "recipes/PictureStyleItems.h"
#include "settings/NumberedList.h"
#include "tests/recipes/RecipesWithHost.h"
#include "tests/support/WaitUntil.h"

#include <algorithm>
#include <functional>
#include <string>

// A host whose windows stop answering while the program waits on them, and snapshots the host did not
// write: the user interface comes back within the exchange's bound, says what failed, and nothing
// reaches the host after the program has given up.
namespace {

// The exchange's bound: 5 s for the dialog to appear, 1 s for its file name, 5 s to close.
constexpr DWORD kExchangeBoundMs = 11000;
// Longer than that bound, so that an operation waiting for the host could not end within it.
constexpr DWORD kStallMs = 15000;

const std::u16string kSnapshotNotCreated = u"SnapShot could not be created...\n Please try again.";
const std::u16string kStyleNotApplied = u"Picture style could not be applied...\n Please try again.";

struct Timed
{
    std::vector<std::u16string> messages;
    bool inTime = false; // the operation gave the user interface back within its bound
};

Timed RunWithinBound(RecipesWithHost& setup, const std::function<void()>& operation, DWORD boundMs = kExchangeBoundMs)
{
    const DWORD start = GetTickCount();
    Timed timed;
    timed.messages = MessagesOf(RunAnswering(setup.Handle(), operation));
    timed.inTime = GetTickCount() - start < boundMs;
    return timed;
}

int Count(const std::vector<hostsim::LogEvent>& events, const std::string& window, const std::string& event)
{
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const hostsim::LogEvent& e) {
        return e.window == window && e.event == event;
    }));
}

// After the host has answered again: the file dialog got no text and no press of OK since `mark`.
void ExpectNothingReachedTheDialog(RecipesWithHost& setup, const std::string& mark, const std::string& what)
{
    ASSERT_TRUE(setup.m_host.Command("ping").ok) << what;
    const auto events = setup.m_host.EventsSince(mark);
    EXPECT_EQ(Count(events, "filedlg", "edit-write"), 0) << what;
    EXPECT_EQ(Count(events, "filedlg", "lbuttondown"), 0) << what;
    EXPECT_EQ(Count(events, "filedlg", "ok"), 0) << what;
}

// After the host has answered again: no file dialog was asked for since `mark`, none is open.
void ExpectNoDialogWasAskedFor(RecipesWithHost& setup, const std::string& mark, const std::string& what)
{
    ASSERT_TRUE(setup.m_host.Command("ping").ok) << what;
    EXPECT_EQ(Count(setup.m_host.EventsSince(mark), "filedlg", "request"), 0) << what;
    EXPECT_EQ(setup.m_host.Dump("filedlg.open"), "0") << what;
}

std::u16string SnapshotImage(const std::u16string& folderName)
{
    return hostsim::FreshTempFolder(folderName) + u"\\IMG_0001.CR2";
}

std::u16string SnapshotOf(const std::u16string& image, int n)
{
    const size_t slash = image.rfind(u'\\');
    return image.substr(0, slash + 1) + u"SnapShots\\" + image.substr(slash + 1) + u"_SnapShot" +
           std::u16string(1, char16_t(u'0' + n)) + u".vrd";
}

// The dialog's search and each step of typing the name: whichever of them the host's dialog sleeps
// over, the save gives up with its message, and the dialog receives nothing more.
TEST(UnansweringHost, ASnapshotSaveGivesUpOnADialogThatStopsAnswering)
{
    const std::u16string image = SnapshotImage(u"stalled snapshots");
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(image) + "\n[filedlg]\nstall_ms=" + std::to_string(kStallMs) +
                          "\n");
    CCorvaleDlg& window = setup.Open();
    struct Case
    {
        const char* message; // the message the dialog sleeps over
        int editWrites; // the one the host was already handling when the program gave up
    };
    const Case cases[] = {{"CB_GETCURSEL", 0}, {"EM_SETSEL", 0}, {"EM_GETSEL", 0}, {"EM_REPLACESEL", 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(setup.m_host.Command(std::string("set filedlg.stall_on ") + c.message).ok);
        setup.m_host.Mark(c.message);
        const Timed timed = RunWithinBound(setup, [&] { window.OnBnClickedSaveSnapshot1(); });
        EXPECT_TRUE(timed.inTime) << c.message;
        EXPECT_EQ(timed.messages, std::vector<std::u16string>{kSnapshotNotCreated}) << c.message;
        ASSERT_TRUE(setup.m_host.WaitFor("filedlg", "stall-over", kStallMs + 5000)) << c.message;
        ASSERT_TRUE(setup.m_host.Command("ping").ok);
        const auto events = setup.m_host.EventsSince(c.message);
        EXPECT_EQ(Count(events, "filedlg", "edit-write"), c.editWrites) << c.message;
        EXPECT_EQ(Count(events, "filedlg", "lbuttondown"), 0) << c.message;
        EXPECT_EQ(Count(events, "filedlg", "recipe-saved"), 0) << c.message;
        EXPECT_EQ(GetFileAttributes(SnapshotOf(image, 1).c_str()), INVALID_FILE_ATTRIBUTES) << c.message;
        // A path the box took up before it slept is taken out again once it wakes: a later OK cannot use it.
        EXPECT_TRUE(
            WaitUntil([&] { return setup.m_host.Dump("filedlg.name").find("SnapShot") == std::string::npos; }, 5000))
            << c.message << ": " << setup.m_host.Dump("filedlg.name");
        ASSERT_TRUE(setup.m_host.Command("set filedlg.stall_on none").ok);
        ASSERT_TRUE(setup.m_host.Command("close filedlg").ok);
    }
}

TEST(UnansweringHost, ACustomPictureStyleGivesUpOnADialogThatStopsAnswering)
{
    RecipesWithHost setup("[filedlg]\nstall_on=EM_SETSEL\nstall_ms=" + std::to_string(kStallMs) + "\n");
    setup.Open();
    const std::u16string style = hostsim::FreshTempFolder(u"stalled styles") + u"\\warm.pf2";
    ASSERT_TRUE(WriteTextFile(style, "name=Warm\ntint=6,0,-6\n"));
    CustomPictureStyleList().SetCount(0);
    CustomPictureStyleList().Append(CString((u"Warm|§*§|" + style).c_str()));
    CComboBox& list = setup.Window().PictureStyleList();
    LoadCustomPictureStylesInto(list);
    list.SetCurSel(6);
    setup.m_host.Mark("style");
    const Timed timed = RunWithinBound(setup, [&] { setup.Window().OnCbnSelchangePictureStyle(); });
    EXPECT_TRUE(timed.inTime);
    EXPECT_EQ(timed.messages, std::vector<std::u16string>{kStyleNotApplied});
    ASSERT_TRUE(setup.m_host.WaitFor("filedlg", "stall-over", kStallMs + 5000));
    ExpectNothingReachedTheDialog(setup, "style", "custom style");
    EXPECT_EQ(Count(setup.m_host.EventsSince("style"), "filedlg", "style-loaded"), 0);
}

// A host whose window thread is busy: a built-in picture style is given up, and no key reaches the
// host's style list once it answers again.
TEST(UnansweringHost, ABuiltInPictureStyleGivesUpOnAFrozenHost)
{
    RecipesWithHost setup;
    setup.Open();
    ASSERT_TRUE(setup.m_host.Command("set style 0").ok);
    setup.m_host.Mark("frozen");
    ASSERT_TRUE(setup.m_host.Command("freeze " + std::to_string(kStallMs)).ok);
    ASSERT_TRUE(setup.m_host.WaitFor("host", "freeze"));
    setup.Window().PictureStyleList().SetCurSel(4);
    const Timed timed = RunWithinBound(setup, [&] { setup.Window().OnCbnSelchangePictureStyle(); });
    EXPECT_TRUE(timed.inTime);
    EXPECT_EQ(timed.messages, std::vector<std::u16string>{kStyleNotApplied});
    ASSERT_TRUE(setup.m_host.WaitFor("host", "thaw", kStallMs + 5000));
    ASSERT_TRUE(setup.m_host.Command("ping").ok);
    EXPECT_EQ(Count(setup.m_host.EventsSince("frozen"), "palette", "key"), 0);
    EXPECT_EQ(setup.m_host.Dump("style.index"), "0");
}

// A host that does not answer is posted no command: no dialog of its opens when it answers again, long
// after the program has given up.
TEST(UnansweringHost, ARecipeIsGivenUpOnAFrozenHost)
{
    RecipesWithHost setup;
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"Warm.vrd", "DPPSIM-VRD 1\nbrightness=3\n"));
    setup.Open();
    setup.Window().RecipeList().SetCurSel(0);
    setup.m_host.Mark("frozen");
    ASSERT_TRUE(setup.m_host.Command("freeze " + std::to_string(kStallMs)).ok);
    ASSERT_TRUE(setup.m_host.WaitFor("host", "freeze"));
    const Timed timed = RunWithinBound(setup, [&] { setup.Window().OnCbnSelchangeRecipe(); });
    EXPECT_TRUE(timed.inTime);
    EXPECT_EQ(timed.messages, std::vector<std::u16string>{u"Recipe could not be applied...\n Please try again."});
    ASSERT_TRUE(setup.m_host.WaitFor("host", "thaw", kStallMs + 5000));
    ExpectNoDialogWasAskedFor(setup, "frozen", "recipe");
}

// The restore's last step reads the host's levels: on a frozen host that too is given up, at the first
// click on the host's levels that goes unanswered.
TEST(UnansweringHost, ASnapshotRestoreIsGivenUpOnAFrozenHost)
{
    constexpr DWORD kRestoreBoundMs = kExchangeBoundMs + kHostAnswerMs;
    constexpr DWORD kFreezeMs = kRestoreBoundMs + 4000;
    const std::u16string image = SnapshotImage(u"frozen restore");
    CreateDirectory((image.substr(0, image.rfind(u'\\')) + u"\\SnapShots").c_str(), nullptr);
    ASSERT_TRUE(WriteTextFile(SnapshotOf(image, 1), "DPPSIM-VRD 1\nlevels=10,240,20,80\n"));
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(image) + "\n");
    setup.Open();
    setup.m_host.Mark("frozen");
    ASSERT_TRUE(setup.m_host.Command("freeze " + std::to_string(kFreezeMs)).ok);
    ASSERT_TRUE(setup.m_host.WaitFor("host", "freeze"));
    const Timed timed = RunWithinBound(
        setup, [&] { setup.Window().OnBnClickedRestoreSnapshot1(); }, kRestoreBoundMs);
    EXPECT_TRUE(timed.inTime);
    EXPECT_EQ(timed.messages, std::vector<std::u16string>{u"SnapShot could not be restored...\n Please try again."});
    ASSERT_TRUE(setup.m_host.WaitFor("host", "thaw", kFreezeMs + 5000));
    ExpectNoDialogWasAskedFor(setup, "frozen", "restore");
    EXPECT_EQ(setup.m_host.Dump("levels.applied"), "0,255,0,255");
}

// Saved, but not written: with the host's own box or without a word, the program says so.
TEST(UnansweringHost, ASnapshotTheHostDidNotWriteIsReported)
{
    const std::u16string image = SnapshotImage(u"unwritten snapshots");
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(image) + "\n");
    setup.Open();
    for (const char* failure : {"silent", "box"}) {
        ASSERT_TRUE(setup.m_host.Command(std::string("set filedlg.save_fails ") + failure).ok);
        setup.m_host.Mark(failure);
        EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedSaveSnapshot2)),
                  std::vector<std::u16string>{kSnapshotNotCreated})
            << failure;
        EXPECT_EQ(Count(setup.m_host.EventsSince(failure), "filedlg", "recipe-save-failed"), 1) << failure;
        EXPECT_EQ(GetFileAttributes(SnapshotOf(image, 2).c_str()), INVALID_FILE_ATTRIBUTES) << failure;
    }
    // Written: no word.
    ASSERT_TRUE(setup.m_host.Command("answer no").ok);
    ASSERT_TRUE(setup.m_host.Command("close filedlg").ok);
    ASSERT_TRUE(setup.m_host.Command("set filedlg.save_fails none").ok);
    EXPECT_TRUE(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedSaveSnapshot2)).empty());
    EXPECT_NE(GetFileAttributes(SnapshotOf(image, 2).c_str()), INVALID_FILE_ATTRIBUTES);
}

// The host's box over the dialog of a failed save is still open when the next snapshot is saved: that
// dialog is not taking a file name, so nothing is typed into it, and the save says it failed.
TEST(UnansweringHost, ADialogUnderTheHostsBoxReceivesNoPath)
{
    const std::u16string image = SnapshotImage(u"boxed snapshots");
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(image) + "\n[filedlg]\nsave_fails=box\n");
    setup.Open();
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedSaveSnapshot3)),
              std::vector<std::u16string>{kSnapshotNotCreated});
    ASSERT_EQ(setup.m_host.Dump("filedlg.open"), "vrd-save");

    setup.m_host.Mark("box open");
    EXPECT_EQ(MessagesOf(setup.Run(&CCorvaleDlg::OnBnClickedSaveSnapshot4)),
              std::vector<std::u16string>{kSnapshotNotCreated});
    ExpectNothingReachedTheDialog(setup, "box open", "under the box");
    EXPECT_EQ(GetFileAttributes(SnapshotOf(image, 4).c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
