#include "postprocess/tasklist/BatchDialog.h"

#include "framework/app/WinApp.h"
#include "postprocess/options/PostParams.h"
#include "settings/FrenchCaptions.h"

#include <algorithm>

CBatchDialog* g_pBatchDialog = nullptr;

namespace {

constexpr LPCTSTR kSection = PostParamsSection;
constexpr LPCTSTR kAutoCleanEntry = TEXT("BatchAutoClean");
constexpr LPCTSTR kCloseWindowEntry = TEXT("BatchCloseWindow");

constexpr FrenchCaption kFrenchCaptions[] = {
    {IDC_TASKLIST_AUTOCLEAN, TEXT("Auto-Nettoyer")},
    {IDC_TASKLIST_CLOSEWHENDONE, TEXT("Fermer à la fin")},
    {IDC_TASKLIST_HIDE, TEXT("Cacher")},
    {IDC_TASKLIST_STOP, TEXT("Arrêter")},
};

} // namespace

BEGIN_MESSAGE_MAP(CStatusBatchListBox, CListBox)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CStatusBatchListBox::OnVScroll(UINT code, UINT position, CScrollBar* scrollBar)
{
    CListBox::OnVScroll(code, position, scrollBar);
    const int top = GetTopIndex();
    if (top != -1)
        m_pPartner->SetTopIndex(top);
}

IMPLEMENT_DYNAMIC(CBatchDialog, CDialog)

BEGIN_MESSAGE_MAP(CBatchDialog, CDialog)
    ON_BN_CLICKED(IDC_TASKLIST_HIDE, &CBatchDialog::OnCancel)
    ON_BN_CLICKED(IDC_TASKLIST_STOP, &CBatchDialog::OnBnClickedStop)
    ON_BN_CLICKED(IDC_TASKLIST_CLOSEWHENDONE, &CBatchDialog::OnBnClickedCloseWhenDone)
    ON_BN_CLICKED(IDC_TASKLIST_AUTOCLEAN, &CBatchDialog::OnBnClickedAutoClean)
    ON_MESSAGE(WM_BATCH_STATUS, &CBatchDialog::OnBatchStatus)
END_MESSAGE_MAP()

CBatchDialog::CBatchDialog(CWnd* parent) : CDialog(IDD_TASKLIST, parent), m_lstStatus(&m_lstFiles)
{
    Create(IDD_TASKLIST, parent);
}

void CBatchDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TASKLIST_FILES, m_lstFiles);
    DDX_Control(pDX, IDC_TASKLIST_STATUS, m_lstStatus);
    DDX_Control(pDX, IDC_TASKLIST_AUTOCLEAN, m_chkAutoClean);
    DDX_Control(pDX, IDC_TASKLIST_CLOSEWHENDONE, m_chkCloseWhenDone);
    DDX_Control(pDX, IDC_TASKLIST_STOP, m_btnStop);
    DDX_Control(pDX, IDC_TASKLIST_HIDE, m_btnHide);
    DDX_Control(pDX, IDC_TASKLIST_PROGRESS, m_progress);
}

BOOL CBatchDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_progress.SetRange32(0, 0);
    CWinApp* app = AfxGetApp();
    m_chkAutoClean.SetCheck(app->GetProfileInt(kSection, kAutoCleanEntry, 0));
    m_chkCloseWhenDone.SetCheck(app->GetProfileInt(kSection, kCloseWindowEntry, 1));
    return TRUE;
}

void CBatchDialog::PostNcDestroy()
{
    delete this;
}

void CBatchDialog::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void CBatchDialog::OnBnClickedStop()
{
    m_bStopRequested = true;
}

void CBatchDialog::OnBnClickedCloseWhenDone()
{
    AfxGetApp()->WriteProfileInt(kSection, kCloseWindowEntry, m_chkCloseWhenDone.GetCheck());
}

void CBatchDialog::OnBnClickedAutoClean()
{
    AfxGetApp()->WriteProfileInt(kSection, kAutoCleanEntry, m_chkAutoClean.GetCheck());
}

void CBatchDialog::TranslateCaptions()
{
    ApplyFrenchCaptions(m_hWnd, kFrenchCaptions);
    SetWindowText(TEXT("Larkspur Liste des tâches"));
}

void CBatchDialog::AddWaitingRows(int firstRow, const CString* paths, int count)
{
    const size_t added = static_cast<size_t>(std::max(count, 0));
    const size_t first = m_rows.size();
    const LPCTSTR waiting = BatchStatusText(BatchRowStatus::Waiting);
    m_rows.reserve(first + added);
    for (int i = 0; i < count; ++i)
        m_rows.push_back({firstRow + i, BatchRowStatus::Waiting, paths[i], FileColumnName(paths[i]), waiting, {}});
    // The first rows of another folder rename the earlier ones too.
    if (NameRowsForTheirFolders()) {
        RefillColumns(true);
        return;
    }
    // A shown list box repaints at every string it is given: thousands of rows would take seconds.
    m_lstFiles.SendMessage(WM_SETREDRAW, FALSE);
    m_lstStatus.SendMessage(WM_SETREDRAW, FALSE);
    m_lstFiles.SendMessage(LB_INITSTORAGE, added, added * 32 * sizeof(TCHAR));
    m_lstStatus.SendMessage(LB_INITSTORAGE, added, added * 32 * sizeof(TCHAR));
    for (size_t i = first; i < m_rows.size(); ++i) {
        m_lstFiles.AddString(m_rows[i].fileName);
        m_lstStatus.AddString(waiting);
    }
    for (CListBox* column : {static_cast<CListBox*>(&m_lstFiles), static_cast<CListBox*>(&m_lstStatus)}) {
        column->SendMessage(WM_SETREDRAW, TRUE);
        column->Invalidate();
    }
}

int CBatchDialog::FindRow(int row) const
{
    const auto found =
        std::lower_bound(m_rows.begin(), m_rows.end(), row, [](const Row& r, int id) { return r.id < id; });
    return found != m_rows.end() && found->id == row ? static_cast<int>(found - m_rows.begin()) : -1;
}

std::optional<BatchRowStatus> CBatchDialog::RowStatus(int row) const
{
    const int index = FindRow(row);
    return index < 0 ? std::nullopt : std::optional(m_rows[static_cast<size_t>(index)].status);
}

int CBatchDialog::CountRows(BatchRowStatus status) const
{
    return static_cast<int>(
        std::count_if(m_rows.begin(), m_rows.end(), [status](const Row& r) { return r.status == status; }));
}

std::vector<UnfinishedRow> CBatchDialog::UnfinishedRows() const
{
    std::vector<UnfinishedRow> rows;
    for (const Row& row : m_rows) {
        if (IsUnfinished(row.status))
            rows.push_back({row.path, row.statusText, row.reason});
    }
    return rows;
}

void CBatchDialog::ReplaceStatus(BatchRowStatus from, BatchRowStatus to, const RowReason& reason)
{
    bool changed = false;
    for (Row& row : m_rows) {
        if (row.status == from) {
            row.status = to;
            row.statusText = BatchStatusText(to);
            row.reason = reason ? reason(row.path) : CString();
            changed = true;
        }
    }
    if (changed)
        RefillColumns(false);
}

void CBatchDialog::RemoveRows(BatchRowStatus status)
{
    if (std::erase_if(m_rows, [status](const Row& r) { return r.status == status; }) > 0) {
        NameRowsForTheirFolders();
        RefillColumns(true);
    }
}

bool CBatchDialog::NameRowsForTheirFolders()
{
    std::vector<CString> paths;
    paths.reserve(m_rows.size());
    for (const Row& row : m_rows)
        paths.push_back(row.path);
    if (InSeveralFolders(paths) == m_bSeveralFolders)
        return false;
    m_bSeveralFolders = !m_bSeveralFolders;
    for (Row& row : m_rows)
        row.fileName = FileColumnName(row.path);
    return true;
}

CString CBatchDialog::FileColumnName(const CString& path) const
{
    // The name first: the column is narrow, and its horizontal scroll bar shows the rest.
    const CString folder = BatchRowFolder(path);
    if (!m_bSeveralFolders || folder.IsEmpty())
        return BatchRowName(path);
    return CString(BatchRowName(path)) + TEXT(" (") + folder + TEXT(")");
}

void CBatchDialog::RefillColumns(bool files)
{
    const int top = m_lstStatus.GetTopIndex();
    CListBox* columns[] = {&m_lstStatus, files ? &m_lstFiles : nullptr};
    for (CListBox* column : columns) {
        if (!column)
            continue;
        column->SendMessage(WM_SETREDRAW, FALSE);
        column->ResetContent();
        column->SendMessage(LB_INITSTORAGE, m_rows.size(), m_rows.size() * 64);
        for (const Row& row : m_rows)
            column->AddString(column == &m_lstFiles ? row.fileName : row.statusText);
    }
    // The files column follows the status column's scrolling, as it does when the user scrolls.
    m_lstStatus.SetTopIndex(top);
    m_lstFiles.SetTopIndex(m_lstStatus.GetTopIndex());
    for (CListBox* column : columns) {
        if (column) {
            column->SendMessage(WM_SETREDRAW, TRUE);
            column->Invalidate();
        }
    }
}

void CBatchDialog::ResetProgressRange()
{
    m_progress.SetRange32(0, RowCount());
}

void CBatchDialog::UpdateProgress()
{
    int lower = 0;
    int upper = 0;
    m_progress.GetRange(lower, upper);
    const int queued = upper - lower;
    const int done =
        CountRows(BatchRowStatus::OK) + CountRows(BatchRowStatus::Cancelled) + CountRows(BatchRowStatus::Failed);
    const int position = done + queued - RowCount();
    m_progress.SetPos(position);
    CString text;
    text.Format(TEXT("%d / %d"), position, queued);
    ::SetDlgItemText(m_hWnd, IDC_TASKLIST_COUNT, text);
}

LPCTSTR BatchRowName(LPCTSTR path)
{
    LPCTSTR name = path;
    for (LPCTSTR c = path; *c; ++c) {
        if (*c == TEXT('\\'))
            name = c + 1;
    }
    return name;
}

CString BatchRowFolder(LPCTSTR path)
{
    const LPCTSTR name = BatchRowName(path);
    return name == path ? CString() : CString(path, static_cast<int>(name - path - 1));
}

bool InSeveralFolders(const std::vector<CString>& paths)
{
    if (paths.empty())
        return false;
    const CString first = BatchRowFolder(paths.front());
    return std::any_of(paths.begin() + 1, paths.end(),
                       [&](const CString& path) { return BatchRowFolder(path).CompareNoCase(first) != 0; });
}

void CBatchDialog::TakeStatusReports()
{
    while (const std::optional<BatchStatusMessage> report = m_statusQueue.Take())
        WriteRowStatus(report->row, report->status, report->statusText, report->reason);
}

void CBatchDialog::SetRowStatus(int row, BatchRowStatus status, LPCTSTR reason)
{
    WriteRowStatus(row, status, BatchStatusText(status), reason);
}

void CBatchDialog::WriteRowStatus(int row, BatchRowStatus status, LPCTSTR text, LPCTSTR reason)
{
    const int index = FindRow(row);
    if (index < 0)
        return;
    Row& entry = m_rows[index];
    entry.status = status;
    entry.statusText = text;
    entry.reason = reason;
    const int top = m_lstStatus.GetTopIndex();
    m_lstStatus.DeleteString(index);
    m_lstStatus.InsertString(index, entry.statusText);
    m_lstStatus.SetTopIndex(top);
}

LRESULT CBatchDialog::OnBatchStatus(WPARAM, LPARAM)
{
    TakeStatusReports();
    return kBatchStatusHandled;
}

LRESULT CBatchDialog::HandlerFailureResult(UINT message) const
{
    return message == WM_BATCH_STATUS ? kBatchStatusFailed : CDialog::HandlerFailureResult(message);
}
