#include "app/mainwindow/CorvaleDlg.h"

#include "hostlink/HostWindows.h"
#include "recipes/Snapshots.h"

void CCorvaleDlg::SaveSnapshotButton(int n)
{
    m_focus.m_nFocusMode = FOCUS_SAVE_SNAPSHOT_1 + (n - 1);
    m_focus.m_nWheelSnapshot = 0;
    if (SaveSnapshot(n))
        SetForegroundWindow();
}

void CCorvaleDlg::RestoreSnapshotButton(int n)
{
    m_focus.m_nFocusMode = FOCUS_RESTORE_SNAPSHOT_1 + (n - 1);
    if (IsPaletteControlDisabled())
        return;
    m_focus.m_nWheelSnapshot = n;
    if (const auto outcome = RestoreSnapshot(n)) {
        UpdatePanelFromHostLevels(outcome->editPalette);
        SetForegroundWindow();
    }
}

void CCorvaleDlg::DeleteSnapshotButton(int n)
{
    DeleteSnapshot(n);
}

void CCorvaleDlg::UpdatePanelFromHostLevels(HWND editPalette)
{
    ReadHostLevels(editPalette);
    m_histogram.Update(this);
}

void CCorvaleDlg::OnBnClickedSaveSnapshot1()
{
    SaveSnapshotButton(1);
}
void CCorvaleDlg::OnBnClickedSaveSnapshot2()
{
    SaveSnapshotButton(2);
}
void CCorvaleDlg::OnBnClickedSaveSnapshot3()
{
    SaveSnapshotButton(3);
}
void CCorvaleDlg::OnBnClickedSaveSnapshot4()
{
    SaveSnapshotButton(4);
}
void CCorvaleDlg::OnBnClickedSaveSnapshot5()
{
    SaveSnapshotButton(5);
}
void CCorvaleDlg::OnBnClickedRestoreSnapshot1()
{
    RestoreSnapshotButton(1);
}
void CCorvaleDlg::OnBnClickedRestoreSnapshot2()
{
    RestoreSnapshotButton(2);
}
void CCorvaleDlg::OnBnClickedRestoreSnapshot3()
{
    RestoreSnapshotButton(3);
}
void CCorvaleDlg::OnBnClickedRestoreSnapshot4()
{
    RestoreSnapshotButton(4);
}
void CCorvaleDlg::OnBnClickedRestoreSnapshot5()
{
    RestoreSnapshotButton(5);
}
void CCorvaleDlg::OnBnClickedDeleteSnapshot1()
{
    DeleteSnapshotButton(1);
}
void CCorvaleDlg::OnBnClickedDeleteSnapshot2()
{
    DeleteSnapshotButton(2);
}
void CCorvaleDlg::OnBnClickedDeleteSnapshot3()
{
    DeleteSnapshotButton(3);
}
void CCorvaleDlg::OnBnClickedDeleteSnapshot4()
{
    DeleteSnapshotButton(4);
}
void CCorvaleDlg::OnBnClickedDeleteSnapshot5()
{
    DeleteSnapshotButton(5);
}
