#pragma once
#include "framework/gdi/Geometry.h"
#include "framework/text/String.h"

// The straightening rule as a shape: its two ends, in overlay client coordinates, and the sizes its
// drawing and its hit tests share.
struct RuleShape
{
    CPoint a, b;
    int halfSize = 6; // half size h of the end squares, the marker squares and the midpoint circle
    int markerOffset = 13; // vertical distance from an end to the centre of its markers
    int thickness = 1; // pen width of the line
};

// The square of a point: 2h by 2h pixels about it.
CRect RuleSquare(CPoint centre, int halfSize);
// The midpoint as drawn, rounded to the nearer pixel.
CPoint DrawnRuleMidpoint(CPoint a, CPoint b);
CPoint GreenMarker(CPoint end, const RuleShape& rule);
CPoint RedMarker(CPoint end, const RuleShape& rule);

// What a click on the rule lands on, in the order the tests are made.
enum class RulePart
{
    None,
    EndA,
    EndB,
    Middle,
    GreenA,
    GreenB,
    RedB,
    RedA
};
RulePart HitTestRule(const RuleShape& rule, CPoint point);

enum class RuleDrag
{
    None,
    EndA,
    EndB,
    Whole
};
// One step of a drag to `to`: an end follows the cursor, and with Shift the other end moves the same
// distance the opposite way; the whole rule moves so that its midpoint lands on the cursor.
void DragRule(RuleShape& rule, RuleDrag drag, CPoint to, bool shift);

// The tilt in degrees, positive for a rule rising to the right, folded into -45..45; folded says
// that the rule is nearer to vertical (a vertical rule counts as folded at 0).
struct RuleAngle
{
    double degrees = 0;
    bool folded = false;
};
RuleAngle MeasureRuleAngle(CPoint a, CPoint b);

// Sign, two decimals and a decimal comma: "+0,57".
CString FormatAngleText(double degrees);

// Makes the rule exactly vertical (folded) or horizontal about its midpoint.
void LevelRule(RuleShape& rule, bool folded);
