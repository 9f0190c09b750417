#include "tests/postprocess/queue/QueueFixture.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "postprocess/editor/EditorCommand.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using Rows = std::vector<std::u16string>;
using QueueWorker = QueueTest;

void WriteJunk(LPCTSTR path)
{
    HANDLE junk = CreateFile(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(junk, "not a picture", 13, &written, nullptr);
    CloseHandle(junk);
}

std::vector<std::u16string> LogLines(const CString& log)
{
    std::ifstream file(ToNativePath(log.Str()), std::ios::binary);
    std::vector<std::u16string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(FromUtf8(line));
    return lines;
}

TEST_F(QueueWorker, AFailedImageShowsFailedAndTheNextFileIsStillFinished)
{
    WriteJunk(m_folder.Path(TEXT("bad.jpg")));
    m_folder.WriteImage(TEXT("good.jpg"));
    AddTask({TEXT("bad.jpg"), TEXT("good.jpg")});
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kFailed, kOK}; }));
    EXPECT_TRUE(PumpUntil([] { return RunningWorkers() == 0; }));
    EXPECT_TRUE(PumpUntil([&] { return !m_boxes.Texts().empty(); })) << "told after the row, off the image lock";

    const std::vector<std::u16string> boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(u"Sorry, there was a problem during the postprocessing.\nHere is the precise error "
                             u"message :\n",
                             0),
              0u)
        << ToUtf8(boxes[0]);
    EXPECT_GT(boxes[0].size(), 80u) << "the library's own message follows";
}

TEST_F(QueueWorker, TheEditorOpensEachFinishedFileOnce)
{
    const CString editor = m_folder.Path(TEXT("editor.exe"));
    ASSERT_TRUE(CopyFile(FromNativePath(EDITOR_LOG_PROBE).c_str(), editor, FALSE));
    lstrcpyn(g_szEditorCommand, editor, ARRAYSIZE(g_szEditorCommand));
    m_folder.WriteImage(TEXT("a.jpg"));
    m_folder.WriteImage(TEXT("b.jpg"));
    AddTask({TEXT("a.jpg"), TEXT("b.jpg")});
    Step();
    Step();
    g_szEditorCommand[0] = 0; // a later "Execute Batch" without an editor: launched files keep theirs
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK, kOK}; }));

    const CString log = m_folder.Path(TEXT("editor_log.txt"));
    EXPECT_TRUE(PumpUntil([&] { return LogLines(log).size() >= 2; }));
    std::vector<std::u16string> opened = LogLines(log);
    std::sort(opened.begin(), opened.end());
    EXPECT_EQ(opened,
              (std::vector<std::u16string>{m_folder.Path(TEXT("a.jpg")).Str(), m_folder.Path(TEXT("b.jpg")).Str()}));
}

TEST_F(QueueWorker, AFileLaunchedWithoutAnEditorOpensNone)
{
    const CString editor = m_folder.Path(TEXT("editor.exe"));
    ASSERT_TRUE(CopyFile(FromNativePath(EDITOR_LOG_PROBE).c_str(), editor, FALSE));
    g_szEditorCommand[0] = 0;
    m_folder.WriteImage(TEXT("a.jpg"));
    AddTask({TEXT("a.jpg")});
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kOK}; }));
    EXPECT_TRUE(PumpUntil([] { return RunningWorkers() == 0; }));
    EXPECT_EQ(GetFileAttributes(m_folder.Path(TEXT("editor_log.txt"))), INVALID_FILE_ATTRIBUTES);
}

} // namespace

namespace {

TEST_F(QueueWorker, AFailedRowIsDoneForTheProgressCloseWhenDoneAndAutoClean)
{
    WriteJunk(m_folder.Path(TEXT("bad.jpg")));
    m_folder.WriteImage(TEXT("good.jpg"));
    Queue().ShowBatchWindow();
    AddTask({TEXT("bad.jpg"), TEXT("good.jpg")});
    Step();
    Step();
    EXPECT_TRUE(PumpUntil([&] { return Statuses() == Rows{kFailed, kOK}; }));
    EXPECT_TRUE(PumpUntil([&] { return m_boxes.Texts().size() == 1; })) << "the failure is told";
    Step();
    EXPECT_EQ(m_window->m_progress.GetPos(), 2);
    EXPECT_FALSE(m_window->IsWindowVisible()) << "closed when done";
    Click(IDC_TASKLIST_AUTOCLEAN);
    Step();
    EXPECT_EQ(Files(), Rows{});
    EXPECT_EQ(TakeBoxes().size(), 1u);
}

} // namespace
