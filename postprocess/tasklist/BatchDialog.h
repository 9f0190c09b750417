#pragma once
#include "framework/controls/Button.h"
#include "framework/dialogs/DataExchange.h"
#include "framework/dialogs/Dialog.h"
#include "framework/controls/ListBox.h"
#include "framework/controls/ProgressCtrl.h"
#include "postprocess/tasklist/BatchRowStatus.h"
#include "postprocess/tasklist/BatchStatusQueue.h"
#include "resources/TaskListIds.h"

#include <functional>
#include <optional>
#include <vector>

// Sent by a worker, with SendMessage, once it has queued its report (CBatchDialog::QueueStatus): the
// window takes every report that waits. wParam and lParam: 0; nothing the window could free or lose
// travels with it. The answers:
#define WM_BATCH_STATUS (WM_APP + 1)
// Not a task-list window, or the request never reached one: the report waits for the queue's next step.
constexpr LRESULT kBatchStatusNotMine = 0;
// Every waiting report is on its row (or its row is gone).
constexpr LRESULT kBatchStatusHandled = 1;
// Taking the reports failed; those not taken yet wait for the next request or step.
constexpr LRESULT kBatchStatusFailed = 2;

// A row whose file was not finished, for the program's last words about it.
struct UnfinishedRow
{
    CString path;
    CString statusText;
    CString reason; // why, in a few words; empty when the status says it all
};

// Why a row has its status, from the row's file path.
using RowReason = std::function<CString(const CString& path)>;

// The status column. It leads the scrolling: the file column has no vertical scroll bar of its own and
// follows this one's top row.
class CStatusBatchListBox : public CListBox
{
public:
    explicit CStatusBatchListBox(CListBox* partner) : m_pPartner(partner) {}
    ~CStatusBatchListBox() override = default;

protected:
    void OnVScroll(UINT code, UINT position, CScrollBar* scrollBar);
    DECLARE_MESSAGE_MAP()

private:
    CListBox* m_pPartner; // not owned: the file column of the same window
};

// The task-list window: one row per queued file, its status, the overall progress, STOP, Hide and the
// two check boxes. Modeless and hidden at creation; it deletes itself once its window is destroyed.
// Every access from the queue is made under g_csBatchWindow on the user-interface thread.
class CBatchDialog : public CDialog
{
    DECLARE_DYNAMIC(CBatchDialog)

public:
    explicit CBatchDialog(CWnd* parent);
    ~CBatchDialog() override = default;

    void TranslateCaptions();

    // The rows, for the queue. row is the identity a worker reports with; index is the position.
    // Appends one waiting row per path, with the rows firstRow, firstRow + 1... A row is named after its
    // file, and after its folder too while the rows are not all of one folder.
    void AddWaitingRows(int firstRow, const CString* paths, int count);
    int FindRow(int row) const; // index, or -1 when the row is gone
    std::optional<BatchRowStatus> RowStatus(int row) const; // nothing when the row is gone
    int CountRows(BatchRowStatus status) const;
    // Every row whose file is unfinished (IsUnfinished), in row order.
    std::vector<UnfinishedRow> UnfinishedRows() const;
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    // Rewrites every row of one status with another, in place, keeping the scroll position; each row
    // keeps the reason given for its file (none without one).
    void ReplaceStatus(BatchRowStatus from, BatchRowStatus to, const RowReason& reason = {});
    // Rewrites one row's status and its reason (user-interface thread; a row that is gone is left alone).
    void SetRowStatus(int row, BatchRowStatus status, LPCTSTR reason = TEXT(""));
    // Removes every row of one status from both columns.
    void RemoveRows(BatchRowStatus status);
    // Sets the progress range to the current row count (32-bit: no wrap with many rows).
    void ResetProgressRange();
    // Shows rows done out of rows queued; rows removed since the range was set count as done.
    void UpdateProgress();
    void OnCancel() override; // hides: the window lives until the queue is destroyed

    // From any thread: keeps a worker's report until the window takes it.
    void QueueStatus(const BatchStatusMessage& report) { m_statusQueue.Push(report); }
    // Puts every waiting report on its row (user-interface thread).
    void TakeStatusReports();

    CListBox m_lstFiles;
    CStatusBatchListBox m_lstStatus;
    CButton m_chkAutoClean;
    CButton m_chkCloseWhenDone;
    CButton m_btnStop;
    CButton m_btnHide;
    CProgressCtrl m_progress;
    bool m_bStopRequested = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;

    void OnBnClickedStop();
    void OnBnClickedCloseWhenDone();
    void OnBnClickedAutoClean();
    LRESULT OnBatchStatus(WPARAM, LPARAM);
    LRESULT HandlerFailureResult(UINT message) const override;
    DECLARE_MESSAGE_MAP()

private:
    struct Row
    {
        int id;
        BatchRowStatus status;
        CString path;
        CString fileName; // as the file column shows it
        CString statusText;
        CString reason;
    };
    // Fills the columns again from m_rows: one pass, where changing thousands of rows one by one
    // would move the rest of the list each time.
    void RefillColumns(bool files);
    void WriteRowStatus(int row, BatchRowStatus status, LPCTSTR text, LPCTSTR reason);
    // Names the rows after their folders too when they are not all of one folder, or no longer so;
    // true when the names changed.
    bool NameRowsForTheirFolders();
    CString FileColumnName(const CString& path) const;

    // What the two columns show, row for row, with each row's identity and status. Ids only grow and
    // rows are appended, so the vector stays sorted by id.
    std::vector<Row> m_rows;
    BatchStatusQueue m_statusQueue;
    bool m_bSeveralFolders = false; // the rows' names carry their folders
};

// The row name of an output path: the text after its last backslash, or the whole path.
LPCTSTR BatchRowName(LPCTSTR path);
// The folder of an output path: the text before its last backslash, or nothing.
CString BatchRowFolder(LPCTSTR path);
// Whether the paths are not all of one folder (folders compared as the system does, without case).
bool InSeveralFolders(const std::vector<CString>& paths);

// The task-list window of the process; null until the main window has created it.
extern CBatchDialog* g_pBatchDialog;
