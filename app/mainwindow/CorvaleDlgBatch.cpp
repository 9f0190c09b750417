#include "app/mainwindow/CorvaleDlg.h"

#include "postprocess/tasklist/BatchDialog.h"
#include "postprocess/batchhook/BatchHook.h"
#include "postprocess/options/PostParamsOptions.h"

void CCorvaleDlg::AttachToHostBatchDialog()
{
    AttachBatchButtons({this, &m_btnExecuteBatch, &m_btnOptions}, g_pBatchDialog ? g_pBatchDialog->m_hWnd : nullptr,
                       m_hostStart.Following());
}

void CCorvaleDlg::OnBnClickedExecuteBatch()
{
    if (m_hostStart.Following() || !PressHostStart(m_postParams, m_hostStart))
        return;
    m_btnExecuteBatch.EnableWindow(FALSE);
    // The host is followed from the timer, so that the user interface answers while it starts.
    SetTimer(IDT_HOST_START, kHostStartLookMs);
}

void CCorvaleDlg::FollowHostStart()
{
    switch (m_hostStart.Next()) {
    case HostStartFollow::Look::Waiting: break;
    case HostStartFollow::Look::Taken:
        KillTimer(IDT_HOST_START);
        QueueBatch(m_hostStart.Take());
        break;
    case HostStartFollow::Look::Late:
        // The looks go on while the box is open: a host that starts meanwhile is queued all the same.
        TellHostStartIsLate(m_hostStart.HostDialog());
        break;
    case HostStartFollow::Look::Idle:
    case HostStartFollow::Look::Over: KillTimer(IDT_HOST_START); break;
    }
}

void CCorvaleDlg::QueueBatch(const BatchTask& task)
{
    KillTimer(m_nTimerId);
    m_batch.AddTask(task);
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
