#pragma once
#include "edittools/pixels/OverlayColours.h"
#include "edittools/rule/RuleGeometry.h"
#include "framework/gdi/Gdi.h"

// Colours of the rule's markers on the overlay; its whites are the overlay's visible white.
inline constexpr COLORREF kRuleApplyMarker = RGB(0, 255, 0);
inline constexpr COLORREF kRuleHideMarker = RGB(255, 0, 0);

// The line, the two end squares, the midpoint circle, the green markers above the ends and the red
// ones below them.
void PaintRule(CDC& dc, const RuleShape& rule);
// The same shapes in the overlay's colour key: transparent and click-through again.
void PaintRuleErased(CDC& dc, const RuleShape& rule);
