#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "framework/app/WinApp.h"
#include "postprocess/options/PostParams.h"
#include "tests/postprocess/TestImages.h"
#include "tests/postprocess/TestSettings.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/ProgramBesideHost.h"

#include <algorithm>
#include <string>
#include <vector>

// The end of the program, at Quit and when the host has gone: the work in progress ends within a
// few seconds whatever it is, the files stay as the host wrote them, and the program's last box names
// every file that was not finished until the user closes it.

namespace {

CWinApp theApp(TEXT("Ostrawind"));
constexpr LPCTSTR kSettingsRoot = TEXT("Software\\Ostrawind");

// The program's bound for the work in progress, and the time to see it from here.
constexpr DWORD kExitBoundMs = 5000;
constexpr DWORD kSlackMs = 5000;
// The heartbeat notices the host's end within about three seconds.
constexpr DWORD kHostCheckMs = 4000;
// After the host has gone, the files it wrote are finished for a minute at most.
constexpr DWORD kHostGoneFinishMs = 60000;

const std::u16string kProcessing = u"Larkspur is processing...";
const std::u16string kAbandoned = u"Abandoned";
const std::u16string kLastBoxStart = u"Larkspur is closing. These files were not finished:";

// Camera-size images: with the shadow and the resize last, one takes minutes to finish.
const std::string kCameraSize = "chunk_bytes=8388608\nchunk_ms=1\n[image]\nout_w=6000\nout_h=4000\n";

std::vector<std::string> Sources(int count)
{
    std::vector<std::string> sources;
    for (int i = 1; i <= count; ++i)
        sources.push_back("C:\\raw\\IMG_000" + std::to_string(i) + ".CR2");
    return sources;
}

// Why the last box says a file of that status was not finished: the one reason, or those of a file that
// waited, which the host may or may not have written by the exit, or not at all before it went.
std::vector<std::u16string> ReasonsOf(const std::u16string& state)
{
    if (state == kAbandoned)
        return {u"left as DPP wrote it: Larkspur closed while finishing it"};
    if (state == u"Cancelled")
        return {u"written by DPP, left unfinished: Larkspur closed first", u"not written by DPP when Larkspur closed",
                u"not written: DPP ended first"};
    return {};
}

// The last box names every row but the finished ones, in order, each with its status and why.
void ExpectLastBoxNames(const std::u16string& text, const std::vector<std::u16string>& files,
                        const std::vector<std::u16string>& states)
{
    std::vector<std::u16string> lines;
    for (size_t start = 0, end; start <= text.size(); start = end + 1) {
        end = std::min(text.find(u'\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], kLastBoxStart);
    size_t line = 1;
    for (size_t i = 0; i < files.size() && i < states.size(); ++i) {
        if (states[i] == u"OK")
            continue;
        ASSERT_LT(line, lines.size()) << "not named: " << ToUtf8(files[i]);
        const std::vector<std::u16string> reasons = ReasonsOf(states[i]);
        const bool named = std::any_of(reasons.begin(), reasons.end(), [&](const std::u16string& reason) {
            return lines[line] == files[i] + u": " + states[i] + u" (" + reason + u")";
        });
        EXPECT_TRUE(named) << ToUtf8(lines[line]);
        ++line;
    }
    EXPECT_EQ(line, lines.size()) << ToUtf8(text);
}

HWND WaitForLastBox(const ProgramBesideHost& run, DWORD milliseconds)
{
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindMessageBoxStartingWith(run.program.ProcessId(), kLastBoxStart)) != nullptr; },
              milliseconds);
    return box;
}

// Presses "Execute Batch" and waits until the first file is being finished; its bytes as the host
// wrote them.
testing::AssertionResult ExecuteUntilTheFirstFileIsTaken(ProgramBesideHost& run, const std::u16string& first,
                                                         std::string& written)
{
    if (!run.started || !run.ButtonReady())
        return testing::AssertionFailure() << "no button over the host's dialog";
    run.ClickExecuteBatch();
    std::vector<std::u16string> states;
    if (!WaitUntil([&] { return !(states = run.TaskStates()).empty() && states[0] == kProcessing; }, 120000))
        return testing::AssertionFailure() << "the first file was not taken";
    written = ReadFileBytes(first);
    return testing::AssertionSuccess();
}

// The last box names what the task list shows unfinished, the image in progress abandoned; closed,
// the program ends.
void ExpectLastBoxThenTheEnd(ProgramBesideHost& run, HWND box, const std::u16string& output,
                             const std::string& firstAsWritten, bool mayFinishFirst = false)
{
    ASSERT_NE(box, nullptr) << "the work in progress did not end within the bound";
    const std::vector<std::u16string> states = run.TaskStates();
    ASSERT_FALSE(states.empty());
    ExpectLastBoxNames(MessageBoxText(box), run.TaskFiles(), states);
    if (!(mayFinishFirst && states[0] == u"OK")) {
        EXPECT_EQ(states[0], kAbandoned);
        EXPECT_EQ(ReadFileBytes(output + u"\\IMG_0001.JPG"), firstAsWritten) << "the host's file is left as it was";
    }
    for (const std::u16string& name : FileNamesIn(output))
        EXPECT_TRUE(name.starts_with(u"IMG_000") && name.ends_with(u".JPG")) << "left behind: " << ToUtf8(name);

    EXPECT_TRUE(run.program.IsRunning()) << "the box stays until the user closes it";
    PostMessage(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(run.program.WaitForExit(kSlackMs)) << "closing the last box ends the program";
}

class ExitWithHost : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
        theApp.SetRegistryKey(TEXT("Ostrawind"));
        SlowestSettings().Save();
        // The task list stays shown, to be read beside the last box.
        theApp.WriteProfileInt(PostParamsSection, TEXT("BatchCloseWindow"), 0);
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot); }
};

} // namespace

TEST_F(ExitWithHost, QuitDuringTheSlowestFinishingEndsWithinTheBoundAndNamesTheFilesNotFinished)
{
    const std::u16string output = hostsim::FreshTempFolder(u"exit-quit");
    ProgramBesideHost run(BatchScenario(Sources(3), output, 0, kCameraSize));
    std::string written;
    ASSERT_TRUE(ExecuteUntilTheFirstFileIsTaken(run, output + u"\\IMG_0001.JPG", written));

    run.program.Quit();
    ExpectLastBoxThenTheEnd(run, WaitForLastBox(run, kExitBoundMs + kSlackMs), output, written);
}

TEST_F(ExitWithHost, TheHostKilledDuringTheSlowestFinishingEndsItWithinTheMinuteAndTheBound)
{
    const std::u16string output = hostsim::FreshTempFolder(u"exit-host-killed");
    // The host cannot write the second file: a quiet machine may finish both files within the minute,
    // and then there would be nothing to name.
    ProgramBesideHost run(BatchScenario(Sources(2), output, 0, "damage.2=unwritten\n" + kCameraSize));
    std::string written;
    ASSERT_TRUE(ExecuteUntilTheFirstFileIsTaken(run, output + u"\\IMG_0001.JPG", written));

    TerminateProcess(run.host.Process(), 1);
    // On a quiet machine the first image may be finished within the minute.
    const HWND box = WaitForLastBox(run, kHostCheckMs + kHostGoneFinishMs + kExitBoundMs + kSlackMs);
    ExpectLastBoxThenTheEnd(run, box, output, written, true);
}

TEST_F(ExitWithHost, TheHostGoneClosesTheRefusalOfTheBatchStartAndTheProgramEnds)
{
    const std::u16string output = hostsim::FreshTempFolder(u"exit-refusal");
    // The dialog stays open and no predicted file appears: the program says the host did not start.
    ProgramBesideHost run(BatchScenario(Sources(1), output, 0, "close=never\nnaming=divergent\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.ClickExecuteBatch();
    HWND refusal = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] { return (refusal = FindTopLevel(run.program.ProcessId(), u"Larkspur", run.hostDialog)) != nullptr; },
        30000));
    EXPECT_EQ(MessageBoxText(refusal), u"Can not execute batch because DPP did not start the conversion !");

    TerminateProcess(run.host.Process(), 1);
    EXPECT_TRUE(run.program.WaitForExit(kHostCheckMs + kExitBoundMs + kSlackMs))
        << "nothing was queued: the program ends without a word";
}

TEST_F(ExitWithHost, TheHostGoneSupersedesTheFailureBoxByTheLastBox)
{
    PostParams::Defaults().Save();
    const std::u16string output = hostsim::FreshTempFolder(u"exit-failure-box");
    // Half a JPEG: the library's own failure, whose words the last box keeps.
    ProgramBesideHost run(BatchScenario(Sources(1), output, 0, "damage.1=truncated\n[image]\nout_w=400\nout_h=300\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.ClickExecuteBatch();
    const DWORD program = run.program.ProcessId();
    const std::u16string failureStart = u"Sorry, there was a problem during the postprocessing.";
    HWND failure = nullptr;
    ASSERT_TRUE(
        WaitUntil([&] { return (failure = FindMessageBoxStartingWith(program, failureStart)) != nullptr; }, 60000));

    const std::u16string told = MessageBoxText(failure);
    const std::u16string file = output + u"\\IMG_0001.JPG\n";
    ASSERT_NE(told.find(file), std::u16string::npos) << ToUtf8(told);
    const std::u16string sentence = told.substr(told.find(file) + file.size());
    EXPECT_EQ(sentence.find(u" @ "), std::u16string::npos) << "the library's sentence alone: " << ToUtf8(sentence);

    TerminateProcess(run.host.Process(), 1);
    const HWND last = WaitForLastBox(run, kHostCheckMs + kExitBoundMs + kSlackMs);
    ASSERT_NE(last, nullptr) << "the user learns which file was not finished";
    EXPECT_EQ(MessageBoxText(last), kLastBoxStart + u"\nIMG_0001.JPG: Failed (" + sentence + u")")
        << "and why, although its box is closed";
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(failure); }, kSlackMs)) << "the failure box is closed";
    EXPECT_EQ(FindMessageBoxStartingWith(program, failureStart), nullptr);
    PostMessage(last, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(run.program.WaitForExit(kSlackMs));
}
