#pragma once
#include "framework/controls/Button.h"

// The composition guides are wishes kept for the host's crop view: nothing here draws a guide. Turning
// one off, or changing the orientation, asks the view to repaint, so that nothing of it stays on screen.
struct CompositionGuides
{
    bool m_bGuideDiags = false, m_bGuideThirds = false, m_bGuideGolden = false;
    bool m_bGuideSpiral = false, m_bGuideTriangle = false, m_bGuideRect = false;
    // 1 to 4, by the orientation radios.
    int m_nGuideOrientation = 1;
    CButton m_chkDiags, m_chkThirds, m_chkGolden, m_btnGuideSpiral, m_btnGuideTriangle, m_btnGuideRect;
};

enum class Guide
{
    Diagonals,
    Thirds,
    Golden,
    Spiral,
    Triangle,
    Rect
};

// Every guide off and the first orientation.
void ResetGuides(CompositionGuides& guides);

// The diagonals, thirds and golden section: their click turns the check box over first, then calls
// Enable or Disable by the guide's flag, which also set the box.
bool FlipGuideBox(CompositionGuides& guides, Guide guide);
void EnableGuide(CompositionGuides& guides, Guide guide);
void DisableGuide(CompositionGuides& guides, Guide guide);
// The spiral, triangle and rectangle: their click flips the flag and shows it on the box.
void ToggleShapeGuide(CompositionGuides& guides, Guide guide);

void SetGuideOrientation(CompositionGuides& guides, int orientation);
