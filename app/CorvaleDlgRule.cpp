#include "app/CorvaleDlg.h"

#include "edittools/rule/Clipboard.h"
#include "edittools/rule/CropAngle.h"
#include "edittools/rule/RuleDrawing.h"
#include "hostlink/HostWindows.h"
#include "settings/Profile.h"

// The straightening rule on the overlay. Every operation draws through a device context of its own and
// nothing is drawn from the paint handler: a refresh of the overlay wipes the rule off the screen.

namespace {

bool KeyDown(int key)
{
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

} // namespace

RuleShape CCorvaleDlg::CurrentRule() const
{
    return {m_ptRuleA, m_ptRuleB, m_nHandleHalfSize, m_nMarkerOffset, m_nRuleThickness};
}

void CCorvaleDlg::DrawRule(CDC* dc)
{
    PaintRule(*dc, CurrentRule());
}

void CCorvaleDlg::EraseRule(CDC* dc)
{
    PaintRuleErased(*dc, CurrentRule());
}

void CCorvaleDlg::SetRuleShown(bool shown)
{
    CDC* dc = GetDC();
    if (shown)
        DrawRule(dc);
    else
        EraseRule(dc);
    ReleaseDC(dc);
    m_bRuleShown = shown;
    m_btnRule.SetCheck(shown ? BST_CHECKED : BST_UNCHECKED);
    m_btnRule.Invalidate(TRUE);
}

void CCorvaleDlg::OnShowRule()
{
    SetRuleShown(true);
}
void CCorvaleDlg::OnHideRule()
{
    SetRuleShown(false);
}

void CCorvaleDlg::OnBnClickedRule()
{
    m_btnRule.SetCheck(m_btnRule.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    if (m_bRuleShown)
        OnHideRule();
    else
        OnShowRule();
}

// The size and thickness commands draw the rule whether it was shown or not, and leave its shown state.
void CCorvaleDlg::SetRuleHandleHalfSize(int halfSize)
{
    CDC* dc = GetDC();
    EraseRule(dc);
    m_nHandleHalfSize = halfSize;
    m_nHandleSize = m_nMarkerOffset = 2 * halfSize + 1;
    DrawRule(dc);
    ReleaseDC(dc);
    SaveSquareSize(halfSize);
}

void CCorvaleDlg::SetRuleThickness(int width)
{
    CDC* dc = GetDC();
    EraseRule(dc);
    m_nRuleThickness = width;
    DrawRule(dc);
    ReleaseDC(dc);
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
    switch (HitTestRule(CurrentRule(), point)) {
    case RulePart::EndA: m_bDragRuleA = true; break;
    case RulePart::EndB: m_bDragRuleB = true; break;
    case RulePart::Middle: m_bDragRule = true; break;
    case RulePart::GreenA:
    case RulePart::GreenB: ApplyRuleAngleToCrop(); break;
    case RulePart::RedB:
    case RulePart::RedA: OnHideRule(); break;
    case RulePart::None: break;
    }
    if (m_bDragRuleA || m_bDragRuleB || m_bDragRule)
        FollowRuleDrag(point);
    CTrayDialog::OnLButtonDown(flags, point);
}

// Runs while the left button is held, without pausing and without taking any message: the screen
// changes only by the rule's own drawing meanwhile.
void CCorvaleDlg::FollowRuleDrag(CPoint start)
{
    CPoint last = start;
    while (KeyDown(VK_LBUTTON)) {
        CPoint cursor;
        GetCursorPos(&cursor);
        ScreenToClient(&cursor);
        if (cursor == last)
            continue;
        const UINT keys = KeyDown(VK_LSHIFT) || KeyDown(VK_RSHIFT) ? MK_SHIFT : 0;
        MoveRule(cursor.x, cursor.y, keys);
        last = cursor;
    }
}

void CCorvaleDlg::MoveRule(int x, int y, UINT flags)
{
    const RuleDrag drag = m_bDragRuleA   ? RuleDrag::EndA
                          : m_bDragRuleB ? RuleDrag::EndB
                          : m_bDragRule  ? RuleDrag::Whole
                                         : RuleDrag::None;
    if (drag == RuleDrag::None)
        return;
    CDC* dc = GetDC();
    EraseRule(dc);
    RuleShape rule = CurrentRule();
    DragRule(rule, drag, CPoint(x, y), (flags & MK_SHIFT) != 0);
    m_ptRuleA = rule.a;
    m_ptRuleB = rule.b;
    DrawRule(dc);
    ReleaseDC(dc);
}

void CCorvaleDlg::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_bDragRuleA || m_bDragRuleB || m_bDragRule) {
        m_bDragRuleA = m_bDragRuleB = m_bDragRule = false;
        const CString text = FormatAngleText(MeasureRuleAngle(m_ptRuleA, m_ptRuleB).degrees);
        SetWindowText(m_strCaptionPrefix + text);
        PutTextOnClipboard(m_hWnd, text);
    }
    CTrayDialog::OnLButtonUp(flags, point);
}

// The host takes the new angle only through its clipboard paste, so nothing reaches the host unless both
// its angle and the clipboard could be used; the rule then stays as it was, for another try.
void CCorvaleDlg::ApplyRuleAngleToCrop()
{
    const CropAngleEdit crop = FindHostCropAngleEdit();
    if (!crop.edit)
        return;
    const std::optional<double> hostAngle = ReadHostCropAngle(crop);
    if (!hostAngle)
        return;
    const RuleAngle angle = MeasureRuleAngle(m_ptRuleA, m_ptRuleB);
    if (!PutTextOnClipboard(m_hWnd, FormatAngleText(*hostAngle + angle.degrees)))
        return;
    PasteHostCropAngle(crop);

    CDC* dc = GetDC();
    EraseRule(dc);
    RuleShape rule = CurrentRule();
    LevelRule(rule, angle.folded);
    m_ptRuleA = rule.a;
    m_ptRuleB = rule.b;
    DrawRule(dc);
    ReleaseDC(dc);
}
