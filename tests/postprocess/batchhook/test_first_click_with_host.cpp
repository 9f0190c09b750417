#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "tests/support/ProgramBesideHost.h"
#include "tests/support/ScreenClick.h"

#include <sstream>
#include <string>
#include <vector>

// The first click on "Execute Batch" after the program's start, made with the X server's mouse on a
// busy machine, and the buttons over a host dialog that is not the active window.

namespace {

constexpr int kFreshStarts = 20;
constexpr DWORD kShownWaitMs = 5000;

std::string ActivationsSince(const hostsim::Session& host, const std::string& mark)
{
    std::ostringstream text;
    for (const hostsim::LogEvent& event : host.EventsSince(mark))
        if (event.event == "activate")
            text << ' ' << event.window << '=' << event.Field("state");
    return text.str();
}

std::string Describe(int start, const ScreenClick& click, const ProgramBesideHost& run, const std::string& activations)
{
    std::ostringstream text;
    text << "start " << start << (click.seen ? ": seen" : ": never seen")
         << (click.pushed ? ", pushed" : ", not pushed") << (click.captured ? ", captured" : ", not captured")
         << ", in front at the release: "
         << (click.foregroundAtRelease == run.hostDialog             ? "host dialog"
             : click.foregroundAtRelease == run.program.MainWindow() ? "program"
                                                                     : "other")
         << ", activations:" << activations;
    return text.str();
}

} // namespace

TEST(FirstClickWithHost, TheFirstClickAfterEachFreshStartStartsTheHostsBatch)
{
    const std::u16string root = hostsim::FreshTempFolder(u"first-click");
    BusyMachine busy;
    std::vector<std::string> lost;
    for (int start = 1; start <= kFreshStarts; ++start) {
        const std::u16string folder = root + u"\\" + FromUtf8(std::to_string(start));
        ASSERT_TRUE(CreateDirectory(folder.c_str(), nullptr));
        ProgramBesideHost run(BatchScenario({"C:\\raw\\IMG_0001.CR2"}, folder, 0, "[image]\nout_w=32\nout_h=24\n"));
        ASSERT_TRUE(run.started) << "start " << start;
        const HWND button = run.ExecuteBatchButton();
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(button) && IsWindowEnabled(button); }, kShownWaitMs))
            << "start " << start;

        const std::string mark = "click " + std::to_string(start);
        run.host.Mark(mark);
        ScreenClick click;
        ASSERT_TRUE(ClickOnScreen(button, click));
        if (!run.host.WaitFor("batch", "batch-start", 10000).has_value())
            lost.push_back(Describe(start, click, run, ActivationsSince(run.host, mark)));
    }
    EXPECT_EQ(lost, std::vector<std::string>{})
        << lost.size() << " of " << kFreshStarts << " first clicks did not start the host's batch";
}

TEST(FirstClickWithHost, TheButtonsComeOverADialogThatLosesTheActivationAsItOpensAndTheirClickStartsTheBatch)
{
    const std::u16string folder = hostsim::FreshTempFolder(u"first-click-inactive");
    ProgramBesideHost run(BatchScenario({"C:\\raw\\IMG_0001.CR2"}, folder, 0, "[image]\nout_w=32\nout_h=24\n"));
    ASSERT_TRUE(run.started);
    const HWND button = run.ExecuteBatchButton();
    run.host.Command("close batch");
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(button); }, kShownWaitMs));

    // As Wine does when a focus change of the X server reaches the host late: the dialog opens in
    // front and the desktop takes the activation at once, nothing of the program in front.
    ASSERT_TRUE(run.host.Command("open batch").ok);
    run.hostDialog = FindWindow(TEXT("#32770"), TEXT("Batch process"));
    ASSERT_NE(run.hostDialog, nullptr);
    SetForegroundWindow(GetDesktopWindow());
    ASSERT_NE(GetForegroundWindow(), run.hostDialog);

    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(button) && IsWindowEnabled(button); }, kShownWaitMs))
        << "the buttons are not shown over the inactive dialog";
    EXPECT_TRUE(WaitUntil([&] { return DrawnOnScreen(button); }, kShownWaitMs)) << "the screen does not show them";
    run.host.Mark("click");
    ScreenClick click;
    ASSERT_TRUE(ClickOnScreen(button, click));
    EXPECT_TRUE(run.host.WaitFor("batch", "batch-start", 10000).has_value());
}
