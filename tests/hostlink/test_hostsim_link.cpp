// The host link against the simulated host, a separate process started as the program starts it,
// while a look-alike process shows topmost windows of every host shape. Assertions read the host's
// event log.
#include "tests/support/gtest_native.h"

#include "app/mainwindow/SourceButtons.h"
#include "hostlink/HostProcess.h"
#include "hostlink/HostShortcuts.h"
#include "hostlink/HostTrackbar.h"
#include "hostlink/HostWindows.h"
#include "tests/hostlink/ForeignProcess.h"
#include "tests/hostlink/ProgramWindow.h"
#include "tests/hostlink/SimulatedHost.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

class AgainstSimulatedHost : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = new SimulatedHost;
        s_lookalikes = new ForeignProcess(u"hostlink_lookalike.exe", ForeignProcess::Mode::Windows);
    }
    static void TearDownTestSuite()
    {
        delete s_lookalikes;
        delete s_sim;
        s_lookalikes = nullptr;
        s_sim = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_sim->Ready());
        ASSERT_TRUE(s_lookalikes->Ready());
        s_sim->Reset();
    }
    // Runs a case's set-up commands; false when the host refused one.
    static bool Prepare(const std::vector<std::string>& commands)
    {
        for (const std::string& command : commands)
            if (!s_sim->Do(command))
                return false;
        return true;
    }

    static SimulatedHost* s_sim;
    static ForeignProcess* s_lookalikes;
};
SimulatedHost* AgainstSimulatedHost::s_sim = nullptr;
ForeignProcess* AgainstSimulatedHost::s_lookalikes = nullptr;

TEST_F(AgainstSimulatedHost, TheHostProcessIsRecognised)
{
    EXPECT_TRUE(IsHostProcess(s_sim->ProcessId()));
    EXPECT_FALSE(IsHostProcess(s_lookalikes->Id()));
    const std::vector<DWORD> ids = ListProcessIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), s_sim->ProcessId()), ids.end());
}

struct SimLookupCase
{
    const char* description;
    std::vector<std::string> commands;
    const char* opens; // a window whose opening the host logs, awaited before the lookup; or nullptr
    std::function<HWND()> lookup;
    const char* expected; // the host's name of the window found, or nullptr for "not found"
};

HWND RootOf(HWND window)
{
    return window ? GetAncestor(window, GA_ROOT) : nullptr;
}

const SimLookupCase kSimLookups[] = {
    {"main: exact title", {}, nullptr, [] { return FindHostMainWindow().window; }, "main"},
    {"main: title with a version suffix",
     {"set main.title Digital Photo Professional 4.1"},
     nullptr,
     [] { return FindHostMainWindow().window; },
     "main"},
    {"main: title that stops after Digital Photo",
     {"set main.title Digital Photo"},
     nullptr,
     [] { return FindHostMainWindow().window; },
     nullptr},
    {"edit window", {"open edit"}, "edit", FindHostEditWindow, "edit"},
    {"image view inside the edit window", {"open edit"}, "edit", [] { return GetParent(FindHostImageView()); }, "edit"},
    {"levels control on page 1 of the edit palette",
     {"open edit"},
     "edit",
     [] { return RootOf(FindHostLevelsControl()); },
     "edit"},
    {"no edit palette while it floats",
     {"set palette.kind floating", "open edit"},
     "edit",
     [] { return FindHostEditPalette().palette; },
     nullptr},
    {"crop window", {"open crop"}, "crop", FindHostCropWindow, "crop"},
    {"crop dialog and view inside the crop window",
     {"open crop"},
     "crop",
     [] {
         return GetParent(FindHostCropDialog()) == GetParent(FindHostCropView()) ? GetParent(FindHostCropDialog())
                                                                                 : nullptr;
     },
     "crop"},
    {"no crop window", {}, nullptr, FindHostCropWindow, nullptr},
    {"tool palette", {"open toolpalette"}, "toolpalette", [] { return FindToolPalette().palette; }, "toolpalette"},
    {"tool palette with another title",
     {"set toolpalette.title Navigator", "open toolpalette"},
     "toolpalette",
     [] { return FindToolPalette().palette; },
     "toolpalette"},
    {"colour dialog with base ids",
     {"open colour"},
     "colour",
     [] { return FindHostDialogByControls().dialog; },
     "colour"},
    {"colour dialog with twin ids",
     {"set colour.ids twin", "open colour"},
     "colour",
     [] { return GetParent(FindHostDialogByControls().controls[0]); },
     "colour"},
    {"batch dialog", {"open batch"}, "batch", [] { return FindHostBatchDialog().dialog; }, "batch"},
    {"recipe file dialog",
     {"open filedlg vrd-save"},
     "filedlg",
     [] { return FindHostFileDialog(u"(*.vrd)").dialog; },
     "filedlg"},
    {"style file dialog looked for as a recipe dialog",
     {"open filedlg pf2"},
     "filedlg",
     [] { return FindHostFileDialog(u"(*.vrd)").dialog; },
     nullptr},
    {"decoy file dialog",
     {"open filedlg decoy:Images (*.jpg)"},
     "filedlg",
     [] { return FindHostFileDialog(u"(*.vrd)").dialog; },
     nullptr},
    {"file-name edit of the style dialog",
     {"open filedlg pf2"},
     "filedlg",
     [] { return RootOf(FindHostFileDialog(u"(*.pf2)").fileNameEdit); },
     "filedlg"},
};

TEST_F(AgainstSimulatedHost, EachLookupFindsTheHostsWindowAndNotTheLookAlike)
{
    for (const SimLookupCase& c : kSimLookups) {
        SCOPED_TRACE(c.description);
        s_sim->Reset();
        s_sim->Mark(c.description);
        ASSERT_TRUE(Prepare(c.commands));
        if (c.opens) {
            ASSERT_NE(s_sim->WaitOpened(c.opens), nullptr);
        }
        HWND expected = c.expected ? s_sim->Opened(c.expected) : nullptr;
        if (c.expected) {
            ASSERT_NE(expected, nullptr);
        }
        EXPECT_EQ(c.lookup(), expected);
    }
}

TEST_F(AgainstSimulatedHost, PaletteControlDisabledOnlyOnTheHostsTitledToolPalette)
{
    struct Case
    {
        const char* description;
        std::vector<std::string> commands;
        bool disabled;
    };
    const Case cases[] = {
        {"disabled", {"open toolpalette disabled=1"}, true},
        {"longer title", {"set toolpalette.title Tool palette 2", "open toolpalette disabled=1"}, true},
        {"another title", {"set toolpalette.title Navigator", "open toolpalette disabled=1"}, false},
        {"enabled", {"open toolpalette disabled=0"}, false},
        {"only the look-alike's", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        s_sim->Reset();
        ASSERT_TRUE(Prepare(c.commands));
        EXPECT_EQ(IsPaletteControlDisabled(), c.disabled);
    }
}

TEST_F(AgainstSimulatedHost, TrackbarStepsAreTheHostsKeys)
{
    struct Case
    {
        int start;
        int target;
    };
    const Case cases[] = {{-12, 12}, {12, -12}, {0, 7}, {3, -4}, {5, 5}, {0, 13}, {0, -13}};
    ASSERT_TRUE(s_sim->Do("open edit"));
    HWND trackbar = GetDlgItem(FindHostEditPalette().pages[0], 2500);
    ASSERT_NE(trackbar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.start << " to " << c.target);
        ASSERT_TRUE(s_sim->Do("set trackbar 2500 " + std::to_string(c.start)));
        s_sim->Mark("trackbar");
        SetHostTrackbarPos(c.target, trackbar);

        const bool reachable = c.target >= kHostTrackbarMin && c.target <= kHostTrackbarMax;
        const int end = reachable ? c.target : c.start;
        const char* key = c.target >= c.start ? "VK_RIGHT" : "VK_LEFT";
        int keys = 0;
        int position = c.start;
        for (const hostsim::LogEvent& e : s_sim->SinceMark()) {
            if (e.window != "palette" || e.event != "key")
                continue;
            ++keys;
            EXPECT_EQ(e.Field("id"), "2500");
            EXPECT_EQ(e.Field("key"), key);
            EXPECT_EQ(e.Field("via"), "sent");
            position = std::stoi(e.Field("pos"));
        }
        EXPECT_EQ(keys, std::abs(end - c.start));
        EXPECT_EQ(position, end);
    }
}

// One command the host logged: the window's name, id, "acc" or "menu", "sent" or "posted".
struct LoggedCommand
{
    std::string window;
    int id = 0;
    std::string flag;
    std::string via;
    std::string foreground;
};

struct LoggedClick
{
    int x;
    int y;
    std::string via;
};

struct Logged
{
    std::vector<LoggedCommand> commands;
    std::vector<LoggedClick> tabClicks;
    std::vector<int> pagesShown;
};

Logged ReadBack(SimulatedHost& host)
{
    host.SettlePosted();
    Logged logged;
    for (const hostsim::LogEvent& e : host.SinceMark()) {
        if (e.event == "command" && e.window != "control" && e.Field("id") != std::to_string(kSettleCommand))
            logged.commands.push_back(
                {e.window, std::stoi(e.Field("id")), e.Field("flag"), e.Field("via"), e.Field("fg")});
        if (e.window == "palette" && e.event == "lbuttondown" && e.Field("id") == "100")
            logged.tabClicks.push_back({std::stoi(e.Field("x")), std::stoi(e.Field("y")), e.Field("via")});
        if (e.window == "palette" && e.event == "page")
            logged.pagesShown.push_back(std::stoi(e.Field("page")));
    }
    return logged;
}

struct ExpectedCommand
{
    const char* window = nullptr; // nullptr: no command at all
    int id = 0;
    const char* flag = "";
};

void ExpectCommand(const Logged& logged, const ExpectedCommand& expected, const char* via, bool targetInFront)
{
    if (!expected.window) {
        EXPECT_TRUE(logged.commands.empty())
            << "first: " << logged.commands.front().window << " " << logged.commands.front().id;
        return;
    }
    ASSERT_EQ(logged.commands.size(), 1u);
    const LoggedCommand& command = logged.commands[0];
    EXPECT_EQ(command.window, expected.window);
    EXPECT_EQ(command.id, expected.id);
    EXPECT_EQ(command.flag, expected.flag);
    EXPECT_EQ(command.via, via);
    if (targetInFront) {
        EXPECT_EQ(command.foreground, expected.window) << "made the foreground window before it was sent";
    }
}

TEST_F(AgainstSimulatedHost, ShortcutCommandsArriveAtTheWindowTheirRuleNames)
{
    struct Case
    {
        const char* description;
        HostShortcut shortcut;
        std::vector<std::string> commands;
        ExpectedCommand expected;
    };
    const Case cases[] = {
        {"Ctrl+T edit only", HostShortcut::CtrlT, {"open edit"}, {"edit", 31210, "acc"}},
        {"Ctrl+T with crop", HostShortcut::CtrlT, {"open edit", "open crop"}, {"main", 30202, "acc"}},
        {"Ctrl+T main only", HostShortcut::CtrlT, {}, {"main", 30202, "acc"}},
        {"Ctrl+Left edit only", HostShortcut::CtrlLeft, {"open edit"}, {"edit", 31200, "menu"}},
        {"Ctrl+Left with crop", HostShortcut::CtrlLeft, {"open edit", "open crop"}, {}},
        {"Ctrl+Right", HostShortcut::CtrlRight, {"open edit"}, {"main", 30200, "acc"}},
        {"Ctrl+Z crop and edit", HostShortcut::CtrlZ, {"open edit", "open crop"}, {"crop", 32605, "acc"}},
        {"Ctrl+Z edit", HostShortcut::CtrlZ, {"open edit"}, {"edit", 31100, "acc"}},
        {"Ctrl+Z main only", HostShortcut::CtrlZ, {}, {}},
        {"Ctrl+Up crop", HostShortcut::CtrlUp, {"open crop"}, {"crop", 32602, "acc"}},
        {"Ctrl+Up edit", HostShortcut::CtrlUp, {"open edit"}, {"edit", 31981, "acc"}},
        {"Ctrl+Down crop", HostShortcut::CtrlDown, {"open edit", "open crop"}, {"crop", 32609, "acc"}},
        {"Ctrl+Down edit", HostShortcut::CtrlDown, {"open edit"}, {"edit", 31982, "acc"}},
        {"Alt+Q with edit", HostShortcut::AltQ, {"open edit"}, {}},
        {"Alt+Q main only", HostShortcut::AltQ, {}, {"main", 30600, "menu"}},
        {"Alt+Q crop without edit", HostShortcut::AltQ, {"open crop"}, {"main", 30600, "menu"}},
        {"Alt+C edit only", HostShortcut::AltC, {"open edit"}, {"edit", 31602, "acc"}},
        {"Alt+C main only", HostShortcut::AltC, {}, {"main", 30603, "menu"}},
        {"Alt+S edit only", HostShortcut::AltS, {"open edit"}, {"edit", 31606, "acc"}},
        {"Alt+S with crop", HostShortcut::AltS, {"open edit", "open crop"}, {"main", 30601, "menu"}},
    };
    ProgramWindow program;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        s_sim->Reset();
        ASSERT_TRUE(Prepare(c.commands));
        ASSERT_TRUE(s_sim->BringToFront(program.Handle()));
        s_sim->Mark(c.description);
        ForwardHostShortcut(c.shortcut);
        ExpectCommand(ReadBack(*s_sim), c.expected, "sent", false);
        EXPECT_EQ(GetForegroundWindow(), program.Handle()) << "shortcuts leave the foreground alone";
    }
}

TEST_F(AgainstSimulatedHost, SourceButtonsCommandTheHostAndClickItsPaletteTabs)
{
    struct Case
    {
        const char* description;
        SourceButton button;
        std::vector<std::string> commands;
        bool mainInFront;
        ExpectedCommand expected;
        bool proceeds;
        std::vector<POINT> tabClicks;
        std::vector<int> pagesShown; // the pages the host showed in answer, in order
    };
    const Case cases[] = {
        {"CAM-> with the tool palette's control disabled",
         SourceButton::CamTo,
         {"open edit", "open toolpalette disabled=1"},
         false,
         {},
         false,
         {},
         {}},
        {"FILE-> with the tool palette's control disabled",
         SourceButton::FileTo,
         {"open edit", "open toolpalette disabled=1"},
         false,
         {},
         false,
         {},
         {}},
        {"CAM-> main window in front, no edit window",
         SourceButton::CamTo,
         {},
         true,
         {"main", 30541, "acc"},
         true,
         {},
         {}},
        {"FILE-> main window in front, no edit window",
         SourceButton::FileTo,
         {},
         true,
         {"main", 30540, "acc"},
         true,
         {},
         {}},
        {"CAM-> main window behind", SourceButton::CamTo, {}, false, {}, true, {}, {}},
        {"CAM-> edit window, page 1",
         SourceButton::CamTo,
         {"open edit", "page 1"},
         false,
         {"edit", 31531, "acc"},
         true,
         {{50, 5}, {5, 5}},
         {2, 1}},
        {"FILE-> edit window, page 2",
         SourceButton::FileTo,
         {"open edit", "page 2"},
         false,
         {"edit", 31530, "acc"},
         true,
         {{50, 5}},
         {}},
        {"FILE-> edit window, page 3",
         SourceButton::FileTo,
         {"open edit", "page 3"},
         false,
         {"edit", 31530, "acc"},
         true,
         {{50, 5}, {100, 5}},
         {2, 3}},
        {"CAM-> edit window with a floating palette",
         SourceButton::CamTo,
         {"set palette.kind floating", "open edit"},
         false,
         {"edit", 31531, "acc"},
         true,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        s_sim->Reset();
        ProgramWindow program;
        ASSERT_TRUE(Prepare(c.commands));
        ASSERT_TRUE(s_sim->BringToFront(c.mainInFront ? s_sim->Opened("main") : program.Handle()));
        s_sim->Mark(c.description);
        int focusMode = 0;
        int wheelSnapshot = 2;
        RunSourceButton(c.button, program.Handle(), focusMode, wheelSnapshot, program.Bitmaps());

        const bool cam = c.button == SourceButton::CamTo;
        const Logged logged = ReadBack(*s_sim);
        ExpectCommand(logged, c.expected, "sent", true);
        EXPECT_EQ(focusMode, cam ? 28 : 27);
        EXPECT_EQ(wheelSnapshot, c.proceeds ? (cam ? 7 : 6) : 2);
        for (const auto& [buttonId, bitmapId] : cam ? kCamToImages : kFileToImages) {
            EXPECT_EQ(program.Image(buttonId), c.proceeds ? program.Bitmap(bitmapId) : nullptr) << buttonId;
        }
        ASSERT_EQ(logged.tabClicks.size(), c.tabClicks.size());
        for (size_t i = 0; i < c.tabClicks.size(); ++i) {
            EXPECT_EQ(logged.tabClicks[i].x, c.tabClicks[i].x);
            EXPECT_EQ(logged.tabClicks[i].y, c.tabClicks[i].y);
            EXPECT_EQ(logged.tabClicks[i].via, "posted");
        }
        EXPECT_EQ(logged.pagesShown, c.pagesShown) << "the page that was showing shows again";
    }
}

TEST_F(AgainstSimulatedHost, ToFileStoresTheStateOnlyWithAnEditWindowAndAlwaysClearsTheSnapshot)
{
    struct Case
    {
        const char* description;
        std::vector<std::string> commands;
        ExpectedCommand expected;
    };
    const Case cases[] = {
        {"edit window", {"open edit"}, {"edit", 31000, "acc"}},
        {"main window only", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        s_sim->Reset();
        ASSERT_TRUE(Prepare(c.commands));
        int focusMode = 0;
        int wheelSnapshot = 4;
        s_sim->Mark(c.description);
        RunToFileButton(focusMode, wheelSnapshot);
        ExpectCommand(ReadBack(*s_sim), c.expected, "sent", true);
        EXPECT_EQ(focusMode, 21);
        EXPECT_EQ(wheelSnapshot, 0);
    }
}

// The program's window is in front when the host reads the posted command, or at the end: under Wine
// a focus event of the display that the host handles late can hand the front back to the host's window
// on either side of that moment.
bool FrontCameBack(const Logged& logged, HWND program)
{
    const auto inFrontAtCommand = [&] {
        return !logged.commands.empty() && std::strtoull(logged.commands[0].foreground.c_str(), nullptr, 16) ==
                                               reinterpret_cast<uintptr_t>(program);
    };
    return GetForegroundWindow() == program || inFrontAtCommand();
}

TEST_F(AgainstSimulatedHost, RecipeButtonsPostToTheEditWindowElseTheMainWindow)
{
    struct Case
    {
        const char* description;
        RecipeButton button;
        std::vector<std::string> commands;
        ExpectedCommand expected;
    };
    const Case cases[] = {
        {"CRecp with edit window", RecipeButton::Copy, {"open edit"}, {"edit", 31113, "menu"}},
        {"CRecp without edit window", RecipeButton::Copy, {}, {"main", 30144, "menu"}},
        {"PRecp with edit window", RecipeButton::Paste, {"open edit"}, {"edit", 31114, "menu"}},
        {"PRecp without edit window", RecipeButton::Paste, {}, {"main", 30145, "menu"}},
        {"PRecp All with edit window", RecipeButton::PasteAll, {"open edit"}, {"edit", 31115, "menu"}},
        {"PRecp All without edit window posts what PRecp posts", RecipeButton::PasteAll, {}, {"main", 30145, "menu"}},
    };
    ProgramWindow program;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        s_sim->Reset();
        ASSERT_TRUE(Prepare(c.commands));
        ASSERT_TRUE(s_sim->BringToFront(program.Handle()));
        s_sim->Mark(c.description);
        RunRecipeButton(c.button, program.Handle());
        // Posted: the host reads it after the program's window has come back to the front.
        const Logged logged = ReadBack(*s_sim);
        ExpectCommand(logged, c.expected, "posted", false);
        EXPECT_TRUE(FrontCameBack(logged, program.Handle())) << "the program's window comes back to the front";
    }
}

// A host busy elsewhere answers the read of its dialog's filter late; under Wine 8 such an answer is
// also lost now and then, when the host destroys the dialog while the read waits. The lookup does not
// wait for it, and takes no dialog whose filter it could not read for the one it looks for.
TEST_F(AgainstSimulatedHost, ALookupDoesNotWaitForAFilterTheHostAnswersLate)
{
    const auto answered = [] {
        const std::vector<hostsim::LogEvent> events = s_sim->SinceMark();
        return std::any_of(events.begin(), events.end(), [](const hostsim::LogEvent& e) {
            return e.window == "filedlg" && e.event == "filter-answered";
        });
    };
    ASSERT_TRUE(s_sim->Do("set filedlg.filter_answer_ms 8000"));
    s_sim->Mark("late filter");
    ASSERT_TRUE(s_sim->Do("open filedlg pf2"));
    ASSERT_NE(s_sim->WaitOpened("filedlg"), nullptr);
    EXPECT_FALSE(FindHostFileDialog(u"(*.pf2)").found);
    EXPECT_FALSE(answered()) << "the lookup returned before the host answered";

    // Taken once the host answers at once again (the command waits until it is free).
    ASSERT_TRUE(s_sim->Do("set filedlg.filter_answer_ms 0"));
    EXPECT_TRUE(answered());
    EXPECT_TRUE(FindHostFileDialog(u"(*.pf2)").found);
}

} // namespace
