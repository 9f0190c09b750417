#include "tests/support/gtest_native.h"

#include "framework/gdi/Geometry.h"
#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "hostlink/HostBatchControls.h"
#include "resources/TaskListIds.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/ProgramBesideHost.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The program beside the simulated host: the buttons over the host's batch dialog, and what a click on
// "Execute Batch" does on both sides.

namespace {

std::string ReadFile(const std::u16string& path)
{
    std::ifstream file(ToNativePath(path));
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

CRect ScreenRect(HWND window)
{
    CRect rect;
    GetWindowRect(window, &rect);
    return rect;
}

std::string Scenario(const std::u16string& folder, const std::string& extra = {})
{
    return BatchScenario({"C:\\raw\\IMG_0001.CR2", "C:\\raw\\IMG_0002.CR2"}, folder, 0, extra);
}

} // namespace

TEST(ExecuteBatchWithHost, ButtonsSitOverTheHostDialogAndTheBatchIsFinishedAndOpenedInTheEditor)
{
    const std::u16string folder = hostsim::FreshTempFolder(u"execute-batch");
    // The editor stand-in logs each start beside itself, here in the test's own folder.
    const std::u16string editor = folder + u"\\editor\\editor.exe";
    CreateDirectory((folder + u"\\editor").c_str(), nullptr);
    ASSERT_TRUE(CopyFile(FromNativePath(EDITOR_PROBE).c_str(), editor.c_str(), FALSE));
    const std::u16string output = folder + u"\\out";
    CreateDirectory(output.c_str(), nullptr);

    ProgramBesideHost run(Scenario(output, "editor=1\neditor_path=" + ToUtf8(editor) + "\n"));
    ASSERT_TRUE(run.started);
    ASSERT_NE(run.hostDialog, nullptr);
    ASSERT_TRUE(run.ButtonReady());

    const CRect button = ScreenRect(run.ExecuteBatchButton());
    const CRect start = ScreenRect(GetDlgItem(run.hostDialog, kHostBatchStart));
    const CRect list = ScreenRect(GetDlgItem(run.hostDialog, kHostBatchSourceList));
    EXPECT_EQ(button.top, start.top);
    EXPECT_EQ(button.bottom, start.bottom);
    EXPECT_EQ(button.left, list.left);
    EXPECT_EQ(button.Width(), start.Width());

    run.host.Mark("click");
    run.ClickExecuteBatch();
    const auto started = run.host.WaitFor("batch", "batch-start", 5000);
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->Field("editor"), "0") << "the program unticks the host's hand-off before the start";

    for (const auto& event : run.host.EventsSince("click"))
        EXPECT_NE(event.event, "host-editor-handoff");

    // Each image is finished and then opened in the editor once, with the image as its only argument.
    std::string editorLog;
    EXPECT_TRUE(WaitUntil(
        [&] {
            editorLog = ReadFile(folder + u"\\editor\\editor_log.txt");
            return std::count(editorLog.begin(), editorLog.end(), '\n') == 2;
        },
        30000))
        << editorLog;
    EXPECT_NE(editorLog.find(ToUtf8(output) + "\\IMG_0001.JPG\n"), std::string::npos) << editorLog;
    EXPECT_NE(editorLog.find(ToUtf8(output) + "\\IMG_0002.JPG\n"), std::string::npos) << editorLog;

    // The next time the host's batch dialog is open, its hand-off is ticked again.
    run.host.Command("open batch");
    EXPECT_TRUE(WaitUntil([&] { return run.host.Dump("batch.fields.1790") == "1"; }, 5000));
}

TEST(ExecuteBatchWithHost, AnExistingOutputIsRefusedInABoxOfTheHostDialogAndNothingStarts)
{
    const std::u16string output = hostsim::FreshTempFolder(u"execute-batch-exists");
    CloseHandle(CreateFile((output + u"\\IMG_0002.JPG").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ProgramBesideHost run(Scenario(output));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());

    run.host.Mark("click");
    run.ClickExecuteBatch();
    HWND box = nullptr;
    ASSERT_TRUE(
        WaitUntil([&] { return (box = FindTopLevel(run.program.ProcessId(), u"Larkspur", run.hostDialog)); }, 5000));
    TCHAR text[256] = {};
    GetDlgItemText(box, 0xFFFF, text, 256);
    EXPECT_EQ(std::u16string(text),
              u"Can not execute batch because a file with the same name exists already in the specified folder !");
    PostMessage(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
    ASSERT_TRUE(run.Settle());
    for (const auto& event : run.host.EventsSince("click"))
        EXPECT_NE(event.event, "batch-start");
}

TEST(ExecuteBatchWithHost, AStartTheHostDoesNotTakeIsToldInABoxOfTheHostDialogAndQueuesNothing)
{
    const std::u16string output = hostsim::FreshTempFolder(u"execute-batch-never");
    // The dialog stays open and no predicted file ever appears: nothing shows that the host started.
    ProgramBesideHost run(Scenario(output, "close=never\nnaming=divergent\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.ClickExecuteBatch();
    ASSERT_TRUE(run.host.WaitFor("batch", "batch-start", 5000).has_value());
    // The program follows the start for a while, then says that the host has not started.
    HWND box = nullptr;
    ASSERT_TRUE(
        WaitUntil([&] { return (box = FindTopLevel(run.program.ProcessId(), u"Larkspur", run.hostDialog)); }, 30000));
    TCHAR text[256] = {};
    GetDlgItemText(box, 0xFFFF, text, 256);
    EXPECT_EQ(std::u16string(text), u"Can not execute batch because DPP did not start the conversion !");
    PostMessage(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
    ASSERT_TRUE(run.Settle());
    EXPECT_EQ(FindTopLevel(run.program.ProcessId(), u"Larkspur Batch"), nullptr) << "no task list shown";
}

// A host that takes its time to start: its dialog closes late, or never while it writes, or after the
// program has said that it did not start. Every file is queued and finished all the same.
TEST(ExecuteBatchWithHost, AHostThatStartsLateIsFollowedAndEveryFileIsFinished)
{
    struct Case
    {
        const char* name;
        std::string scenario;
        bool toldLate;
    };
    const Case cases[] = {
        {"closes 5 s after it began to write", "close_ms=5000\n", false},
        {"never closes but writes", "close=never\n", false},
        {"begins 5 s late", "start_late_ms=5000\n", false},
        {"begins after the program said it did not", "start_late_ms=18000\n", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::u16string output = hostsim::FreshTempFolder(u"execute-batch-late");
        ProgramBesideHost run(Scenario(output, test.scenario));
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(run.ButtonReady());
        run.host.Mark("click");
        run.ClickExecuteBatch();
        ASSERT_TRUE(run.host.WaitFor("batch", "batch-start", 5000).has_value());

        // Meanwhile the program answers at once, and says so when the host is late.
        DWORD longestAnswerMs = 0;
        bool answered = true;
        bool toldLate = false;
        EXPECT_TRUE(WaitUntil(
            [&] {
                const DWORD sent = GetTickCount();
                DWORD_PTR answer = 0;
                answered =
                    answered && SendMessageTimeout(run.program.MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer);
                longestAnswerMs = std::max(longestAnswerMs, GetTickCount() - sent);
                toldLate = toldLate || FindTopLevel(run.program.ProcessId(), u"Larkspur", run.hostDialog) != nullptr;
                return run.TaskStates() == std::vector<std::u16string>{u"OK", u"OK"};
            },
            60000))
            << "rows: " << run.TaskStates().size() << "\n"
            << run.Describe("click");
        EXPECT_TRUE(answered) << "a message left unanswered for a second";
        EXPECT_EQ(toldLate, test.toldLate);
        std::printf("%s: the longest answer to WM_NULL took %u ms\n", test.name,
                    static_cast<unsigned>(longestAnswerMs));
        EXPECT_EQ(run.TaskFiles(), (std::vector<std::u16string>{u"IMG_0001.JPG", u"IMG_0002.JPG"}));
    }
}

TEST(ExecuteBatchWithHost, AHostThatDoesNotAnswerIsToldAndNothingStarts)
{
    const std::u16string output = hostsim::FreshTempFolder(u"execute-batch-frozen");
    ProgramBesideHost run(Scenario(output));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.host.Mark("freeze");
    ASSERT_TRUE(run.host.Command("freeze 8000").ok);
    run.ClickExecuteBatch();
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = FindTopLevel(run.program.ProcessId(), u"Larkspur")); }, 15000));
    TCHAR text[256] = {};
    GetDlgItemText(box, 0xFFFF, text, 256);
    EXPECT_EQ(std::u16string(text), u"Can not execute batch because DPP does not answer !");
    PostMessage(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
    ASSERT_TRUE(run.host.WaitFor("host", "thaw", 15000).has_value());
    ASSERT_TRUE(run.Settle());
    for (const auto& event : run.host.EventsSince("freeze"))
        EXPECT_NE(event.event, "batch-start");
}

TEST(ExecuteBatchWithHost, TheLargestBatchIsQueuedRowForRowInTheHostsOrder)
{
    constexpr int kSources = 10000;
    const std::u16string output = hostsim::FreshTempFolder(u"execute-batch-largest");
    std::vector<std::string> sources;
    std::vector<std::u16string> expected;
    for (int i = 1; i <= kSources; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "IMG_%05d", i);
        sources.push_back(std::string("C:\\raw\\") + name + ".CR2");
        expected.push_back(FromUtf8(std::string(name) + "_s.JPG"));
    }
    // Small images written slowly: the test is over long before the host is.
    ProgramBesideHost run(BatchScenario(sources, output, 0, "suffix=_s\nchunk_ms=400\n[image]\nout_w=64\nout_h=48\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());

    run.host.Mark("click");
    run.ClickExecuteBatch();
    const auto started = run.host.WaitFor("batch", "batch-start", 120000);
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(started->Field("outputs"), std::to_string(kSources));
    HWND files = nullptr;
    LRESULT rowsSeen = -1;
    ASSERT_TRUE(WaitUntil(
        [&] {
            HWND window = FindTopLevel(run.program.ProcessId(), u"Larkspur Batch");
            files = window ? GetDlgItem(window, IDC_TASKLIST_FILES) : nullptr;
            rowsSeen = files ? SendMessageW(files, LB_GETCOUNT, 0, 0) : -1;
            return rowsSeen == kSources;
        },
        30000))
        << "rows last seen: " << rowsSeen << " (-1: no task list shown); a box of the program over the host's dialog: "
        << (FindTopLevel(run.program.ProcessId(), u"Larkspur", run.hostDialog) != nullptr);
    const std::vector<std::u16string> rows = ListBoxRows(files);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i], expected[i]) << "row " << i;
}
