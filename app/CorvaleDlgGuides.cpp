#include "app/CorvaleDlg.h"

#include "edittools/guides/CropRatios.h"
#include "edittools/guides/CropView.h"

// The composition guides are wishes kept for the host's crop view: nothing here draws a guide. Turning
// one off asks the view to repaint, so that nothing of it stays on screen.

void CCorvaleDlg::InvalidateCropView()
{
    InvalidateHostCropView();
}

void CCorvaleDlg::RefreshCropGuides()
{
    InvalidateCropView();
}

namespace {

void ShowCheck(CButton& box, bool on)
{
    box.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    box.Invalidate(TRUE);
}

void FlipCheck(CButton& box)
{
    box.SetCheck(box.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

} // namespace

void CCorvaleDlg::EnableGuide(bool& flag, CButton& box)
{
    flag = true;
    ShowCheck(box, true);
}

void CCorvaleDlg::DisableGuide(bool& flag, CButton& box)
{
    InvalidateCropView();
    flag = false;
    ShowCheck(box, false);
}

void CCorvaleDlg::EnableDiagonalsGuide()
{
    EnableGuide(m_bGuideDiags, m_chkDiags);
}
void CCorvaleDlg::DisableDiagonalsGuide()
{
    DisableGuide(m_bGuideDiags, m_chkDiags);
}
void CCorvaleDlg::EnableThirdsGuide()
{
    EnableGuide(m_bGuideThirds, m_chkThirds);
}
void CCorvaleDlg::DisableThirdsGuide()
{
    DisableGuide(m_bGuideThirds, m_chkThirds);
}
void CCorvaleDlg::EnableGoldenGuide()
{
    EnableGuide(m_bGuideGolden, m_chkGolden);
}
void CCorvaleDlg::DisableGoldenGuide()
{
    DisableGuide(m_bGuideGolden, m_chkGolden);
}

// The check box is turned over first; the guide's flag then decides which way it goes.
void CCorvaleDlg::ClickLineGuide(CButton& box, bool flag, void (CCorvaleDlg::*enable)(), void (CCorvaleDlg::*disable)())
{
    FlipCheck(box);
    (this->*(flag ? disable : enable))();
}

void CCorvaleDlg::OnBnClickedDiags()
{
    ClickLineGuide(m_chkDiags, m_bGuideDiags, &CCorvaleDlg::EnableDiagonalsGuide, &CCorvaleDlg::DisableDiagonalsGuide);
}

void CCorvaleDlg::OnBnClickedThirds()
{
    ClickLineGuide(m_chkThirds, m_bGuideThirds, &CCorvaleDlg::EnableThirdsGuide, &CCorvaleDlg::DisableThirdsGuide);
}

void CCorvaleDlg::OnBnClickedGolden()
{
    ClickLineGuide(m_chkGolden, m_bGuideGolden, &CCorvaleDlg::EnableGoldenGuide, &CCorvaleDlg::DisableGoldenGuide);
}

void CCorvaleDlg::ToggleShapeGuide(bool& flag, CButton& box)
{
    flag = !flag;
    ShowCheck(box, flag);
    if (!flag)
        RefreshCropGuides();
}

void CCorvaleDlg::OnBnClickedSpiral()
{
    ToggleShapeGuide(m_bGuideSpiral, m_btnGuideSpiral);
}
void CCorvaleDlg::OnBnClickedTriangle()
{
    ToggleShapeGuide(m_bGuideTriangle, m_btnGuideTriangle);
}
void CCorvaleDlg::OnBnClickedRect()
{
    ToggleShapeGuide(m_bGuideRect, m_btnGuideRect);
}

void CCorvaleDlg::SetGuideOrientation(int orientation)
{
    InvalidateCropView();
    m_nGuideOrientation = orientation;
}

void CCorvaleDlg::OnBnClickedOrientation1()
{
    SetGuideOrientation(1);
}
void CCorvaleDlg::OnBnClickedOrientation2()
{
    SetGuideOrientation(2);
}
void CCorvaleDlg::OnBnClickedOrientation3()
{
    SetGuideOrientation(3);
}
void CCorvaleDlg::OnBnClickedOrientation4()
{
    SetGuideOrientation(4);
}

void CCorvaleDlg::OnBnClickedAddRatio()
{
    const RatioList ratios = FindHostRatioList();
    if (!ratios.combo)
        return;
    if (const std::optional<CString> added = AddTypedRatio(ratios))
        AddCustomRatio(*added);
}

// The stored entry goes by its text: the host's list and the stored one need not stand in step.
void CCorvaleDlg::OnBnClickedDelRatio()
{
    const RatioList ratios = FindHostRatioList();
    if (!ratios.combo)
        return;
    const std::optional<CString> removed = RemoveTypedRatio(ratios);
    if (!removed)
        return;
    const int count = GetNbCustomRatios();
    for (int entry = 1; entry <= count; ++entry)
        if (ReadCustomRatio(entry).CompareNoCase(*removed) == 0) {
            RemoveCustomRatio(entry);
            return;
        }
}
