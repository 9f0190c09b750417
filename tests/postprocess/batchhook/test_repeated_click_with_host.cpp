#include "tests/support/gtest_native.h"

#include "framework/gdi/Geometry.h"
#include "framework/text/TextConvert.h"
#include "framework/app/WinThread.h"
#include "tests/support/ProgramBesideHost.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/XServerInput.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// "Execute Batch" pressed with the mouse of the X server, again and again on a busy machine, once it
// shows over each newly opened batch dialog of the simulated host: every click starts the host's
// batch, as the host's log shows.

namespace {

constexpr int kClicks = 30;
constexpr int kBusyThreads = 4;
constexpr DWORD kShownWaitMs = 5000;

// Threads that keep processors busy for as long as the object lives.
class BusyMachine
{
public:
    BusyMachine()
    {
        for (int i = 0; i < kBusyThreads; ++i)
            m_threads.push_back(std::make_unique<WinThread>([this] {
                while (!m_stop) {
                }
            }));
    }
    ~BusyMachine() { m_stop = true; }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::unique_ptr<WinThread>> m_threads;
};

// What the X server shows, not what the window system believes: the button's caption and border are
// dark, where the host's dialog beneath it has nothing but its plain face.
bool DrawnOnScreen(HWND button)
{
    CRect rect;
    GetWindowRect(button, &rect);
    for (std::uint32_t pixel : ScreenPixels(rect))
        if ((pixel & 0xFF) < 64 && ((pixel >> 8) & 0xFF) < 64 && ((pixel >> 16) & 0xFF) < 64)
            return true;
    return false;
}

bool CursorAt(POINT point)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    return cursor.x == point.x && cursor.y == point.y;
}

bool Pushed(HWND button)
{
    return (SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

} // namespace

TEST(RepeatedClickWithHost, EveryClickOnTheShownButtonStartsTheHostsBatch)
{
    const std::u16string root = hostsim::FreshTempFolder(u"repeated-click");
    ProgramBesideHost run(BatchScenario({"C:\\raw\\IMG_0001.CR2"}, root, 0, "[image]\nout_w=32\nout_h=24\n"));
    ASSERT_TRUE(run.started);
    const HWND button = run.ExecuteBatchButton();
    // Each click gets a dialog of its own, on an output folder of its own.
    run.host.Command("close batch");

    BusyMachine busy;
    std::vector<std::string> lost;
    for (int click = 1; click <= kClicks; ++click) {
        const std::u16string folder = root + u"\\" + FromUtf8(std::to_string(click));
        ASSERT_TRUE(CreateDirectory(folder.c_str(), nullptr));
        ASSERT_TRUE(run.host.Command("set batch.folder " + ToUtf8(folder)).ok);
        ASSERT_TRUE(run.host.Command("open batch").ok);
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(button) && IsWindowEnabled(button); }, kShownWaitMs))
            << "click " << click;
        // The program says the button is shown; the user clicks it once the screen shows it, and where
        // it should be when the screen never does.
        const bool seen = WaitUntil([&] { return DrawnOnScreen(button); }, kShownWaitMs);

        CRect rect;
        GetWindowRect(button, &rect);
        const POINT middle{rect.CenterPoint().x, rect.CenterPoint().y};
        ASSERT_TRUE(XServerInput::MovePointer(middle));
        ASSERT_TRUE(WaitUntil([&] { return CursorAt(middle); }, kShownWaitMs));
        const std::string mark = "click " + std::to_string(click);
        run.host.Mark(mark);
        ASSERT_TRUE(XServerInput::LeftButton(true));
        // Held as a finger holds it: until the button shows the press, or as long as a slow hand.
        const bool pushed = WaitUntil([&] { return Pushed(button); }, 1000);
        ASSERT_TRUE(XServerInput::LeftButton(false));

        if (!run.host.WaitFor("batch", "batch-start", 10000).has_value()) {
            lost.push_back(std::to_string(click) + (seen ? " seen" : " never seen") +
                           (pushed ? ", pushed" : ", not pushed"));
            run.host.Command("close batch");
        }
        ASSERT_TRUE(WaitUntil([&] { return run.host.Dump("batch.open") == "0"; }, 10000)) << mark;
        // The program has queued what the click started before the next dialog opens.
        DWORD_PTR answer = 0;
        ASSERT_TRUE(SendMessageTimeout(run.program.MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 15000, &answer));
    }
    EXPECT_EQ(lost, std::vector<std::string>{})
        << lost.size() << " of " << kClicks << " clicks did not start the host's batch";
}
