#include "tests/postprocess/batchhook/DefaultSettingsTest.h"

#include "framework/text/TextConvert.h"
#include "framework/app/WinApp.h"
#include "tests/postprocess/TestImages.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/ProgramBesideHost.h"

#include <set>
#include <string>
#include <vector>

// Batches of the simulated host that a look at the size alone would get wrong: the host pausing in the
// middle of a file with the file open, a file another program holds, files the host could not write.
// Each row ends saying what became of its file, never a half file's failure or a wait without end.

namespace {

CWinApp theApp(TEXT("Ostrawind"));
const std::u16string kWaiting = u"Waiting for DPP conversion...";
const std::u16string kFailed = u"Failed";
const std::u16string kOK = u"OK";
using Rows = std::vector<std::u16string>;

bool HostWrote(ProgramBesideHost& run, const std::string& name)
{
    return run.host.Dump("batch.written").find(name) != std::string::npos;
}

// Waits until the rows read as expected; false, with the last rows seen, when they do not in time.
testing::AssertionResult RowsBecome(const ProgramBesideHost& run, const Rows& expected, DWORD milliseconds)
{
    Rows rows;
    if (WaitUntil([&] { return (rows = run.TaskStates()) == expected; }, milliseconds))
        return testing::AssertionSuccess();
    auto failure = testing::AssertionFailure() << "rows:";
    for (const std::u16string& row : rows)
        failure << " [" << ToUtf8(row) << "]";
    return failure;
}

// The texts of the program's boxes as they come, each answered, until there are count of them.
std::vector<std::u16string> AnswerBoxes(const ProgramBesideHost& run, size_t count, DWORD milliseconds)
{
    std::vector<std::u16string> texts;
    HWND last = nullptr;
    WaitUntil(
        [&] {
            const HWND box = FindMessageBox(run.program.ProcessId(), u"Larkspur");
            if (box && box != last) {
                last = box;
                texts.push_back(MessageBoxText(box));
                PostMessage(box, WM_COMMAND, IDOK, 0);
            }
            return texts.size() >= count;
        },
        milliseconds);
    return texts;
}

// The box tells why the program gave up the file: its path, then the reason.
testing::AssertionResult Tells(const std::u16string& box, const std::u16string& path, const std::u16string& reason)
{
    if (box.find(path + u"\n" + reason) != std::u16string::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToUtf8(box);
}

// Holds the file the way another program may: open, and closed to readers.
class FileHolder
{
public:
    explicit FileHolder(const std::u16string& path)
        : m_file(CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr))
    {}
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;
    ~FileHolder() { Release(); }
    bool Holds() const { return m_file != INVALID_HANDLE_VALUE; }
    void Release()
    {
        if (Holds())
            CloseHandle(m_file);
        m_file = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_file;
};

// Starts the batch and waits until the host has paused in the middle of its first file.
testing::AssertionResult ExecuteUntilTheHostPauses(ProgramBesideHost& run)
{
    if (!run.started || !run.ButtonReady())
        return testing::AssertionFailure() << "no button over the host's dialog";
    run.ClickExecuteBatch();
    if (!run.host.WaitFor("batch", "batch-paused", 30000))
        return testing::AssertionFailure() << "the host did not pause";
    return testing::AssertionSuccess();
}

using ReadinessWithHost = DefaultSettingsTest;

} // namespace

TEST_F(ReadinessWithHost, AFileTheHostPausesInWithTheFileOpenIsWaitedForAndFinishedWhole)
{
    const struct
    {
        int format;
        const char* name;
    } cases[] = {{0, "IMG_0001.JPG"}, {1, "IMG_0001.TIF"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::u16string output = hostsim::FreshTempFolder(u"readiness-pause");
        ProgramBesideHost run(BatchScenario(BatchSources(2), output, c.format,
                                            "chunk_bytes=2048\npause.1=4000\n[image]\nout_w=400\nout_h=300\n"));
        ASSERT_TRUE(ExecuteUntilTheHostPauses(run));
        const std::u16string path = output + u"\\" + FromUtf8(c.name);

        // Four seconds of the same size: the row waits, and the half file stays as the host left it.
        std::set<std::u16string> firstRow;
        const size_t half = ReadFileBytes(path).size();
        ASSERT_TRUE(WaitUntil(
            [&] {
                if (const Rows rows = run.TaskStates(); !rows.empty())
                    firstRow.insert(rows[0]);
                return HostWrote(run, c.name);
            },
            30000));
        const std::string whole = ReadFileBytes(path);
        EXPECT_EQ(firstRow, std::set<std::u16string>{kWaiting});
        EXPECT_GT(whole.size(), half);

        EXPECT_TRUE(RowsBecome(run, {kOK, kOK}, 60000));
        EXPECT_EQ(FindMessageBox(run.program.ProcessId(), u"Larkspur"), nullptr);
        const std::string finished = ReadFileBytes(path);
        EXPECT_NE(finished, whole) << "finished from the whole file";
        Magick::Image image;
        EXPECT_NO_THROW(image.read(Magick::Blob(finished.data(), finished.size())));
        EXPECT_EQ(FileNamesIn(output).size(), 2u) << "no temporary file is left";
    }
}

TEST_F(ReadinessWithHost, AFileAnotherProgramHoldsWaitsAndIsFinishedOnceLetGo)
{
    const std::u16string output = hostsim::FreshTempFolder(u"readiness-held");
    ProgramBesideHost run(
        BatchScenario(BatchSources(2), output, 0, "chunk_bytes=2048\npause.1=1500\n[image]\nout_w=400\nout_h=300\n"));
    ASSERT_TRUE(ExecuteUntilTheHostPauses(run));
    FileHolder holder(output + u"\\IMG_0001.JPG");
    ASSERT_TRUE(holder.Holds());

    // The second file is written after the first: once it is finished, the first has long been whole.
    EXPECT_TRUE(RowsBecome(run, {kWaiting, kOK}, 60000));
    EXPECT_TRUE(HostWrote(run, "IMG_0001.JPG"));
    holder.Release();
    EXPECT_TRUE(RowsBecome(run, {kOK, kOK}, 30000));
    EXPECT_EQ(FindMessageBox(run.program.ProcessId(), u"Larkspur"), nullptr);
}

TEST_F(ReadinessWithHost, AFileHeldForAMinuteAndAFileTheHostDidNotWriteFailAndTheBoxesNameThem)
{
    const std::u16string output = hostsim::FreshTempFolder(u"readiness-given-up");
    ProgramBesideHost run(
        BatchScenario(BatchSources(4), output, 0,
                      "chunk_bytes=2048\npause.1=1500\ndamage.2=unwritten\n[image]\nout_w=400\nout_h=300\n"));
    ASSERT_TRUE(ExecuteUntilTheHostPauses(run));
    FileHolder holder(output + u"\\IMG_0001.JPG");
    ASSERT_TRUE(holder.Holds());
    const DWORD start = GetTickCount();
    ASSERT_TRUE(run.host.WaitFor("batch", "batch-done", 30000));
    EXPECT_TRUE(run.host.WaitFor("batch", "batch-failed", 1000)) << "the host says it could not write one";

    EXPECT_TRUE(RowsBecome(run, {kWaiting, kWaiting, kOK, kOK}, 30000));
    EXPECT_TRUE(RowsBecome(run, {kFailed, kFailed, kOK, kOK}, 90000));
    EXPECT_GE(GetTickCount() - start, 55000u) << "not before the bound";

    // One box, then one more for the other failure of the batch; either may come first.
    const std::vector<std::u16string> boxes = AnswerBoxes(run, 2, 10000);
    ASSERT_EQ(boxes.size(), 2u);
    const std::u16string told = boxes[0] + boxes[1];
    EXPECT_NE(told.find(output + u"\\IMG_0001.JPG\nthe file stayed open in another program (sharing violation) "
                                 u"for a minute after it was written"),
              std::u16string::npos)
        << ToUtf8(told);
    EXPECT_NE(told.find(output + u"\\IMG_0002.JPG\nDPP did not write the file"), std::u16string::npos) << ToUtf8(told);
}

TEST_F(ReadinessWithHost, TheFilesStillToComeWhenTheOutputFolderIsRenamedFailInsteadOfWaiting)
{
    const std::u16string output = hostsim::FreshTempFolder(u"readiness-renamed");
    std::u16string renamed = hostsim::FreshTempFolder(u"readiness-renamed-away");
    RemoveDirectory(renamed.c_str()); // the name only
    ProgramBesideHost run(
        BatchScenario(BatchSources(3), output, 0, "chunk_bytes=2048\npause.2=8000\n[image]\nout_w=400\nout_h=300\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.ClickExecuteBatch();
    // Renamed while the host is in the middle of the second file: it ends that one where the folder went
    // and cannot create the third.
    ASSERT_TRUE(run.host.WaitFor("batch", "batch-paused", 30000));
    ASSERT_TRUE(RowsBecome(run, {kOK, kWaiting, kWaiting}, 60000));
    ASSERT_FALSE(HostWrote(run, "IMG_0002.JPG")) << "the pause was too short for this machine";
    ASSERT_TRUE(MoveFile(output.c_str(), renamed.c_str()));

    EXPECT_TRUE(RowsBecome(run, {kOK, kFailed, kFailed}, 30000));
    EXPECT_TRUE(run.host.WaitFor("batch", "batch-failed", 20000)) << "the host could not write the last one";
    // The second file was written where its folder was: it is gone with it. The third never was.
    const std::vector<std::u16string> boxes = AnswerBoxes(run, 2, 10000);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(Tells(boxes[0], output + u"\\IMG_0002.JPG",
                      u"its folder is not there any more (removed or renamed): the file is gone from where DPP wrote "
                      u"it"));
    EXPECT_TRUE(Tells(boxes[1], output + u"\\IMG_0003.JPG",
                      u"its folder is not there any more (removed or renamed): DPP could not write the file"));
}

TEST_F(ReadinessWithHost, FilesMissingAtTheEndOfTheBatchFailAMinuteOnAndTheBoxesSayWhatWasSeen)
{
    const std::u16string output = hostsim::FreshTempFolder(u"readiness-end");
    const std::u16string elsewhere = hostsim::FreshTempFolder(u"readiness-end-elsewhere");
    // The host pauses in the second file, which is moved away meanwhile, and cannot write the third, the
    // last of the batch: no later file follows either.
    ProgramBesideHost run(BatchScenario(BatchSources(3), output, 0,
                                        "chunk_bytes=2048\npause.2=20000\ndamage.3=unwritten\n[image]\nout_w=400\n"
                                        "out_h=300\n[host]\nheartbeat_ms=500\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.ClickExecuteBatch();
    ASSERT_TRUE(run.host.WaitFor("batch", "batch-paused", 30000));
    const DWORD paused = GetTickCount(); // the host's last write of the batch that the program can see
    ASSERT_TRUE(RowsBecome(run, {kOK, kWaiting, kWaiting}, 30000));
    run.host.Mark("paused");
    ASSERT_TRUE(run.host.WaitForHeartbeats(6, 20000)) << "the program has looked at the second file meanwhile";
    ASSERT_FALSE(HostWrote(run, "IMG_0002.JPG")) << "the pause was too short for this machine";
    ASSERT_TRUE(MoveFile((output + u"\\IMG_0002.JPG").c_str(), (elsewhere + u"\\IMG_0002.JPG").c_str()));
    ASSERT_TRUE(run.host.WaitFor("batch", "batch-done", 60000));
    EXPECT_TRUE(run.host.WaitFor("batch", "batch-failed", 1000)) << "the host says it could not write the last one";

    EXPECT_TRUE(RowsBecome(run, {kOK, kFailed, kFailed}, 90000));
    EXPECT_GE(GetTickCount() - paused, 50000u) << "not before the host has written nothing for a minute";
    // One box, then one more for the other failure of the batch, which it names last.
    const std::vector<std::u16string> boxes = AnswerBoxes(run, 2, 10000);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(
        Tells(boxes[0], output + u"\\IMG_0002.JPG", u"the file is gone from where DPP wrote it (moved or deleted)"));
    EXPECT_TRUE(Tells(boxes[1], output + u"\\IMG_0003.JPG",
                      u"DPP did not write the file: nothing more of the batch was written for a minute"));
}

TEST_F(ReadinessWithHost, ABatchTheHostWritesNothingOfFailsAMinuteOn)
{
    const std::u16string output = hostsim::FreshTempFolder(u"readiness-nothing");
    ProgramBesideHost run(BatchScenario(BatchSources(1), output, 0, "damage.1=unwritten\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.ClickExecuteBatch();
    ASSERT_TRUE(run.host.WaitFor("batch", "batch-failed", 30000));
    const DWORD failed = GetTickCount();

    EXPECT_TRUE(RowsBecome(run, {kFailed}, 90000));
    EXPECT_GE(GetTickCount() - failed, 50000u) << "not before the bound";
    const std::vector<std::u16string> boxes = AnswerBoxes(run, 1, 10000);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(Tells(boxes[0], output + u"\\IMG_0001.JPG",
                      u"DPP did not write the file: nothing more of the batch was written for a minute"));
}
