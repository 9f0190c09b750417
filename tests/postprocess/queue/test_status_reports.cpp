#include "tests/postprocess/queue/QueueFixture.h"

#include "framework/app/WinThread.h"

#include <stdexcept>

namespace {

using Rows = std::vector<std::u16string>;
using StatusReports = QueueTest;

// A task-list window whose status handler fails once it has done its work: the case of a handler
// that throws after taking the report.
class FailingAfterTheTake : public CBatchDialog
{
public:
    using CBatchDialog::CBatchDialog;
    int m_calls = 0;

protected:
    LRESULT OnStatusThenFail(WPARAM wParam, LPARAM lParam)
    {
        ++m_calls;
        OnBatchStatus(wParam, lParam);
        throw std::runtime_error("after the take");
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FailingAfterTheTake, CBatchDialog)
    ON_MESSAGE(WM_BATCH_STATUS, &FailingAfterTheTake::OnStatusThenFail)
END_MESSAGE_MAP()

void AddRows(CBatchDialog& window, int count)
{
    std::vector<CString> paths;
    for (int i = 0; i < count; ++i) {
        CString path;
        path.Format(TEXT("C:\\out\\IMG_%04d.jpg"), i);
        paths.push_back(path);
    }
    window.AddWaitingRows(0, paths.data(), count);
}

BatchStatusMessage Report(int row, BatchRowStatus status)
{
    BatchStatusMessage report{};
    lstrcpyn(report.fileName, TEXT("IMG.jpg"), ARRAYSIZE(report.fileName));
    lstrcpyn(report.statusText, BatchStatusText(status), ARRAYSIZE(report.statusText));
    report.row = row;
    report.status = status;
    return report;
}

TEST_F(StatusReports, AHandlerFailingAfterTheTakeIsAskedOnceAndTheSenderIsToldItFailed)
{
    auto* window = new FailingAfterTheTake(CWnd::GetDesktopWindow());
    AddRows(*window, 1);
    LRESULT answer = -1;
    WinThread worker([&] { answer = SendBatchStatus(window, 0, TEXT("IMG_0000.jpg"), BatchRowStatus::OK); });
    EXPECT_TRUE(PumpUntil([&] { return !worker.Running(); }));
    worker.Join();
    EXPECT_EQ(window->m_calls, 1) << "a failed answer is not a reason to hand over the report again";
    EXPECT_EQ(answer, kBatchStatusFailed);
    EXPECT_EQ(ListTexts(window->m_lstStatus), Rows{kOK});
    window->DestroyWindow();
}

TEST_F(StatusReports, AReportWhoseRequestNeverArrivedReachesItsRowAtTheNextStep)
{
    AddRows(*m_window, 3);
    m_window->QueueStatus(Report(1, BatchRowStatus::OK)); // a worker whose SendMessage came to nothing
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kWaiting, kWaiting}));
    Step();
    EXPECT_EQ(Statuses(), (Rows{kWaiting, kOK, kWaiting}));
}

TEST_F(StatusReports, RequestsWithNothingWaitingOrNotForATaskListChangeNothing)
{
    AddRows(*m_window, 2);
    SendBatchStatus(m_window, 0, TEXT("IMG_0000.jpg"), BatchRowStatus::OK);
    for (int again = 0; again < 2; ++again)
        EXPECT_EQ(m_window->SendMessage(WM_BATCH_STATUS), kBatchStatusHandled);
    EXPECT_EQ(Statuses(), (Rows{kOK, kWaiting}));

    const HWND other =
        ::CreateWindowEx(0, TEXT("STATIC"), TEXT(""), WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(::SendMessage(other, WM_BATCH_STATUS, 0, 0), kBatchStatusNotMine);
    ::DestroyWindow(other);
}

TEST_F(StatusReports, EveryReportOfTwoWorkersSendingAtOnceReachesItsRow)
{
    constexpr int kRowsPerWorker = 300;
    AddRows(*m_window, 2 * kRowsPerWorker);
    auto sendAll = [this](int first) {
        for (int row = first; row < first + kRowsPerWorker; ++row) {
            SendBatchStatus(m_window, row, TEXT("IMG.jpg"), BatchRowStatus::Processing);
            SendBatchStatus(m_window, row, TEXT("IMG.jpg"), BatchRowStatus::OK);
        }
    };
    WinThread first([&] { sendAll(0); });
    WinThread second([&] { sendAll(kRowsPerWorker); });
    EXPECT_TRUE(PumpUntil([&] { return !first.Running() && !second.Running(); }));
    EXPECT_EQ(Statuses(), Rows(2 * kRowsPerWorker, kOK));
}

} // namespace
