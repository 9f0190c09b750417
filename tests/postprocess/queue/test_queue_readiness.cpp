#include "tests/postprocess/queue/QueueFixture.h"

#include "framework/text/TextConvert.h"

#include <string_view>

// The readiness looks against a writer that pauses with its file open, a file another program keeps
// from readers, a file that failed and is written again, and a folder that goes while its files wait.

namespace {

using Rows = std::vector<std::u16string>;
using QueueReadiness = QueueTest;

const std::u16string kFinishFailed =
    u"Sorry, there was a problem during the postprocessing.\nHere is the precise error message :\n";

// A writer's handle, as the host keeps it while it writes a file: created empty, grown by each write.
class OpenWriter
{
public:
    explicit OpenWriter(const CString& path)
        : m_file(CreateFile(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {}
    OpenWriter(const OpenWriter&) = delete;
    OpenWriter& operator=(const OpenWriter&) = delete;
    ~OpenWriter() { Close(); }
    void Write(std::string_view bytes)
    {
        DWORD written = 0;
        WriteFile(m_file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
    void Close()
    {
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
        m_file = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_file;
};

TEST_F(QueueReadiness, AWriterPausedWithItsFileOpenIsWaitedForAndTheWholeFileFinished)
{
    const std::string_view image = TestJpeg();
    OpenWriter writer(m_folder.Path(TEXT("a.jpg")));
    writer.Write(image.substr(0, image.size() / 2));
    AddTask({TEXT("a.jpg")});
    for (int look = 1; look <= 4; ++look) {
        Step();
        PumpPending();
        EXPECT_EQ(Statuses(), Rows{kWaiting}) << "the same size at look " << look << ", but still open";
    }
    EXPECT_EQ(RunningWorkers(), 0);

    writer.Write(image.substr(image.size() / 2));
    Step();
    Step();
    PumpPending();
    EXPECT_EQ(Statuses(), Rows{kWaiting}) << "whole, and still open";
    writer.Close();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
}

TEST_F(QueueReadiness, AFileAnotherProgramKeepsFromReadersWaitsUntilItIsLetGo)
{
    m_folder.WriteImage(TEXT("a.jpg"));
    const HANDLE holder = CreateFile(m_folder.Path(TEXT("a.jpg")), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    AddTask({TEXT("a.jpg")});
    for (int look = 1; look <= 4; ++look) {
        Step();
        PumpPending();
        EXPECT_EQ(Statuses(), Rows{kWaiting}) << "look " << look;
    }
    EXPECT_EQ(RunningWorkers(), 0);
    CloseHandle(holder);
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
}

TEST_F(QueueReadiness, AFileThatFailedIsTakenAgainOnceItsSizeChanges)
{
    m_folder.Grow(TEXT("a.jpg"), 300); // the start of a JPEG, which does not decode
    AddTask({TEXT("a.jpg")});
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kFailed}; }));
    EXPECT_TRUE(PumpUntil([&] { return !m_boxes.Texts().empty(); }));
    EXPECT_EQ(TakeBoxes().size(), 1u);
    Step();
    Step();
    PumpPending();
    EXPECT_EQ(Statuses(), Rows{kFailed}) << "as long as it stays as it was";

    m_folder.WriteImage(TEXT("a.jpg")); // the rest of it
    Step();
    PumpPending();
    EXPECT_EQ(Statuses(), Rows{kWaiting}) << "taken again, at two looks like any file";
    EXPECT_EQ(RunningWorkers(), 0);
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
}

TEST_F(QueueReadiness, TheFilesOfAFolderThatIsGoneFailAndTheBoxSaysWhy)
{
    CString first;
    CString second;
    {
        TempFolder output(TEXT("queue_gone"));
        first = output.Path(TEXT("a.jpg"));
        second = output.Path(TEXT("b.jpg"));
        AddTask({TEXT("a.jpg"), TEXT("b.jpg")}, &output);
        Step();
    }
    Step();
    PumpPending();
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kWaiting})) << "not at one look";
    Step();
    PumpPending();
    EXPECT_EQ(Statuses(), (Rows{kFailed, kFailed}));
    EXPECT_EQ(RunningWorkers(), 0);

    EXPECT_TRUE(PumpUntil([&] { return m_boxes.Texts().size() >= 2; })) << "one box, then one for the other";
    const std::vector<std::u16string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], kFinishFailed + first.Str() +
                            u"\nits folder is not there any more (removed or renamed): DPP could not write the file");
    EXPECT_NE(boxes[1].find(second.Str()), std::u16string::npos) << ToUtf8(boxes[1]);
}

} // namespace
