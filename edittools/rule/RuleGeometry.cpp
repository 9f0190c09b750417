#include "edittools/rule/RuleGeometry.h"

#include <cmath>
#include <cstdlib>

namespace {

// The constant the angle has always been measured with: a rule at exactly 45 degrees reads a hair
// above 45 and is folded.
constexpr double kPi = 3.14159265;

bool WithinSquare(CPoint centre, int halfSize, CPoint point)
{
    return std::abs(point.x - centre.x) <= halfSize && std::abs(point.y - centre.y) <= halfSize;
}

int RoundedHalf(int sum)
{
    return static_cast<int>(sum * 0.5 + 0.5);
}

} // namespace

CRect RuleSquare(CPoint centre, int halfSize)
{
    return CRect(centre.x - halfSize, centre.y - halfSize, centre.x + halfSize, centre.y + halfSize);
}

CPoint DrawnRuleMidpoint(CPoint a, CPoint b)
{
    return CPoint(RoundedHalf(a.x + b.x), RoundedHalf(a.y + b.y));
}

CPoint GreenMarker(CPoint end, const RuleShape& rule)
{
    return CPoint(end.x, end.y - rule.markerOffset);
}

CPoint RedMarker(CPoint end, const RuleShape& rule)
{
    return CPoint(end.x, end.y + rule.markerOffset);
}

RulePart HitTestRule(const RuleShape& rule, CPoint point)
{
    const int h = rule.halfSize;
    // The midpoint that the hit test and the drag share is the truncated one, not the drawn one.
    const CPoint middle((rule.a.x + rule.b.x) / 2, (rule.a.y + rule.b.y) / 2);
    const struct
    {
        CPoint centre;
        RulePart part;
    } zones[] = {
        {rule.a, RulePart::EndA},
        {rule.b, RulePart::EndB},
        {middle, RulePart::Middle},
        {GreenMarker(rule.a, rule), RulePart::GreenA},
        {GreenMarker(rule.b, rule), RulePart::GreenB},
        {RedMarker(rule.b, rule), RulePart::RedB},
        {RedMarker(rule.a, rule), RulePart::RedA},
    };
    for (const auto& zone : zones)
        if (WithinSquare(zone.centre, h, point))
            return zone.part;
    return RulePart::None;
}

void DragRule(RuleShape& rule, RuleDrag drag, CPoint to, bool shift)
{
    switch (drag) {
    case RuleDrag::EndA:
    case RuleDrag::EndB: {
        CPoint& moved = drag == RuleDrag::EndA ? rule.a : rule.b;
        CPoint& other = drag == RuleDrag::EndA ? rule.b : rule.a;
        const CSize by = to - moved;
        moved = to;
        if (shift)
            other -= by;
        break;
    }
    case RuleDrag::Whole: {
        const CSize by(to.x - (rule.a.x + rule.b.x) / 2, to.y - (rule.a.y + rule.b.y) / 2);
        rule.a += by;
        rule.b += by;
        break;
    }
    case RuleDrag::None: break;
    }
}

RuleAngle MeasureRuleAngle(CPoint a, CPoint b)
{
    if (a.x == b.x)
        return {0.0, true};
    // Adding 0 turns the -0 of a level rule into 0, which reads "+0,00" like a vertical one.
    const double degrees =
        std::atan(static_cast<double>(b.y - a.y) / static_cast<double>(b.x - a.x)) * -180.0 / kPi + 0.0;
    if (degrees > 45)
        return {degrees - 90, true};
    if (degrees < -45)
        return {degrees + 90, true};
    return {degrees, false};
}

CString FormatAngleText(double degrees)
{
    CString text;
    text.Format(TEXT("%+.2f"), degrees);
    for (int i = 1; i < text.GetLength(); ++i)
        if (text.GetAt(i) == TEXT('.'))
            text.SetAt(i, TEXT(','));
    return text;
}

void LevelRule(RuleShape& rule, bool folded)
{
    if (folded)
        rule.a.x = rule.b.x = RoundedHalf(rule.a.x + rule.b.x);
    else
        rule.a.y = rule.b.y = RoundedHalf(rule.a.y + rule.b.y);
}
