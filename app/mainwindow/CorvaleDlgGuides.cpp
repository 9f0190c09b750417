#include "app/mainwindow/CorvaleDlg.h"

#include "edittools/guides/CropRatios.h"
#include "settings/Language.h"
#include "settings/NumberedList.h"

void CCorvaleDlg::EnableDiagonalsGuide()
{
    EnableGuide(m_guides, Guide::Diagonals);
}
void CCorvaleDlg::DisableDiagonalsGuide()
{
    DisableGuide(m_guides, Guide::Diagonals);
}
void CCorvaleDlg::EnableThirdsGuide()
{
    EnableGuide(m_guides, Guide::Thirds);
}
void CCorvaleDlg::DisableThirdsGuide()
{
    DisableGuide(m_guides, Guide::Thirds);
}
void CCorvaleDlg::EnableGoldenGuide()
{
    EnableGuide(m_guides, Guide::Golden);
}
void CCorvaleDlg::DisableGoldenGuide()
{
    DisableGuide(m_guides, Guide::Golden);
}

void CCorvaleDlg::ClickLineGuide(Guide guide, void (CCorvaleDlg::*enable)(), void (CCorvaleDlg::*disable)())
{
    (this->*(FlipGuideBox(m_guides, guide) ? disable : enable))();
}

void CCorvaleDlg::OnBnClickedDiags()
{
    ClickLineGuide(Guide::Diagonals, &CCorvaleDlg::EnableDiagonalsGuide, &CCorvaleDlg::DisableDiagonalsGuide);
}
void CCorvaleDlg::OnBnClickedThirds()
{
    ClickLineGuide(Guide::Thirds, &CCorvaleDlg::EnableThirdsGuide, &CCorvaleDlg::DisableThirdsGuide);
}
void CCorvaleDlg::OnBnClickedGolden()
{
    ClickLineGuide(Guide::Golden, &CCorvaleDlg::EnableGoldenGuide, &CCorvaleDlg::DisableGoldenGuide);
}

void CCorvaleDlg::OnBnClickedSpiral()
{
    ToggleShapeGuide(m_guides, Guide::Spiral);
}
void CCorvaleDlg::OnBnClickedTriangle()
{
    ToggleShapeGuide(m_guides, Guide::Triangle);
}
void CCorvaleDlg::OnBnClickedRect()
{
    ToggleShapeGuide(m_guides, Guide::Rect);
}

void CCorvaleDlg::OnBnClickedOrientation1()
{
    SetGuideOrientation(m_guides, 1);
}
void CCorvaleDlg::OnBnClickedOrientation2()
{
    SetGuideOrientation(m_guides, 2);
}
void CCorvaleDlg::OnBnClickedOrientation3()
{
    SetGuideOrientation(m_guides, 3);
}
void CCorvaleDlg::OnBnClickedOrientation4()
{
    SetGuideOrientation(m_guides, 4);
}

void CCorvaleDlg::OnBnClickedAddRatio()
{
    const RatioList ratios = FindHostRatioList();
    if (!ratios.combo)
        return;
    if (CustomRatioList().IsFull()) {
        AfxMessageBox(Localized(TEXT("Sorry, no more custom ratios can be added !"),
                                TEXT("Désolé, impossible d'ajouter d'autres formats personnalisés !")),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (const std::optional<CString> added = AddTypedRatio(ratios))
        AddCustomRatio(*added);
}

// The stored entry goes by its text: the host's list and the stored one need not stand in step.
void CCorvaleDlg::OnBnClickedDelRatio()
{
    const RatioList ratios = FindHostRatioList();
    if (!ratios.combo)
        return;
    const std::optional<CString> removed = RemoveTypedRatio(ratios);
    if (!removed)
        return;
    if (const std::optional<int> entry = CustomRatioList().FindNoCase(*removed))
        RemoveCustomRatio(*entry);
}
