#include "edittools/guides/CompositionGuides.h"

#include "edittools/guides/CropView.h"

namespace {

struct GuideMembers
{
    bool CompositionGuides::*flag;
    CButton CompositionGuides::*box;
};

using G = CompositionGuides;
// By Guide.
constexpr GuideMembers kGuides[] = {
    {&G::m_bGuideDiags, &G::m_chkDiags},
    {&G::m_bGuideThirds, &G::m_chkThirds},
    {&G::m_bGuideGolden, &G::m_chkGolden},
    {&G::m_bGuideSpiral, &G::m_btnGuideSpiral},
    {&G::m_bGuideTriangle, &G::m_btnGuideTriangle},
    {&G::m_bGuideRect, &G::m_btnGuideRect},
};

bool& FlagOf(CompositionGuides& guides, Guide guide)
{
    return guides.*kGuides[static_cast<int>(guide)].flag;
}

CButton& BoxOf(CompositionGuides& guides, Guide guide)
{
    return guides.*kGuides[static_cast<int>(guide)].box;
}

void ShowCheck(CButton& box, bool on)
{
    box.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    box.Invalidate(TRUE);
}

} // namespace

void ResetGuides(CompositionGuides& guides)
{
    for (const GuideMembers& members : kGuides)
        guides.*members.flag = false;
    guides.m_nGuideOrientation = 1;
}

bool FlipGuideBox(CompositionGuides& guides, Guide guide)
{
    CButton& box = BoxOf(guides, guide);
    box.SetCheck(box.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    return FlagOf(guides, guide);
}

void EnableGuide(CompositionGuides& guides, Guide guide)
{
    FlagOf(guides, guide) = true;
    ShowCheck(BoxOf(guides, guide), true);
}

void DisableGuide(CompositionGuides& guides, Guide guide)
{
    InvalidateHostCropView();
    FlagOf(guides, guide) = false;
    ShowCheck(BoxOf(guides, guide), false);
}

void ToggleShapeGuide(CompositionGuides& guides, Guide guide)
{
    bool& flag = FlagOf(guides, guide);
    flag = !flag;
    ShowCheck(BoxOf(guides, guide), flag);
    if (!flag)
        InvalidateHostCropView();
}

void SetGuideOrientation(CompositionGuides& guides, int orientation)
{
    InvalidateHostCropView();
    guides.m_nGuideOrientation = orientation;
}
