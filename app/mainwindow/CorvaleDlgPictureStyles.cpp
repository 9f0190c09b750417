#include "app/mainwindow/CorvaleDlg.h"

PictureStyleControls CCorvaleDlg::PictureStyleControlsOf()
{
    return {m_cbPictureStyle.m_hWnd, m_btnAddPictureStyle.m_hWnd, m_hWnd, m_nStyleComboVisibleItems};
}

void CCorvaleDlg::OnCbnSelchangePictureStyle()
{
    ApplySelectedPictureStyle(PictureStyleControlsOf());
}

void CCorvaleDlg::OnBnClickedAddPictureStyle()
{
    m_focus.m_nFocusMode = FOCUS_ADD_PICTURE_STYLE;
    AddPictureStyles(PictureStyleControlsOf());
}

void CCorvaleDlg::OnBnClickedDelPictureStyle()
{
    m_focus.m_nFocusMode = FOCUS_DEL_PICTURE_STYLE;
    DeleteSelectedPictureStyle(PictureStyleControlsOf());
}

void CCorvaleDlg::MovePictureStyleUp()
{
    MoveSelectedPictureStyleUp(PictureStyleControlsOf());
}

void CCorvaleDlg::MovePictureStyleDown()
{
    MoveSelectedPictureStyleDown(PictureStyleControlsOf());
}
