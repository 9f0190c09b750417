#include "edittools/rule/StraighteningRule.h"

#include "edittools/rule/Clipboard.h"
#include "edittools/rule/CropAngle.h"
#include "edittools/rule/RuleDrawing.h"

#include <optional>

namespace {

// Half the length of the rule as it starts.
constexpr int kStartHalfLength = 300;

bool KeyDown(int key)
{
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

bool Dragged(const StraighteningRule& rule)
{
    return rule.m_bDragRuleA || rule.m_bDragRuleB || rule.m_bDragRule;
}

void SetHalfSize(StraighteningRule& rule, int halfSize)
{
    rule.m_nHandleHalfSize = halfSize;
    rule.m_nHandleSize = rule.m_nMarkerOffset = 2 * halfSize + 1;
}

// Erases the rule, changes its shape and draws it again, through one device context.
template <typename Change>
void Redraw(StraighteningRule& rule, CWnd& overlay, Change change)
{
    CDC* dc = overlay.GetDC();
    EraseRule(rule, *dc);
    change();
    DrawRule(rule, *dc);
    overlay.ReleaseDC(dc);
}

void TakeEnds(StraighteningRule& rule, const RuleShape& shape)
{
    rule.m_ptRuleA = shape.a;
    rule.m_ptRuleB = shape.b;
}

// Runs while the left button is held, without pausing and without taking any message: the screen
// changes only by the rule's own drawing meanwhile.
void FollowRuleDrag(StraighteningRule& rule, CWnd& overlay, CPoint start)
{
    CPoint last = start;
    while (KeyDown(VK_LBUTTON)) {
        CPoint cursor;
        GetCursorPos(&cursor);
        overlay.ScreenToClient(&cursor);
        if (cursor == last)
            continue;
        MoveRule(rule, overlay, cursor, KeyDown(VK_LSHIFT) || KeyDown(VK_RSHIFT));
        last = cursor;
    }
}

} // namespace

RuleShape ShapeOf(const StraighteningRule& rule)
{
    return {rule.m_ptRuleA, rule.m_ptRuleB, rule.m_nHandleHalfSize, rule.m_nMarkerOffset, rule.m_nRuleThickness};
}

void StartRule(StraighteningRule& rule, const CRect& client, int halfSize, int thickness)
{
    const int centreX = (client.left + client.right) / 2;
    rule.m_ptRuleA = CPoint(centreX - kStartHalfLength, client.bottom / 2);
    rule.m_ptRuleB = CPoint(centreX + kStartHalfLength, client.bottom / 2);
    SetHalfSize(rule, halfSize);
    rule.m_nRuleThickness = thickness;
    rule.m_bDragRuleA = rule.m_bDragRuleB = rule.m_bDragRule = false;
    rule.m_bRuleShown = false;
}

void DrawRule(const StraighteningRule& rule, CDC& dc)
{
    PaintRule(dc, ShapeOf(rule));
}

void EraseRule(const StraighteningRule& rule, CDC& dc)
{
    PaintRuleErased(dc, ShapeOf(rule));
}

void ShowRule(StraighteningRule& rule, CWnd& overlay, bool shown)
{
    CDC* dc = overlay.GetDC();
    if (shown)
        DrawRule(rule, *dc);
    else
        EraseRule(rule, *dc);
    overlay.ReleaseDC(dc);
    rule.m_bRuleShown = shown;
    rule.m_btnRule.SetCheck(shown ? BST_CHECKED : BST_UNCHECKED);
    rule.m_btnRule.Invalidate(TRUE);
}

void ClickRuleButton(StraighteningRule& rule, CWnd& overlay)
{
    rule.m_btnRule.SetCheck(rule.m_btnRule.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    ShowRule(rule, overlay, !rule.m_bRuleShown);
}

void SetRuleHandleHalfSize(StraighteningRule& rule, CWnd& overlay, int halfSize)
{
    Redraw(rule, overlay, [&] { SetHalfSize(rule, halfSize); });
}

void SetRuleThickness(StraighteningRule& rule, CWnd& overlay, int width)
{
    Redraw(rule, overlay, [&] { rule.m_nRuleThickness = width; });
}

void PressRule(StraighteningRule& rule, CWnd& overlay, CPoint point)
{
    switch (HitTestRule(ShapeOf(rule), point)) {
    case RulePart::EndA: rule.m_bDragRuleA = true; break;
    case RulePart::EndB: rule.m_bDragRuleB = true; break;
    case RulePart::Middle: rule.m_bDragRule = true; break;
    case RulePart::GreenA:
    case RulePart::GreenB: ApplyRuleAngleToCrop(rule, overlay); break;
    case RulePart::RedB:
    case RulePart::RedA: ShowRule(rule, overlay, false); break;
    case RulePart::None: break;
    }
    if (Dragged(rule))
        FollowRuleDrag(rule, overlay, point);
}

void MoveRule(StraighteningRule& rule, CWnd& overlay, CPoint to, bool shift)
{
    const RuleDrag drag = rule.m_bDragRuleA   ? RuleDrag::EndA
                          : rule.m_bDragRuleB ? RuleDrag::EndB
                          : rule.m_bDragRule  ? RuleDrag::Whole
                                              : RuleDrag::None;
    if (drag == RuleDrag::None)
        return;
    Redraw(rule, overlay, [&] {
        RuleShape shape = ShapeOf(rule);
        DragRule(shape, drag, to, shift);
        TakeEnds(rule, shape);
    });
}

void ReleaseRule(StraighteningRule& rule, CWnd& overlay, const CString& captionPrefix)
{
    if (!Dragged(rule))
        return;
    rule.m_bDragRuleA = rule.m_bDragRuleB = rule.m_bDragRule = false;
    const CString text = FormatAngleText(MeasureRuleAngle(rule.m_ptRuleA, rule.m_ptRuleB).degrees);
    overlay.SetWindowText(captionPrefix + text);
    PutTextOnClipboard(overlay.m_hWnd, text);
}

// The host takes the new angle only through its clipboard paste, so nothing reaches the host unless both
// its angle and the clipboard could be used; the rule then stays as it was, for another try.
void ApplyRuleAngleToCrop(StraighteningRule& rule, CWnd& overlay)
{
    const CropAngleEdit crop = FindHostCropAngleEdit();
    if (!crop.edit)
        return;
    const std::optional<double> hostAngle = ReadHostCropAngle(crop);
    if (!hostAngle)
        return;
    const RuleAngle angle = MeasureRuleAngle(rule.m_ptRuleA, rule.m_ptRuleB);
    if (!PutTextOnClipboard(overlay.m_hWnd, FormatAngleText(*hostAngle + angle.degrees)))
        return;
    PasteHostCropAngle(crop);
    Redraw(rule, overlay, [&] {
        RuleShape shape = ShapeOf(rule);
        LevelRule(shape, angle.folded);
        TakeEnds(rule, shape);
    });
}
