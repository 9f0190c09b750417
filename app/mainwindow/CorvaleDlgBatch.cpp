#include "app/mainwindow/CorvaleDlg.h"

#include "postprocess/tasklist/BatchDialog.h"
#include "postprocess/batchhook/BatchHook.h"
#include "postprocess/options/PostParamsOptions.h"

void CCorvaleDlg::AttachToHostBatchDialog()
{
    AttachBatchButtons({this, &m_btnExecuteBatch, &m_btnOptions}, g_pBatchDialog ? g_pBatchDialog->m_hWnd : nullptr);
}

void CCorvaleDlg::OnBnClickedExecuteBatch()
{
    const std::optional<BatchTask> task = StartHostBatch(m_postParams);
    if (!task)
        return;
    KillTimer(m_nTimerId);
    m_batch.AddTask(*task);
    ArmHeartbeat();
    m_batch.ShowBatchWindowAtOrigin();
}

void CCorvaleDlg::OnBnClickedOptions()
{
    EditPostParamsInOptionsDialog(m_postParams);
}

LRESULT CCorvaleDlg::OnBatchHookReport(WPARAM, LPARAM)
{
    ShowMissingHandOffCheckBox();
    return 0;
}
