#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "tests/support/ProgramBesideHost.h"
#include "tests/support/ScreenClick.h"

#include <string>
#include <vector>

// "Execute Batch" pressed with the mouse of the X server, again and again on a busy machine, once it
// shows over each newly opened batch dialog of the simulated host: every click starts the host's
// batch, as the host's log shows.

namespace {

constexpr int kClicks = 30;
constexpr DWORD kShownWaitMs = 5000;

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
        const std::string mark = "click " + std::to_string(click);
        run.host.Mark(mark);
        ScreenClick made;
        ASSERT_TRUE(ClickOnScreen(button, made));

        if (!run.host.WaitFor("batch", "batch-start", 10000).has_value()) {
            lost.push_back(std::to_string(click) + (made.seen ? " seen" : " never seen") +
                           (made.pushed ? ", pushed" : ", not pushed"));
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
