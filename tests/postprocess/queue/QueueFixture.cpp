#include "tests/postprocess/queue/QueueFixture.h"

#include "framework/app/CriticalSectionLock.h"

#include <vector>

std::vector<std::u16string> ListTexts(const CListBox& list)
{
    std::vector<std::u16string> texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        texts.push_back(text.Str());
    }
    return texts;
}

int RunningWorkers()
{
    const CriticalSectionLock workers(g_csRunningWorkers);
    return g_nRunningWorkers;
}

Batch& QueueTest::Queue()
{
    static Batch batch;
    return batch;
}

void QueueTest::SetUp()
{
    ResetTestRegistry();
    Queue();
    g_bBatchRanSinceClose = false;
    g_pBatchDialog = m_window = new CBatchDialog(CWnd::GetDesktopWindow());
}

void QueueTest::TearDown()
{
    m_window->m_bStopRequested = true;
    Step();
    EXPECT_TRUE(PumpUntil([] { return RunningWorkers() == 0; }));
    m_window->DestroyWindow();
    g_pBatchDialog = nullptr;
    EXPECT_EQ(TakeBoxes(), std::vector<std::u16string>{});
}

std::vector<std::u16string> QueueTest::TakeBoxes()
{
    std::vector<std::u16string> texts = m_boxes.Texts();
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(m_boxesTaken));
    m_boxesTaken += texts.size();
    return texts;
}

void QueueTest::AddTask(std::initializer_list<LPCTSTR> fileNames, const TempFolder* folder)
{
    std::vector<CString> paths;
    for (LPCTSTR name : fileNames)
        paths.push_back((folder ? folder : &m_folder)->Path(name));
    Queue().AddTask(BatchTask(paths.data(), static_cast<int>(paths.size()), NoFinishingSteps()));
}

void QueueTest::Click(int id)
{
    ::SendMessage(::GetDlgItem(m_window->m_hWnd, id), BM_CLICK, 0, 0);
}
