#include "tests/support/gtest_native.h"

#include "app/mainwindow/SourceButtons.h"
#include "hostlink/HostShortcuts.h"
#include "tests/hostlink/FakeHost.h"
#include "tests/hostlink/HostShapes.h"
#include "tests/hostlink/ProgramWindow.h"

#include <commctrl.h>

#include <map>
#include <vector>

namespace {

enum class Window
{
    None,
    Main,
    Edit,
    Crop
};

constexpr WPARAM Menu(WORD id)
{
    return id;
}
constexpr WPARAM Acc(WORD id)
{
    return 0x10000 + id;
}

// Host windows to open for a case, and where the palette of the edit window stands.
struct Scene
{
    bool main = true;
    bool edit = false;
    bool crop = false;
    int palettePage = 1; // 0: the edit window has no docked palette
    bool mainInFront = false;
    const char16_t* toolPaletteTitle = nullptr; // a 290 x 756 palette with 22500 disabled
};

// The host's windows (on their own thread) and the program's main window (on this thread).
class CommandScene
{
public:
    explicit CommandScene(const Scene& scene)
    {
        m_host.Run([&] {
            if (scene.main)
                m_windows[Window::Main] = shapes::MakeMainWindow(u"Digital Photo Professional");
            if (scene.crop)
                m_windows[Window::Crop] = shapes::MakeCropWindow().window;
            if (scene.edit) {
                const shapes::EditWindow edit = shapes::MakeEditWindow(scene.palettePage != 0);
                m_windows[Window::Edit] = edit.window;
                m_palette = edit.palette;
            }
            if (scene.toolPaletteTitle)
                shapes::MakeToolPalette(scene.toolPaletteTitle, {290, 756}, 3, true);
        });
        for (const auto& [kind, window] : m_windows)
            m_host.Record(window);
        if (m_palette.tabs) {
            m_host.Record(m_palette.tabs);
            ShowPage(scene.palettePage);
        }
        m_inFront = m_host.BringToFront(scene.mainInFront ? m_windows.at(Window::Main) : m_program.Handle());
    }

    // False when the window system did not bring the case's foreground window to the front.
    bool Ready() const { return m_inFront; }
    const ProgramWindow& Program() const { return m_program; }
    HWND Dialog() const { return m_program.Handle(); }

    Window KindOf(HWND window) const
    {
        for (const auto& [kind, w] : m_windows)
            if (w == window)
                return kind;
        return Window::None;
    }

    std::vector<FakeHost::Event> Commands()
    {
        m_host.Flush();
        return Filter(WM_COMMAND);
    }
    std::vector<POINT> TabClicks()
    {
        m_host.Flush();
        std::vector<POINT> points;
        for (const FakeHost::Event& e : Filter(WM_LBUTTONDOWN)) {
            EXPECT_FALSE(e.sent) << "tab clicks are posted";
            points.push_back({LOWORD(e.lParam), HIWORD(e.lParam)});
        }
        return points;
    }
    int ShownPage() const
    {
        for (int i = 0; i < 3; ++i)
            if (IsWindowVisible(m_palette.pages[i]))
                return i + 1;
        return 0;
    }

private:
    void ShowPage(int page)
    {
        m_host.Run([&] {
            for (int i = 0; i < 3; ++i)
                ShowWindow(m_palette.pages[i], i + 1 == page ? SW_SHOWNA : SW_HIDE);
            SendMessage(m_palette.tabs, TCM_SETCURSEL, page - 1, 0);
        });
    }
    std::vector<FakeHost::Event> Filter(UINT message)
    {
        std::vector<FakeHost::Event> result;
        for (const FakeHost::Event& e : m_host.Events())
            if (e.message == message)
                result.push_back(e);
        return result;
    }

    FakeHost m_host;
    std::map<Window, HWND> m_windows;
    shapes::Palette m_palette;
    ProgramWindow m_program;
    bool m_inFront = false;
};

struct Expected
{
    Window window = Window::None;
    WPARAM wParam = 0;
};

// Exactly the expected command arrived, in the expected form and delivery, or none did.
void ExpectOneCommand(CommandScene& scene, Expected expected, bool sent, bool targetInFront)
{
    const auto commands = scene.Commands();
    if (expected.window == Window::None) {
        EXPECT_TRUE(commands.empty()) << commands.size() << " command(s), the first " << commands.front().wParam;
        return;
    }
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(scene.KindOf(commands[0].window), expected.window);
    EXPECT_EQ(commands[0].wParam, expected.wParam);
    EXPECT_EQ(commands[0].lParam, 0);
    EXPECT_EQ(commands[0].sent, sent);
    if (targetInFront) {
        EXPECT_EQ(commands[0].foreground, commands[0].window) << "the target is made the foreground window first";
    }
}

TEST(HostCommands, ShortcutsReachTheWindowTheirRuleNames)
{
    struct Case
    {
        const char* description;
        HostShortcut shortcut;
        Scene scene;
        Expected expected;
    };
    const Case cases[] = {
        {"Ctrl+T edit only", HostShortcut::CtrlT, {.edit = true}, {Window::Edit, Acc(31210)}},
        {"Ctrl+T with crop", HostShortcut::CtrlT, {.edit = true, .crop = true}, {Window::Main, Acc(30202)}},
        {"Ctrl+T main only", HostShortcut::CtrlT, {}, {Window::Main, Acc(30202)}},
        {"Ctrl+Left edit only", HostShortcut::CtrlLeft, {.edit = true}, {Window::Edit, Menu(31200)}},
        {"Ctrl+Left with crop", HostShortcut::CtrlLeft, {.edit = true, .crop = true}, {}},
        {"Ctrl+Left main only", HostShortcut::CtrlLeft, {}, {}},
        {"Ctrl+Right with edit", HostShortcut::CtrlRight, {.edit = true}, {Window::Main, Acc(30200)}},
        {"Ctrl+Right without main", HostShortcut::CtrlRight, {.main = false, .edit = true}, {}},
        {"Ctrl+Z crop and edit", HostShortcut::CtrlZ, {.edit = true, .crop = true}, {Window::Crop, Acc(32605)}},
        {"Ctrl+Z edit only", HostShortcut::CtrlZ, {.edit = true}, {Window::Edit, Acc(31100)}},
        {"Ctrl+Z main only", HostShortcut::CtrlZ, {}, {}},
        {"Ctrl+Up crop", HostShortcut::CtrlUp, {.crop = true}, {Window::Crop, Acc(32602)}},
        {"Ctrl+Up edit", HostShortcut::CtrlUp, {.edit = true}, {Window::Edit, Acc(31981)}},
        {"Ctrl+Down crop", HostShortcut::CtrlDown, {.edit = true, .crop = true}, {Window::Crop, Acc(32609)}},
        {"Ctrl+Down edit", HostShortcut::CtrlDown, {.edit = true}, {Window::Edit, Acc(31982)}},
        {"Alt+Q with edit", HostShortcut::AltQ, {.edit = true}, {}},
        {"Alt+Q main only", HostShortcut::AltQ, {}, {Window::Main, Menu(30600)}},
        {"Alt+Q crop without edit", HostShortcut::AltQ, {.crop = true}, {Window::Main, Menu(30600)}},
        {"Alt+C edit only", HostShortcut::AltC, {.edit = true}, {Window::Edit, Acc(31602)}},
        {"Alt+C with crop", HostShortcut::AltC, {.edit = true, .crop = true}, {Window::Main, Menu(30603)}},
        {"Alt+S edit only", HostShortcut::AltS, {.edit = true}, {Window::Edit, Acc(31606)}},
        {"Alt+S main only", HostShortcut::AltS, {}, {Window::Main, Menu(30601)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        CommandScene scene(c.scene);
        ASSERT_TRUE(scene.Ready());
        ForwardHostShortcut(c.shortcut);
        ExpectOneCommand(scene, c.expected, true, false);
        EXPECT_EQ(GetForegroundWindow(), scene.Dialog()) << "shortcuts leave the foreground alone";
    }
}

TEST(HostCommands, SourceButtonsSendResetTheImagesAndClickThePaletteTabs)
{
    struct Case
    {
        const char* description;
        SourceButton button;
        Scene scene;
        Expected command;
        bool proceeds; // past the tool-palette test: snapshot value and images set
        std::vector<POINT> tabClicks;
    };
    const Case cases[] = {
        {"CAM-> blocked by the disabled tool palette",
         SourceButton::CamTo,
         {.edit = true, .toolPaletteTitle = u"Tool palette"},
         {},
         false,
         {}},
        {"FILE-> blocked by a tool palette with a longer title",
         SourceButton::FileTo,
         {.edit = true, .toolPaletteTitle = u"Tool palette 2"},
         {},
         false,
         {}},
        {"CAM-> not blocked by a 290 x 756 dialog with another title",
         SourceButton::CamTo,
         {.edit = true, .toolPaletteTitle = u"Navigator"},
         {Window::Edit, Acc(31531)},
         true,
         {{50, 5}, {5, 5}}},
        {"CAM-> main window in front, no edit window",
         SourceButton::CamTo,
         {.mainInFront = true},
         {Window::Main, Acc(30541)},
         true,
         {}},
        {"FILE-> main window in front, no edit window",
         SourceButton::FileTo,
         {.mainInFront = true},
         {Window::Main, Acc(30540)},
         true,
         {}},
        {"CAM-> main window behind", SourceButton::CamTo, {}, {}, true, {}},
        {"CAM-> edit window, page 1 showing",
         SourceButton::CamTo,
         {.edit = true, .palettePage = 1},
         {Window::Edit, Acc(31531)},
         true,
         {{50, 5}, {5, 5}}},
        {"FILE-> edit window, page 3 showing",
         SourceButton::FileTo,
         {.edit = true, .palettePage = 3},
         {Window::Edit, Acc(31530)},
         true,
         {{50, 5}, {100, 5}}},
        {"FILE-> edit window, page 2 showing",
         SourceButton::FileTo,
         {.edit = true, .palettePage = 2},
         {Window::Edit, Acc(31530)},
         true,
         {{50, 5}}},
        {"CAM-> edit window with a floating palette",
         SourceButton::CamTo,
         {.edit = true, .palettePage = 0},
         {Window::Edit, Acc(31531)},
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        CommandScene scene(c.scene);
        ASSERT_TRUE(scene.Ready());
        int focusMode = 0;
        int wheelSnapshot = 3;
        RunSourceButton(c.button, scene.Dialog(), focusMode, wheelSnapshot, scene.Program().Bitmaps());

        const bool cam = c.button == SourceButton::CamTo;
        EXPECT_EQ(focusMode, cam ? 28 : 27);
        EXPECT_EQ(wheelSnapshot, c.proceeds ? (cam ? 7 : 6) : 3);
        ExpectOneCommand(scene, c.command, true, true);
        for (const auto& [buttonId, bitmapId] : cam ? kCamToImages : kFileToImages)
            EXPECT_EQ(scene.Program().Image(buttonId), c.proceeds ? scene.Program().Bitmap(bitmapId) : nullptr)
                << "button " << buttonId;
        const std::vector<POINT> clicks = scene.TabClicks();
        ASSERT_EQ(clicks.size(), c.tabClicks.size());
        for (size_t i = 0; i < clicks.size(); ++i) {
            EXPECT_EQ(clicks[i].x, c.tabClicks[i].x);
            EXPECT_EQ(clicks[i].y, c.tabClicks[i].y);
        }
        if (c.scene.edit && c.scene.palettePage != 0) {
            EXPECT_EQ(scene.ShownPage(), c.scene.palettePage) << "the page that was showing shows again";
        }
    }
}

TEST(HostCommands, ToFileStoresTheStateOnlyWithAnEditWindowButAlwaysClearsTheSnapshot)
{
    struct Case
    {
        const char* description;
        Scene scene;
        Expected command;
    };
    const Case cases[] = {
        {"edit window", {.edit = true}, {Window::Edit, Acc(31000)}},
        {"main window only", {.mainInFront = true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        CommandScene scene(c.scene);
        ASSERT_TRUE(scene.Ready());
        int focusMode = 0;
        int wheelSnapshot = 5;
        RunToFileButton(focusMode, wheelSnapshot);
        EXPECT_EQ(focusMode, 21);
        EXPECT_EQ(wheelSnapshot, 0);
        ExpectOneCommand(scene, c.command, true, true);
    }
}

TEST(HostCommands, RecipeButtonsPostToTheEditWindowElseTheMainWindow)
{
    struct Case
    {
        const char* description;
        RecipeButton button;
        Scene scene;
        Expected command;
    };
    const Case cases[] = {
        {"CRecp with edit", RecipeButton::Copy, {.edit = true}, {Window::Edit, Menu(31113)}},
        {"CRecp without edit", RecipeButton::Copy, {}, {Window::Main, Menu(30144)}},
        {"PRecp with edit", RecipeButton::Paste, {.edit = true}, {Window::Edit, Menu(31114)}},
        {"PRecp without edit", RecipeButton::Paste, {}, {Window::Main, Menu(30145)}},
        {"PRecp All with edit", RecipeButton::PasteAll, {.edit = true}, {Window::Edit, Menu(31115)}},
        {"PRecp All without edit posts the same as PRecp", RecipeButton::PasteAll, {}, {Window::Main, Menu(30145)}},
        {"no host window", RecipeButton::Paste, {.main = false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        CommandScene scene(c.scene);
        ASSERT_TRUE(scene.Ready());
        RunRecipeButton(c.button, scene.Dialog());
        // Posted: by the time the host reads it, the program's window is in front again.
        ExpectOneCommand(scene, c.command, false, false);
        EXPECT_EQ(GetForegroundWindow(), scene.Dialog());
    }
}

} // namespace
