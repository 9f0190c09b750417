#include "app/CorvaleDlg.h"

#include "recipes/PictureStyles.h"

namespace {
PictureStyleControls ControlsOf(CCorvaleDlg& window)
{
    return {window.m_cbPictureStyle.m_hWnd, window.m_btnAddPictureStyle.m_hWnd, window.m_hWnd,
            window.m_nStyleComboVisibleItems};
}
} // namespace

void CCorvaleDlg::OnCbnSelchangePictureStyle()
{
    ApplySelectedPictureStyle(ControlsOf(*this));
}

void CCorvaleDlg::OnBnClickedAddPictureStyle()
{
    m_nFocusMode = FOCUS_ADD_PICTURE_STYLE;
    AddPictureStyles(ControlsOf(*this));
}

void CCorvaleDlg::OnBnClickedDelPictureStyle()
{
    m_nFocusMode = FOCUS_DEL_PICTURE_STYLE;
    DeleteSelectedPictureStyle(ControlsOf(*this));
}

void CCorvaleDlg::MovePictureStyleUp()
{
    MoveSelectedPictureStyleUp(ControlsOf(*this));
}

void CCorvaleDlg::MovePictureStyleDown()
{
    MoveSelectedPictureStyleDown(ControlsOf(*this));
}
