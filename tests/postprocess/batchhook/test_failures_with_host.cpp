#include "tests/postprocess/batchhook/DefaultSettingsTest.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "framework/app/WinApp.h"
#include "postprocess/options/PostParams.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/ProgramBesideHost.h"
#include "tests/postprocess/TestImages.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Files the program cannot finish, in a batch written by the simulated host: each one's row says so,
// its file stays as the host wrote it, and the files after it are finished without anybody closing
// the failure box.

namespace {

CWinApp theApp(TEXT("Ostrawind"));
const std::u16string kFailed = u"Failed";
const std::u16string kOK = u"OK";
const std::u16string kFailureStart =
    u"Sorry, there was a problem during the postprocessing.\nHere is the precise error message :\n";

std::string ReadBytes(const std::u16string& path)
{
    std::ifstream file(ToNativePath(path), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// Presses "Execute Batch" and waits until the host has written the batch's first file. The program takes
// a file only once its size has held for a second: there is time to keep what the host wrote.
testing::AssertionResult ExecuteUntilTheFirstFileIsWritten(ProgramBesideHost& run)
{
    if (!run.started || !run.ButtonReady())
        return testing::AssertionFailure() << "no button over the host's dialog";
    run.host.Mark("click");
    run.ClickExecuteBatch();
    if (!run.host.WaitFor("batch", "batch-wrote", 20000))
        return testing::AssertionFailure() << "the host wrote no file";
    return testing::AssertionSuccess();
}

// Waits until the rows read as expected, then for the program's box that tells the failure; null when
// no box came.
HWND RowsThenFailureBox(const ProgramBesideHost& run, const std::vector<std::u16string>& expected)
{
    std::vector<std::u16string> states;
    EXPECT_TRUE(WaitUntil([&] { return (states = run.TaskStates()) == expected; }, 60000))
        << ToUtf8(states.empty() ? u"no rows" : states.front());
    HWND box = nullptr;
    WaitUntil([&] { return (box = FindMessageBox(run.program.ProcessId(), u"Larkspur")) != nullptr; }, 5000);
    return box;
}

using FailuresWithHost = DefaultSettingsTest;

} // namespace

TEST_F(FailuresWithHost, AFileThatCannotBeFinishedShowsFailedStaysAsWrittenAndTheNextIsFinishedWithoutAClick)
{
    const struct
    {
        const char* damage; // what the host writes for the first source
    } cases[] = {{"truncated"}, {"garbage"}, {"text"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const std::u16string output = hostsim::FreshTempFolder(u"failures-" + FromUtf8(c.damage));
        ProgramBesideHost run(BatchScenario(BatchSources(2), output, 0,
                                            std::string("damage.1=") + c.damage + "\n[image]\nout_w=400\nout_h=300\n"));
        ASSERT_TRUE(ExecuteUntilTheFirstFileIsWritten(run));
        const std::u16string broken = output + u"\\IMG_0001.JPG";
        const std::string written = ReadBytes(broken);

        const HWND box = RowsThenFailureBox(run, {kFailed, kOK});
        ASSERT_NE(box, nullptr) << "the failure is told, after its row";
        EXPECT_EQ(MessageBoxText(box).rfind(kFailureStart, 0), 0u) << ToUtf8(MessageBoxText(box));
        EXPECT_EQ(ReadBytes(broken), written) << "the host's file is left as it was";
        EXPECT_EQ(FileNamesIn(output), (std::vector<std::u16string>{u"IMG_0001.JPG", u"IMG_0002.JPG"}))
            << "no temporary file is left";
        PostMessage(box, WM_COMMAND, IDOK, 0);
    }
}

TEST_F(FailuresWithHost, SeveralFailuresOfOneTaskOpenOneBoxAtATimeAndItsSuccessorCountsTheOthers)
{
    const std::u16string output = hostsim::FreshTempFolder(u"failures-several");
    ProgramBesideHost run(BatchScenario(
        BatchSources(4), output, 0, "damage.1=text\ndamage.2=garbage\ndamage.3=text\n[image]\nout_w=400\nout_h=300\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.ClickExecuteBatch();
    const HWND first = RowsThenFailureBox(run, {kFailed, kFailed, kFailed, kOK});
    ASSERT_NE(first, nullptr);
    const DWORD program = run.program.ProcessId();
    EXPECT_EQ(MessageBoxText(first).rfind(kFailureStart, 0), 0u);
    PostMessage(first, WM_COMMAND, IDOK, 0);

    HWND second = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (second = FindMessageBox(program, u"Larkspur")) && second != first; }, 5000))
        << "one more box for the failures that came while the first was open";
    EXPECT_EQ(MessageBoxText(second).rfind(
                  u"2 more files of this batch could not be finished. The last one:\n" + kFailureStart, 0),
              0u)
        << ToUtf8(MessageBoxText(second));
    PostMessage(second, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(second); }, 5000));
    EXPECT_EQ(FindMessageBox(program, u"Larkspur"), nullptr) << "nothing more to tell";
}

TEST_F(FailuresWithHost, WhenTheHostGoesTheFilesItWroteAreFinishedTheOthersCancelledAndTheProgramEnds)
{
    const std::u16string output = hostsim::FreshTempFolder(u"failures-host-gone");
    // Slow writing (about three seconds a file), so that the host can be ended between two files.
    ProgramBesideHost run(
        BatchScenario(BatchSources(4), output, 0, "chunk_bytes=2048\nchunk_ms=150\n[image]\nout_w=400\nout_h=300\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.host.Mark("click");
    run.ClickExecuteBatch();
    ASSERT_TRUE(run.host
                    .WaitFor("batch", "batch-wrote", 30000,
                             [](const hostsim::LogEvent& e) { return e.Field("path").ends_with("IMG_0002.JPG"); })
                    .has_value());
    const std::string hostBytes = ReadBytes(output + u"\\IMG_0002.JPG");
    TerminateProcess(run.host.Process(), 1);

    // Once the files the host wrote are finished, the program's last box names the others. The rows are
    // read until then ("Close when done" may hide the task list once nothing waits).
    const std::u16string lastBoxStart = u"Larkspur is closing. These files were not finished:";
    HWND last = nullptr;
    std::vector<std::u16string> states, seen;
    EXPECT_TRUE(WaitUntil(
        [&] {
            if (!(states = run.TaskStates()).empty())
                seen = states;
            return (last = FindMessageBoxStartingWith(run.program.ProcessId(), lastBoxStart)) != nullptr;
        },
        90000));
    ASSERT_NE(last, nullptr) << "a file never written is not waited for, and the user learns which";
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], kOK);
    EXPECT_EQ(seen[1], kOK) << "a file written just before the host went is finished, not dropped";
    EXPECT_EQ(seen[3], u"Cancelled");
    EXPECT_NE(MessageBoxText(last).find(u"\nIMG_0004.JPG: Cancelled (not written: DPP ended first)"),
              std::u16string::npos)
        << ToUtf8(MessageBoxText(last));
    EXPECT_NE(ReadBytes(output + u"\\IMG_0002.JPG"), hostBytes) << "the second file was finished";
    PostMessage(last, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(run.program.WaitForExit(5000)) << "the program ends once the box is closed";
}

TEST_F(FailuresWithHost, AnAbsurdStoredBorderIsTheDialogsLargestAndTheFilesAreFinished)
{
    PostParams settings = PostParams::Defaults();
    settings.BorderThickness = 2000000000;
    settings.Save();
    const std::u16string output = hostsim::FreshTempFolder(u"failures-border");
    ProgramBesideHost run(BatchScenario(BatchSources(2), output, 0, "[image]\nout_w=400\nout_h=300\n"));
    ASSERT_TRUE(ExecuteUntilTheFirstFileIsWritten(run));
    std::vector<std::u16string> states;
    EXPECT_TRUE(WaitUntil(
        [&] {
            return (states = run.TaskStates()) == std::vector{kOK, kOK};
        },
        60000))
        << ToUtf8(states.empty() ? u"no rows" : states.front());
    EXPECT_EQ(FindMessageBox(run.program.ProcessId(), u"Larkspur"), nullptr);
}

TEST_F(FailuresWithHost, AReadOnlyOutputOrAHugeWatermarkShowsFailedAndTheBoxNamesTheFileAndWhy)
{
    const std::u16string hugeWatermark = FromNativePath(HUGE_WATERMARK); // 20000 x 20000 pixels
    const struct
    {
        const char* what;
        bool readOnly; // the first output is made read-only once the host has written it
        bool watermark; // every file is to carry the huge watermark
        std::vector<std::u16string> states;
        std::u16string why;
    } cases[] = {
        {"read-only output", true, false, {kFailed, kOK}, u"the file is read-only"},
        {"huge watermark", false, true, {kFailed, kFailed}, u"20000 x 20000 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PostParams settings = PostParams::Defaults();
        settings.WatermarkEnable = c.watermark;
        PostParams::SetText(settings.WatermarkFilename, hugeWatermark);
        settings.Save();
        const std::u16string output = hostsim::FreshTempFolder(u"failures-why");
        ProgramBesideHost run(BatchScenario(BatchSources(2), output, 0, "[image]\nout_w=400\nout_h=300\n"));
        ASSERT_TRUE(ExecuteUntilTheFirstFileIsWritten(run));
        const std::u16string first = output + u"\\IMG_0001.JPG";
        if (c.readOnly) {
            ASSERT_TRUE(SetFileAttributes(first.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        const std::string written = ReadBytes(first);

        const HWND box = RowsThenFailureBox(run, c.states);
        ASSERT_NE(box, nullptr);
        const std::u16string text = MessageBoxText(box);
        // The first of the batch to fail: with both failing, either may be told first.
        const std::u16string named = c.readOnly ? first + u"\n" : output + u"\\IMG_000";
        EXPECT_EQ(text.rfind(kFailureStart + named, 0), 0u) << ToUtf8(text);
        EXPECT_NE(text.find(c.why), std::u16string::npos) << ToUtf8(text);
        EXPECT_EQ(ReadBytes(first), written) << "the host's file is left as it was";
        if (c.readOnly) {
            EXPECT_NE(GetFileAttributes(first.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << "and stays read-only";
        }
        EXPECT_EQ(FileNamesIn(output), (std::vector<std::u16string>{u"IMG_0001.JPG", u"IMG_0002.JPG"}))
            << "no temporary file is left";
        SetFileAttributes(first.c_str(), FILE_ATTRIBUTE_NORMAL);
        PostMessage(box, WM_COMMAND, IDOK, 0);
    }
}
