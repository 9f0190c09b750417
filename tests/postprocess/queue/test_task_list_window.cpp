#include "tests/postprocess/queue/QueueFixture.h"

#include <functional>

namespace {

using Rows = std::vector<std::u16string>;

using TaskListWindow = QueueTest;

void AddRows(CBatchDialog& window, int first, int count)
{
    std::vector<CString> paths;
    for (int i = 0; i < count; ++i) {
        CString path;
        path.Format(TEXT("C:\\out\\IMG_%04d.jpg"), first + i);
        paths.push_back(path);
    }
    window.AddWaitingRows(first, paths.data(), count);
}

TEST_F(TaskListWindow, ChecksTheBoxesAsStoredAndStoresEveryClick)
{
    EXPECT_EQ(m_window->m_chkCloseWhenDone.GetCheck(), BST_CHECKED);
    EXPECT_EQ(m_window->m_chkAutoClean.GetCheck(), BST_UNCHECKED);

    Click(IDC_TASKLIST_CLOSEWHENDONE);
    Click(IDC_TASKLIST_AUTOCLEAN);
    EXPECT_EQ(AfxGetApp()->GetProfileInt(TEXT("DazaRAZ"), TEXT("BatchCloseWindow"), -1), 0u);
    EXPECT_EQ(AfxGetApp()->GetProfileInt(TEXT("DazaRAZ"), TEXT("BatchAutoClean"), -1), 1u);

    // As after a restart of the program.
    auto* again = new CBatchDialog(CWnd::GetDesktopWindow());
    EXPECT_EQ(again->m_chkCloseWhenDone.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(again->m_chkAutoClean.GetCheck(), BST_CHECKED);
    again->DestroyWindow();
}

TEST_F(TaskListWindow, AStatusChangesTheRowOfItsIdentityOnly)
{
    const CString paths[] = {TEXT("C:\\a\\IMG_0001.jpg"), TEXT("C:\\b\\img_0001.JPG"), TEXT("IMG_0001.jpg")};
    m_window->AddWaitingRows(7, paths, 3);

    SendBatchStatus(m_window, 9, TEXT("IMG_0001.jpg"), BatchRowStatus::OK);
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kWaiting, kOK}));
    SendBatchStatus(m_window, 8, TEXT("img_0001.JPG"), BatchRowStatus::Processing);
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kProcessing, kOK}));
    SendBatchStatus(m_window, 42, TEXT("IMG_0001.jpg"), BatchRowStatus::OK);
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kProcessing, kOK}));
    EXPECT_EQ(Files(), (Rows{u"IMG_0001.jpg (C:\\a)", u"img_0001.JPG (C:\\b)", u"IMG_0001.jpg"}))
        << "rows of several folders are named with them";
}

TEST_F(TaskListWindow, AStatusKeepsTheScrollPosition)
{
    AddRows(*m_window, 0, 80);
    m_window->m_lstStatus.SetTopIndex(30);
    const int top = m_window->m_lstStatus.GetTopIndex();
    ASSERT_GT(top, 0);
    for (int row : {0, top + 2, 79})
        SendBatchStatus(m_window, row, TEXT("IMG.jpg"), BatchRowStatus::OK);
    EXPECT_EQ(m_window->m_lstStatus.GetTopIndex(), top);
    EXPECT_EQ(Statuses()[top + 2], kOK);
}

TEST_F(TaskListWindow, ScrollingTheStatusColumnScrollsTheFileColumn)
{
    AddRows(*m_window, 0, 80);
    const HWND status = m_window->m_lstStatus.m_hWnd;
    for (int line = 0; line < 5; ++line)
        ::SendMessage(status, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(m_window->m_lstStatus.GetTopIndex(), 5);
    EXPECT_EQ(m_window->m_lstFiles.GetTopIndex(), 5);
    ::SendMessage(status, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_GT(m_window->m_lstStatus.GetTopIndex(), 5);
    EXPECT_EQ(m_window->m_lstFiles.GetTopIndex(), m_window->m_lstStatus.GetTopIndex());
}

TEST_F(TaskListWindow, ShowsNoProgressBeforeTheFirstTask)
{
    Step();
    EXPECT_EQ(m_window->m_progress.GetPos(), 0);
    CString count;
    m_window->GetDlgItem(IDC_TASKLIST_COUNT)->GetWindowText(count);
    EXPECT_EQ(count, CString(TEXT("0 / 0")));
}

struct HideCase
{
    const char* name;
    UINT message;
    WPARAM wParam;
};

const HideCase kHideCases[] = {
    {"HideButton", WM_COMMAND, MAKEWPARAM(IDC_TASKLIST_HIDE, BN_CLICKED)},
    {"Escape", WM_COMMAND, IDCANCEL},
    {"CloseBox", WM_SYSCOMMAND, SC_CLOSE},
};

class TaskListHiding : public QueueTest, public testing::WithParamInterface<HideCase>
{};

TEST_P(TaskListHiding, HidesTheWindowWithoutDestroyingIt)
{
    Queue().ShowBatchWindowAtOrigin();
    ASSERT_TRUE(m_window->IsWindowVisible());
    EXPECT_TRUE(m_window->GetExStyle() & WS_EX_TOPMOST);
    CRect rect;
    m_window->GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CPoint(0, 0));

    ::SendMessage(m_window->m_hWnd, GetParam().message, GetParam().wParam, 0);
    PumpPending(); // the close box arrives as a posted cancel command
    EXPECT_FALSE(m_window->IsWindowVisible());
    EXPECT_TRUE(IsWindow(m_window->m_hWnd));
}

INSTANTIATE_TEST_SUITE_P(Ways, TaskListHiding, testing::ValuesIn(kHideCases),
                         [](const testing::TestParamInfo<HideCase>& info) { return std::string(info.param.name); });

TEST_F(TaskListWindow, TakesTheFrenchCaptions)
{
    Queue().TranslateBatchWindow();
    const std::pair<int, std::u16string> captions[] = {
        {IDC_TASKLIST_AUTOCLEAN, u"Auto-Nettoyer"},
        {IDC_TASKLIST_CLOSEWHENDONE, u"Fermer à la fin"},
        {IDC_TASKLIST_HIDE, u"Cacher"},
        {IDC_TASKLIST_STOP, u"Arrêter"},
        {0, u"Larkspur Liste des tâches"},
    };
    for (const auto& [id, text] : captions) {
        TCHAR caption[64] = {};
        GetWindowText(id ? ::GetDlgItem(m_window->m_hWnd, id) : m_window->m_hWnd, caption, 64);
        EXPECT_EQ(std::u16string(caption), text) << id;
    }
}

} // namespace
