#include "tests/support/gtest_native.h"

#include "hostlink/HostBatchControls.h"
#include "hostlink/HostWindows.h"
#include "tests/hostlink/FakeHost.h"
#include "tests/hostlink/ForeignProcess.h"
#include "tests/hostlink/ForeignTexts.h"
#include "tests/hostlink/HostShapes.h"

#include <functional>
#include <map>
#include <string>

namespace {

using Named = std::map<std::string, HWND>;

// Puts a host window at the top of the z-order, so that it comes first in the enumeration.
void Raise(HWND window)
{
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool EnumeratesBefore(HWND first, HWND second)
{
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == first)
            return true;
        if (window == second)
            return false;
    }
    return false;
}

// The look-alike helper shows one window of every host shape, topmost, so that they enumerate before
// every window of the host: a lookup that ignored the owning process would take them first.
class HostLookups : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_lookalikes = new ForeignProcess(u"hostlink_lookalike.exe", ForeignProcess::Mode::Windows);
    }
    static void TearDownTestSuite()
    {
        delete s_lookalikes;
        s_lookalikes = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_lookalikes->Ready()); }

    // Builds the case's host windows and checks that the look-alikes come first.
    Named Build(FakeHost& host, const std::function<void(Named&)>& build)
    {
        Named named;
        host.Run([&] { build(named); });
        const std::vector<HWND> foreign = s_lookalikes->TopLevelWindows();
        EXPECT_FALSE(foreign.empty());
        for (const auto& [name, window] : named) {
            if (!foreign.empty() && GetAncestor(window, GA_ROOT) == window) {
                EXPECT_TRUE(EnumeratesBefore(foreign.back(), window)) << name << " lies above the look-alikes";
            }
        }
        return named;
    }

    static ForeignProcess* s_lookalikes;
};
ForeignProcess* HostLookups::s_lookalikes = nullptr;

struct LookupCase
{
    const char* description;
    std::function<void(Named&)> build; // runs on the host thread
    std::function<HWND()> lookup;
    const char* expected; // a name from build, or nullptr for "not found"
};

HWND MainWindow()
{
    return FindHostMainWindow().window;
}

HWND ToolPalette()
{
    return FindToolPalette().palette;
}

HWND ColourDialog()
{
    return FindHostDialogByControls().dialog;
}

const LookupCase kWindowCases[] = {
    {"main: title with a version suffix",
     [](Named& n) { n["main"] = shapes::MakeMainWindow(u"Digital Photo Professional 4.1"); }, MainWindow, "main"},
    {"main: exact title", [](Named& n) { n["main"] = shapes::MakeMainWindow(u"Digital Photo Professional"); },
     MainWindow, "main"},
    {"main: title stops after Digital Photo", [](Named& n) { n["main"] = shapes::MakeMainWindow(u"Digital Photo"); },
     MainWindow, nullptr},
    {"main: title in lower case", [](Named& n) { n["main"] = shapes::MakeMainWindow(u"digital photo professional"); },
     MainWindow, nullptr},
    {"main: the first of two in z-order",
     [](Named& n) {
         n["below"] = shapes::MakeMainWindow(u"Digital Photo Professional");
         n["above"] = shapes::MakeMainWindow(u"Digital Photo Professional 4");
         Raise(n["above"]);
     },
     MainWindow, "above"},
    {"main: only the look-alike", [](Named&) {}, MainWindow, nullptr},
    {"edit window and its image view",
     [](Named& n) {
         const shapes::EditWindow edit = shapes::MakeEditWindow(true);
         n["edit"] = edit.window;
         n["view"] = edit.view;
     },
     FindHostImageView, "view"},
    {"edit window: only the look-alike", [](Named&) {}, FindHostEditWindow, nullptr},
    {"edit palette: page 3 is the third dialog child",
     [](Named& n) { n["page3"] = shapes::MakeEditWindow(true).palette.pages[2]; },
     [] { return FindHostEditPalette().pages[2]; }, "page3"},
    {"edit palette: tab control", [](Named& n) { n["tabs"] = shapes::MakeEditWindow(true).palette.tabs; },
     [] { return FindHostEditPalette().tabs; }, "tabs"},
    {"edit palette: none when the palette floats", [](Named& n) { n["edit"] = shapes::MakeEditWindow(false).window; },
     [] { return FindHostEditPalette().palette; }, nullptr},
    {"levels control inside its container", [](Named& n) { n["levels"] = shapes::MakeEditWindow(true).palette.levels; },
     FindHostLevelsControl, "levels"},
    {"crop dialog", [](Named& n) { n["dialog"] = shapes::MakeCropWindow().dialog; }, FindHostCropDialog, "dialog"},
    {"crop view", [](Named& n) { n["view"] = shapes::MakeCropWindow().view; }, FindHostCropView, "view"},
    {"crop window: only the look-alike", [](Named&) {}, FindHostCropWindow, nullptr},
    {"tool palette: 290 x 756 with three pages",
     [](Named& n) {
         n["palette"] = shapes::MakeToolPalette(u"Tool palette", {290, 756}, 3, false);
     },
     ToolPalette, "palette"},
    {"tool palette: any title",
     [](Named& n) {
         n["palette"] = shapes::MakeToolPalette(u"Werkzeuge", {290, 756}, 3, false);
     },
     ToolPalette, "palette"},
    {"tool palette: page 1 is returned",
     [](Named& n) {
         HWND palette = shapes::MakeToolPalette(u"Tool palette", {290, 756}, 3, false);
         n["page1"] = FindWindowEx(palette, nullptr, TEXT("#32770"), nullptr);
     },
     [] { return FindToolPalette().page1; }, "page1"},
    {"tool palette: a first one with two pages is passed over",
     [](Named& n) {
         n["full"] = shapes::MakeToolPalette(u"Tool palette", {290, 756}, 3, false);
         n["short"] = shapes::MakeToolPalette(u"Tool palette", {290, 756}, 2, false);
         Raise(n["short"]);
     },
     ToolPalette, "full"},
    {"tool palette: one pixel wider",
     [](Named& n) {
         n["palette"] = shapes::MakeToolPalette(u"Tool palette", {291, 756}, 3, false);
     },
     ToolPalette, nullptr},
    {"tool palette: one pixel lower",
     [](Named& n) {
         n["palette"] = shapes::MakeToolPalette(u"Tool palette", {290, 755}, 3, false);
     },
     ToolPalette, nullptr},
    {"colour dialog: base ids", [](Named& n) { n["base"] = shapes::MakeColourDialog(0); }, ColourDialog, "base"},
    {"colour dialog: twin ids", [](Named& n) { n["twin"] = shapes::MakeColourDialog(20000); }, ColourDialog, "twin"},
    {"colour dialog: base ids win over earlier twin ids",
     [](Named& n) {
         n["base"] = shapes::MakeColourDialog(0);
         n["twin"] = shapes::MakeColourDialog(20000);
         Raise(n["twin"]);
     },
     ColourDialog, "base"},
    {"colour dialog: controls come in the order 2401, 2400, 2901, 2900",
     [](Named& n) {
         HWND dialog = shapes::MakeColourDialog(20000);
         n["22900"] = GetDlgItem(dialog, 22900);
     },
     [] { return FindHostDialogByControls().controls[3]; }, "22900"},
    {"colour dialog: a missing control",
     [](Named& n) { DestroyWindow(GetDlgItem(n["d"] = shapes::MakeColourDialog(0), 2901)); }, ColourDialog, nullptr},
    {"batch dialog", [](Named& n) { n["batch"] = shapes::MakeBatchDialog(); },
     [] { return FindHostBatchDialog().dialog; }, "batch"},
    {"batch dialog: one of the seven controls missing",
     [](Named& n) { DestroyWindow(GetDlgItem(n["batch"] = shapes::MakeBatchDialog(), kHostBatchRenameStart)); },
     [] { return FindHostBatchDialog().dialog; }, nullptr},
    {"file dialog: selected filter",
     [](Named& n) { n["dialog"] = shapes::MakeFileDialog(u"Recipe file (*.vrd)", true); },
     [] { return FindHostFileDialog(u"(*.vrd)").dialog; }, "dialog"},
    {"file dialog: nothing selected",
     [](Named& n) { n["dialog"] = shapes::MakeFileDialog(u"Recipe file (*.vrd)", false); },
     [] { return FindHostFileDialog(u"(*.vrd)").dialog; }, nullptr},
    {"file dialog: a decoy with another filter is passed over",
     [](Named& n) {
         n["styles"] = shapes::MakeFileDialog(u"Picture style file (*.pf2)", true);
         n["recipes"] = shapes::MakeFileDialog(u"Fichier recette (*.vrd)", true);
         Raise(n["styles"]);
     },
     [] { return FindHostFileDialog(u"(*.vrd)").dialog; }, "recipes"},
    {"file dialog: the file-name edit inside the combo chain",
     [](Named& n) {
         HWND dialog = shapes::MakeFileDialog(u"Picture style file (*.pf2)", true);
         n["edit"] = FindWindowEx(FindWindowEx(FindWindowEx(dialog, nullptr, TEXT("ComboBoxEx32"), nullptr), nullptr,
                                               TEXT("ComboBox"), nullptr),
                                  nullptr, TEXT("Edit"), nullptr);
     },
     [] { return FindHostFileDialog(u"(*.pf2)").fileNameEdit; }, "edit"},
    {"file dialog: OK button",
     [](Named& n) { n["ok"] = GetDlgItem(shapes::MakeFileDialog(u"Recipe file (*.vrd)", true), IDOK); },
     [] { return FindHostFileDialog(u"(*.vrd)").okButton; }, "ok"},
};

TEST_F(HostLookups, EachLookupFindsTheHostWindowAndRefusesLookAlikes)
{
    for (const LookupCase& c : kWindowCases) {
        SCOPED_TRACE(c.description);
        FakeHost host;
        const Named named = Build(host, c.build);
        HWND expected = c.expected ? named.at(c.expected) : nullptr;
        if (c.expected) {
            ASSERT_NE(expected, nullptr);
        }
        EXPECT_EQ(c.lookup(), expected);
    }
}

TEST_F(HostLookups, ALookAlikeFromAnotherProcessIsNeverAskedAnything)
{
    HWND probe = FindWindow(kTextProbeClass, nullptr);
    ASSERT_NE(probe, nullptr);
    FakeHost host;
    Build(host, [](Named&) { shapes::MakeFileDialog(u"Picture style file (*.pf2)", true); });
    EXPECT_FALSE(FindHostFileDialog(u"(*.vrd)").found);
    EXPECT_TRUE(FindHostFileDialog(u"(*.pf2)").found);
    TCHAR title[16] = {};
    GetWindowText(probe, title, 16);
    EXPECT_EQ(std::u16string(title), kProbeTitle);
}

TEST_F(HostLookups, PaletteControlCountsAsDisabledOnlyOnTheTitledToolPalette)
{
    struct Case
    {
        const char* description;
        std::function<void()> build;
        bool disabled;
    };
    const Case cases[] = {
        {"titled, 22500 disabled",
         [] {
             shapes::MakeToolPalette(u"Tool palette", {290, 756}, 3, true);
         },
         true},
        {"title with more characters",
         [] {
             shapes::MakeToolPalette(u"Tool palette xyz", {290, 756}, 3, true);
         },
         true},
        {"another title",
         [] {
             shapes::MakeToolPalette(u"Palette", {290, 756}, 3, true);
         },
         false},
        {"title cut short",
         [] {
             shapes::MakeToolPalette(u"Tool palett", {290, 756}, 3, true);
         },
         false},
        {"22500 enabled",
         [] {
             shapes::MakeToolPalette(u"Tool palette", {290, 756}, 3, false);
         },
         false},
        {"22500 missing",
         [] {
             HWND palette = shapes::MakeToolPalette(u"Tool palette", {290, 756}, 3, true);
             DestroyWindow(GetDlgItem(FindWindowEx(palette, nullptr, TEXT("#32770"), nullptr), 22500));
         },
         false},
        {"wrong size",
         [] {
             shapes::MakeToolPalette(u"Tool palette", {300, 756}, 3, true);
         },
         false},
        {"only the look-alike", [] {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        FakeHost host;
        Build(host, [&](Named&) { c.build(); });
        EXPECT_EQ(IsPaletteControlDisabled(), c.disabled);
    }
}

TEST_F(HostLookups, MainWindowFlagsFollowItsState)
{
    struct Case
    {
        bool shown;
        bool inFront;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << " in front " << c.inFront);
        FakeHost host;
        const Named named = Build(host, [&](Named& n) {
            n["main"] = shapes::MakeMainWindow(u"Digital Photo Professional");
            if (!c.shown)
                ShowWindow(n["main"], SW_HIDE);
        });
        HWND elsewhere = CreateWindowEx(0, TEXT("Static"), u"elsewhere", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                        nullptr, GetModuleHandle(nullptr), nullptr);
        ASSERT_TRUE(host.BringToFront(c.inFront ? named.at("main") : elsewhere));
        const MainWindowLookup main = FindHostMainWindow();
        EXPECT_TRUE(main.found);
        EXPECT_EQ(main.window, named.at("main"));
        EXPECT_EQ(main.isVisible, c.shown);
        EXPECT_EQ(main.isForeground, c.inFront);
        DestroyWindow(elsewhere);
    }
}

} // namespace
