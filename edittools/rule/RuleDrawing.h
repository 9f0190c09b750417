#pragma once
#include "edittools/rule/RuleGeometry.h"
#include "framework/Gdi.h"

// Colours of the rule on the overlay. Pure white is the overlay's colour key, so the rule's whites are
// a hair off it to stay visible.
inline constexpr COLORREF kRuleWhite = RGB(254, 255, 255);
inline constexpr COLORREF kRuleErased = RGB(255, 255, 255);
inline constexpr COLORREF kRuleApplyMarker = RGB(0, 255, 0);
inline constexpr COLORREF kRuleHideMarker = RGB(255, 0, 0);

// The line, the two end squares, the midpoint circle, the green markers above the ends and the red
// ones below them.
void PaintRule(CDC& dc, const RuleShape& rule);
// The same shapes in the colour key: transparent and click-through again.
void PaintRuleErased(CDC& dc, const RuleShape& rule);
