#include "app/mainwindow/CorvaleDlg.h"

#include "settings/Profile.h"

void CCorvaleDlg::DrawRule(CDC* dc)
{
    ::DrawRule(m_rule, *dc);
}

void CCorvaleDlg::EraseRule(CDC* dc)
{
    ::EraseRule(m_rule, *dc);
}

void CCorvaleDlg::OnShowRule()
{
    ShowRule(m_rule, *this, true);
}
void CCorvaleDlg::OnHideRule()
{
    ShowRule(m_rule, *this, false);
}

void CCorvaleDlg::OnBnClickedRule()
{
    ClickRuleButton(m_rule, *this);
}

void CCorvaleDlg::SetRuleHandleHalfSize(int halfSize)
{
    ::SetRuleHandleHalfSize(m_rule, *this, halfSize);
    SaveSquareSize(halfSize);
}

void CCorvaleDlg::SetRuleThickness(int width)
{
    ::SetRuleThickness(m_rule, *this, width);
    SaveRuleThickness(width);
}

void CCorvaleDlg::OnSquareSize1()
{
    SetRuleHandleHalfSize(kRuleHalfSizeChoices[0]);
}
void CCorvaleDlg::OnSquareSize2()
{
    SetRuleHandleHalfSize(kRuleHalfSizeChoices[1]);
}
void CCorvaleDlg::OnSquareSize3()
{
    SetRuleHandleHalfSize(kRuleHalfSizeChoices[2]);
}
void CCorvaleDlg::OnRuleThickness1()
{
    SetRuleThickness(kRuleThicknessChoices[0]);
}
void CCorvaleDlg::OnRuleThickness2()
{
    SetRuleThickness(kRuleThicknessChoices[1]);
}
void CCorvaleDlg::OnRuleThickness3()
{
    SetRuleThickness(kRuleThicknessChoices[2]);
}

void CCorvaleDlg::OnRuleLButtonDown(UINT flags, CPoint point)
{
    PressRule(m_rule, *this, point);
    CTrayDialog::OnLButtonDown(flags, point);
}

void CCorvaleDlg::MoveRule(int x, int y, UINT flags)
{
    ::MoveRule(m_rule, *this, CPoint(x, y), (flags & MK_SHIFT) != 0);
}

void CCorvaleDlg::OnLButtonUp(UINT flags, CPoint point)
{
    ReleaseRule(m_rule, *this, m_strCaptionPrefix);
    CTrayDialog::OnLButtonUp(flags, point);
}

void CCorvaleDlg::ApplyRuleAngleToCrop()
{
    ::ApplyRuleAngleToCrop(m_rule, *this);
}
