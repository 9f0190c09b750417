#include "edittools/rule/RuleDrawing.h"

namespace {

void FillFramed(CDC& dc, CPoint centre, int halfSize, COLORREF fill, CBrush& frame)
{
    const CRect square = RuleSquare(centre, halfSize);
    dc.FillSolidRect(&square, fill);
    dc.FrameRect(&square, &frame);
}

void DrawLine(CDC& dc, const RuleShape& rule, CPen& pen)
{
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(rule.a);
    dc.LineTo(rule.b);
    dc.SelectObject(previous);
}

void DrawCircle(CDC& dc, const RuleShape& rule, CBrush& fill, HGDIOBJ outline)
{
    CBrush* previousBrush = dc.SelectObject(&fill);
    HGDIOBJ previousPen = dc.SelectObject(outline);
    dc.Ellipse(RuleSquare(DrawnRuleMidpoint(rule.a, rule.b), rule.halfSize));
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
}

} // namespace

void PaintRule(CDC& dc, const RuleShape& rule)
{
    CPen line(PS_SOLID, rule.thickness, kVisibleWhite);
    DrawLine(dc, rule, line);

    CBrush black(RGB(0, 0, 0));
    const int h = rule.halfSize;
    FillFramed(dc, rule.a, h, kVisibleWhite, black);
    FillFramed(dc, rule.b, h, kVisibleWhite, black);

    CBrush white(kVisibleWhite);
    DrawCircle(dc, rule, white, GetStockObject(BLACK_PEN));

    FillFramed(dc, GreenMarker(rule.a, rule), h, kRuleApplyMarker, black);
    FillFramed(dc, GreenMarker(rule.b, rule), h, kRuleApplyMarker, black);
    FillFramed(dc, RedMarker(rule.a, rule), h, kRuleHideMarker, black);
    FillFramed(dc, RedMarker(rule.b, rule), h, kRuleHideMarker, black);
}

void PaintRuleErased(CDC& dc, const RuleShape& rule)
{
    CPen line(PS_SOLID, rule.thickness, kOverlayColourKey);
    DrawLine(dc, rule, line);

    const int h = rule.halfSize;
    for (CPoint centre : {rule.a, rule.b, GreenMarker(rule.a, rule), GreenMarker(rule.b, rule), RedMarker(rule.a, rule),
                          RedMarker(rule.b, rule)})
        dc.FillSolidRect(RuleSquare(centre, h), kOverlayColourKey);

    CBrush key(kOverlayColourKey);
    DrawCircle(dc, rule, key, line);
}
