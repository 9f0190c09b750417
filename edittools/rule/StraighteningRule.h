#pragma once
#include "edittools/rule/RuleGeometry.h"
#include "framework/controls/Button.h"
#include "framework/windows/Wnd.h"

// The straightening rule on the main window's overlay, switched by its button "Rule". Every operation
// draws through a device context of its own and nothing is drawn from the paint handler: a refresh of
// the overlay wipes the rule off the screen.
struct StraighteningRule
{
    // The ends, in overlay client coordinates.
    CPoint m_ptRuleA, m_ptRuleB;
    int m_nHandleHalfSize = 0;
    int m_nHandleSize = 0;
    int m_nMarkerOffset = 0;
    int m_nRuleThickness = 0;
    // What a press is dragging: one end or the whole rule.
    bool m_bDragRuleA = false, m_bDragRuleB = false, m_bDragRule = false;
    bool m_bRuleShown = false;
    CButton m_btnRule;
};

RuleShape ShapeOf(const StraighteningRule& rule);

// Hidden and level, 600 pixels long about the centre of the overlay's client area, with the stored
// square size and thickness.
void StartRule(StraighteningRule& rule, const CRect& client, int halfSize, int thickness);

void DrawRule(const StraighteningRule& rule, CDC& dc);
void EraseRule(const StraighteningRule& rule, CDC& dc);
// Draws or erases the rule and shows the state on its button.
void ShowRule(StraighteningRule& rule, CWnd& overlay, bool shown);
// The button's click: the rule goes from shown to hidden or back.
void ClickRuleButton(StraighteningRule& rule, CWnd& overlay);
// The size and thickness commands draw the rule whether it was shown or not, and leave its shown state.
void SetRuleHandleHalfSize(StraighteningRule& rule, CWnd& overlay, int halfSize);
void SetRuleThickness(StraighteningRule& rule, CWnd& overlay, int width);

// A left-button press at the overlay client point: on an end or the midpoint it drags until the button
// is released; on a green marker it applies the angle to the host's crop window; on a red one it hides
// the rule.
void PressRule(StraighteningRule& rule, CWnd& overlay, CPoint point);
// One step of a drag under way to the client point; with `shift` an end moves the other end the
// opposite way. Nothing without a drag.
void MoveRule(StraighteningRule& rule, CWnd& overlay, CPoint to, bool shift);
// The release of a drag: the tilt goes into the overlay's text after `captionPrefix` and onto the
// clipboard. Nothing without a drag.
void ReleaseRule(StraighteningRule& rule, CWnd& overlay, const CString& captionPrefix);
// Adds the rule's angle to the host crop window's angle and levels the rule.
void ApplyRuleAngleToCrop(StraighteningRule& rule, CWnd& overlay);
