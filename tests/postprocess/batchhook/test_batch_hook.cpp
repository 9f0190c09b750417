#include "tests/support/gtest_native.h"

#include "hostlink/HostBatchControls.h"
#include "framework/text/TextConvert.h"
#include "postprocess/batchhook/BatchHook.h"
#include "postprocess/editor/EditorCommand.h"
#include "resources/MainWindowIds.h"
#include "tests/postprocess/batchhook/HostLikeBatchDialog.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/WaitUntil.h"
#include "tests/postprocess/TestImages.h"

#include <memory>
#include <string>
#include <vector>

// This program runs as a module of the host's name, so the host lookups accept its own dialogs.

namespace {

// The main window's part the hook drives: an overlay at the screen origin with the two buttons.
class Overlay
{
public:
    Overlay()
    {
        window.CreateEx(WS_EX_TOOLWINDOW, nullptr, TEXT("overlay"), WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 900),
                        nullptr, 0);
        executeBatch.Create(TEXT("BUTTON"), TEXT("Execute Batch"), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 80, 20),
                            &window, IDC_EXECUTE_BATCH);
        options.Create(TEXT("BUTTON"), TEXT("Options..."), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 80, 20), &window,
                       IDC_OPTIONS);
    }
    ~Overlay() { window.DestroyWindow(); }

    void Run(bool startFollowed = false)
    {
        AttachBatchButtons({&window, &executeBatch, &options}, nullptr, startFollowed);
    }
    CRect PlaceOf(CWnd& button) const
    {
        CRect rect;
        button.GetWindowRect(&rect);
        return rect;
    }
    int PendingReports()
    {
        int count = 0;
        MSG msg;
        while (PeekMessage(&msg, window.m_hWnd, WM_BATCH_HOOK_REPORT, WM_BATCH_HOOK_REPORT, PM_REMOVE))
            ++count;
        return count;
    }

    CWnd window;
    CButton executeBatch;
    CButton options;
};

std::u16string TextOf(HWND window)
{
    TCHAR text[256] = {};
    GetWindowText(window, text, 256);
    return text;
}

void ResetHookState()
{
    g_bBatchButtonsShown = false;
    g_bEditorHandOff = false;
    g_szEditorCommand[0] = TEXT('\0');
}

// Counts the presses of a button, those a modal loop dispatched and those still waiting.
class PressCounter
{
public:
    explicit PressCounter(HWND button) : m_button(button)
    {
        s_presses = 0;
        s_original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PressCounter::Count)));
    }
    ~PressCounter() { SetWindowLongPtr(m_button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_original)); }
    PressCounter(const PressCounter&) = delete;
    PressCounter& operator=(const PressCounter&) = delete;
    // Those dispatched so far and those still waiting in the queue.
    int Presses() const
    {
        int presses = s_presses;
        MSG msg;
        while (PeekMessage(&msg, m_button, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_REMOVE))
            presses += msg.message == WM_LBUTTONDOWN ? 1 : 0;
        return presses;
    }

private:
    static LRESULT CALLBACK Count(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_LBUTTONDOWN)
            ++s_presses;
        return CallWindowProc(s_original, window, message, wParam, lParam);
    }
    static inline int s_presses = 0;
    static inline WNDPROC s_original = nullptr;
    HWND m_button;
};

int PostedStartClicks(HWND start)
{
    int downs = 0;
    MSG msg;
    while (PeekMessage(&msg, start, WM_LBUTTONDOWN, WM_LBUTTONUP, PM_REMOVE))
        downs += msg.message == WM_LBUTTONDOWN ? 1 : 0;
    return downs;
}

} // namespace

class BatchHook : public testing::Test
{
protected:
    void SetUp() override { ResetHookState(); }
    CWinApp app{TEXT("Larkspur")};
};

TEST_F(BatchHook, ButtonsComeUpDisabledThenFollowTheHostStartButton)
{
    Overlay overlay;
    HostLikeBatchDialog host({.sources = {u"IMG_1.CR2"}});
    host.Show();

    overlay.Run();
    EXPECT_TRUE(g_bBatchButtonsShown);
    EXPECT_TRUE(overlay.executeBatch.IsWindowVisible());
    EXPECT_TRUE(overlay.options.IsWindowVisible());
    EXPECT_FALSE(overlay.executeBatch.IsWindowEnabled()) << "disabled on the run it comes up";
    EXPECT_EQ(TextOf(overlay.executeBatch), u"Larkspur Execute");
    // At the start button's height, from the list's left edge, as wide as the start button; Options
    // ends at the list's right edge and is 10 pixels narrower.
    EXPECT_EQ(overlay.PlaceOf(overlay.executeBatch), CRect(110, 540, 210, 568));
    EXPECT_EQ(overlay.PlaceOf(overlay.options), CRect(320, 540, 410, 568));
    CRect label;
    GetWindowRect(host.Control(kHostBatchFolderLabel), &label);
    EXPECT_EQ(label.left, 430) << "the folder label is aligned with the folder edit";

    overlay.Run();
    EXPECT_TRUE(overlay.executeBatch.IsWindowEnabled());
    EnableWindow(host.Control(1), FALSE);
    overlay.Run();
    EXPECT_FALSE(overlay.executeBatch.IsWindowEnabled());
    EXPECT_TRUE(overlay.options.IsWindowEnabled()) << "Options is never disabled";
}

// The user may be typing in the host's dialog as the buttons come up and while they stay: they go over
// it, topmost, and its focus stays where it was.
TEST_F(BatchHook, ButtonsGoOverTheHostDialogWithoutTakingItsFocus)
{
    Overlay overlay;
    HostLikeBatchDialog host({.sources = {u"IMG_1.CR2"}});
    host.Show();
    ASSERT_EQ(GetForegroundWindow(), host.Handle());

    for (int run = 0; run < 2; ++run) {
        overlay.Run();
        ASSERT_TRUE(overlay.executeBatch.IsWindowVisible());
        EXPECT_EQ(GetForegroundWindow(), host.Handle()) << "run " << run;
        EXPECT_NE(overlay.window.GetExStyle() & WS_EX_TOPMOST, 0u) << "run " << run;
        bool hostBelow = false;
        for (HWND below = GetWindow(overlay.window, GW_HWNDNEXT); below && !hostBelow;
             below = GetWindow(below, GW_HWNDNEXT))
            hostBelow = below == host.Handle();
        EXPECT_TRUE(hostBelow) << "run " << run;
    }
}

TEST_F(BatchHook, ButtonsShowWhileTheirPlaceOverTheDialogShowsWhicheverWindowIsActive)
{
    Overlay overlay;
    auto host = std::make_unique<HostLikeBatchDialog>(HostLikeBatchFields{.sources = {u"IMG_1.CR2"}});
    host->Show();
    overlay.Run();
    ASSERT_TRUE(overlay.executeBatch.IsWindowVisible());

    // The dialog's start button spans 480..580 x 540..568 on screen, its list 110..410 across.
    HWND other = CreateWindowEx(0, TEXT("#32770"), TEXT("other"), WS_POPUP | WS_VISIBLE, 700, 700, 100, 100, nullptr,
                                nullptr, GetModuleHandle(nullptr), nullptr);
    struct Case
    {
        const char* name;
        CRect otherPlace;
        HWND inFront;
        bool shown;
    };
    const Case cases[] = {
        {"another window in front, beside the dialog", {700, 700, 800, 800}, other, true},
        {"the desktop in front", {700, 700, 800, 800}, GetDesktopWindow(), true},
        {"another window over the buttons' place", {150, 500, 350, 600}, other, false},
        {"another window over the dialog but not over that place", {150, 150, 350, 350}, other, true},
        {"the main window in front, another over that place", {150, 500, 350, 600}, overlay.window.m_hWnd, false},
    };
    for (const Case& test : cases) {
        SetWindowPos(other, HWND_TOP, test.otherPlace.left, test.otherPlace.top, test.otherPlace.Width(),
                     test.otherPlace.Height(), SWP_NOACTIVATE);
        SetForegroundWindow(test.inFront);
        overlay.Run();
        EXPECT_EQ(overlay.executeBatch.IsWindowVisible() != FALSE, test.shown) << test.name;
        EXPECT_EQ(overlay.options.IsWindowVisible() != FALSE, test.shown) << test.name;
    }
    DestroyWindow(other);
    overlay.Run();
    EXPECT_TRUE(overlay.executeBatch.IsWindowVisible()) << "nothing over the dialog any more";

    ShowWindow(host->Handle(), SW_HIDE);
    overlay.Run();
    EXPECT_FALSE(overlay.executeBatch.IsWindowVisible()) << "a hidden dialog";
    host.reset();
    overlay.Run();
    EXPECT_FALSE(overlay.executeBatch.IsWindowVisible()) << "no host batch dialog";
}

TEST_F(BatchHook, MissingHandOffCheckBoxIsReportedOncePerDialogWithTheButtonsHidden)
{
    Overlay overlay;
    {
        HostLikeBatchDialog host({.sources = {u"IMG_1.CR2"}, .omit = {kHostBatchEditorHandOff}});
        host.Show();
        overlay.Run();
        overlay.Run();
        EXPECT_EQ(overlay.PendingReports(), 1);
        EXPECT_FALSE(overlay.executeBatch.IsWindowVisible());
    }
    HostLikeBatchDialog another({.sources = {u"IMG_1.CR2"}, .omit = {kHostBatchEditorHandOff}});
    another.Show();
    overlay.Run();
    EXPECT_EQ(overlay.PendingReports(), 1) << "a new host dialog is reported again";
}

TEST_F(BatchHook, HandOffIsTickedAgainAtTheNextRun)
{
    Overlay overlay;
    HostLikeBatchDialog host({.sources = {u"IMG_1.CR2"}});
    host.Show();
    g_bEditorHandOff = true;
    overlay.Run();
    EXPECT_EQ(SendMessage(host.Control(kHostBatchEditorHandOff), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_FALSE(g_bEditorHandOff);
}

TEST_F(BatchHook, RefusalsStartNothing)
{
    TempFolder folder;
    const std::u16string base = folder.Path();
    CloseHandle(CreateFile((base + u"\\IMG_2.JPG").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    const std::u16string longFolder = base + u"\\" + std::u16string(240 - base.size(), u'l');
    CreateDirectory(longFolder.c_str(), nullptr);

    const struct
    {
        const char* what;
        HostLikeBatchFields fields;
        std::u16string message;
    } cases[] = {
        {"an output exists",
         {.sources = {u"IMG_1.CR2", u"IMG_2.CR2"}, .folder = base},
         u"Can not execute batch because a file with the same name exists already in the specified folder !"},
        {"no output folder",
         {.sources = {u"IMG_1.CR2"}, .folder = base + u"\\missing"},
         u"Can not execute batch because the folder doesn't exist !"},
        {"a path too long for a work item",
         {.sources = {u"IMG_0000000001.CR2"}, .folder = longFolder},
         u"Can not execute batch because an output path is longer than 253 characters !"},
        {"a 300-character folder",
         {.sources = {u"IMG_1.CR2"}, .folder = base + u"\\" + std::u16string(300, u'f')},
         u"Can not execute batch because an output path is longer than 253 characters !"},
        {"no editor path",
         {.sources = {u"IMG_1.CR2"}, .folder = base, .omit = {kHostBatchEditorPath}},
         u"Photoshop Path not found"},
        {"no hand-off check box",
         {.sources = {u"IMG_1.CR2"}, .folder = base, .omit = {kHostBatchEditorHandOff}},
         u"Transfer to Photoshop checkbox not found"},
    };
    for (const auto& c : cases) {
        HostLikeBatchDialog host(c.fields);
        host.Show();
        MessageBoxAnswerer watcher(u"Larkspur");
        HostStartFollow follow;
        EXPECT_FALSE(PressHostStart(PostParams(), follow)) << c.what;
        EXPECT_FALSE(follow.Following()) << c.what;
        EXPECT_EQ(watcher.Texts(), std::vector<std::u16string>{c.message}) << c.what;
        EXPECT_EQ(PostedStartClicks(host.Control(1)), 0) << c.what;
    }
    RemoveDirectory(longFolder.c_str());
    DeleteFile((base + u"\\IMG_2.JPG").c_str());
}

TEST_F(BatchHook, APressedStartIsFollowedUntilTheDialogClosesAndTheEditorIsTakenOver)
{
    TempFolder folder;
    const std::u16string editor = folder.Path() + u"\\editor.exe";
    CloseHandle(CreateFile(editor.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    auto host = std::make_unique<HostLikeBatchDialog>(HostLikeBatchFields{
        .sources = {u"IMG_1.CR2", u"IMG_2.CR2"}, .folder = folder.Path(), .editorHandOff = true, .editorPath = editor});
    host->Show();

    std::vector<std::u16string> shown;
    const PressCounter presses(host->Control(1));
    HostStartFollow follow;
    {
        MessageBoxAnswerer watcher;
        EXPECT_TRUE(PressHostStart(PostParams(), follow));
        shown = watcher.Texts();
    }
    EXPECT_EQ(shown, std::vector<std::u16string>{}) << "nothing to tell while the host starts";
    EXPECT_EQ(presses.Presses(), 2) << "two clicks on the host's start button";
    EXPECT_EQ(SendMessage(host->Control(kHostBatchEditorHandOff), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_TRUE(g_bEditorHandOff);
    EXPECT_EQ(std::u16string(g_szEditorCommand), editor);

    EXPECT_EQ(follow.Next(), HostStartFollow::Look::Waiting) << "the dialog is still open";
    Overlay overlay;
    overlay.Run(follow.Following());
    EXPECT_EQ(SendMessage(host->Control(kHostBatchEditorHandOff), BM_GETCHECK, 0, 0), BST_UNCHECKED)
        << "a host that starts late must not find its hand-off ticked";
    EXPECT_FALSE(overlay.executeBatch.IsWindowEnabled()) << "no second start meanwhile";
    host.reset();
    EXPECT_TRUE(WaitUntil([&] { return follow.Next() == HostStartFollow::Look::Taken; }, 5000))
        << "its host lives on: the dialog closed for the conversion";
    const BatchTask task = follow.Take();
    ASSERT_EQ(task.count, 2);
    EXPECT_EQ(std::u16string(task.paths[0]), folder.Path() + u"\\IMG_1.JPG");
    EXPECT_EQ(std::u16string(task.paths[1]), folder.Path() + u"\\IMG_2.JPG");
    EXPECT_EQ(follow.Next(), HostStartFollow::Look::Idle);
}

TEST_F(BatchHook, AStartWhoseFirstFileAppearsIsTakenWithTheDialogStillOpen)
{
    TempFolder folder;
    HostLikeBatchDialog host({.sources = {u"IMG_1.CR2"}, .folder = folder.Path()});
    host.Show();
    HostStartFollow follow;
    ASSERT_TRUE(PressHostStart(PostParams(), follow));
    EXPECT_EQ(follow.Next(), HostStartFollow::Look::Waiting);
    const std::u16string written = folder.Path() + u"\\IMG_1.JPG";
    CloseHandle(CreateFile(written.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    EXPECT_EQ(follow.Next(), HostStartFollow::Look::Taken);
    EXPECT_EQ(follow.Take().count, 1);
    DeleteFile(written.c_str());
}

TEST_F(BatchHook, EditorThatCannotBeStartedAsItStandsIsToldAndDropped)
{
    TempFolder folder;
    const std::u16string batchFile = folder.Path() + u"\\editor.bat";
    CloseHandle(CreateFile(batchFile.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    const struct
    {
        std::u16string editor;
        std::u16string told;
    } cases[] = {
        {u"\"C:\\editor.exe\" --evil", u"quotes"},
        {batchFile, u"must be a program (.exe)"},
    };
    for (const auto& c : cases) {
        ResetHookState();
        HostLikeBatchDialog host(
            {.sources = {u"IMG_1.CR2"}, .folder = folder.Path(), .editorHandOff = true, .editorPath = c.editor});
        host.Show();
        std::vector<std::u16string> shown;
        HostStartFollow follow;
        {
            MessageBoxAnswerer watcher;
            EXPECT_TRUE(PressHostStart(PostParams(), follow));
            shown = watcher.Texts();
        }
        ASSERT_EQ(shown.size(), 1u) << ToUtf8(c.editor);
        EXPECT_NE(shown[0].find(c.told), std::u16string::npos) << ToUtf8(shown[0]);
        EXPECT_EQ(std::u16string(g_szEditorCommand), u"");
        EXPECT_EQ(SendMessage(host.Control(kHostBatchEditorHandOff), BM_GETCHECK, 0, 0), BST_UNCHECKED)
            << "the host hands over nothing";
        EXPECT_TRUE(g_bEditorHandOff);
    }
}
