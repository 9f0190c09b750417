#include "app/mainwindow/CorvaleDlg.h"

#include "app/mainwindow/SourceButtons.h"
#include "hostlink/HostShortcuts.h"

#include <algorithm>

HBITMAP CCorvaleDlg::LoadedButtonImage(int bitmapId) const
{
    const auto found = std::find_if(m_hButtonImages.begin(), m_hButtonImages.end(), [bitmapId](const auto& entry) {
        return entry.first == static_cast<UINT>(bitmapId);
    });
    return found == m_hButtonImages.end() ? nullptr : found->second;
}

void CCorvaleDlg::OnBnClickedCamTo()
{
    RunSourceButton(SourceButton::CamTo, m_hWnd, m_focus.m_nFocusMode, m_focus.m_nWheelSnapshot,
                    [this](int id) { return LoadedButtonImage(id); });
}

void CCorvaleDlg::OnBnClickedFileTo()
{
    RunSourceButton(SourceButton::FileTo, m_hWnd, m_focus.m_nFocusMode, m_focus.m_nWheelSnapshot,
                    [this](int id) { return LoadedButtonImage(id); });
}

void CCorvaleDlg::OnBnClickedToFile()
{
    RunToFileButton(m_focus.m_nFocusMode, m_focus.m_nWheelSnapshot);
}
void CCorvaleDlg::OnBnClickedCopyRecipe()
{
    RunRecipeButton(RecipeButton::Copy, m_hWnd);
}
void CCorvaleDlg::OnBnClickedPasteRecipe()
{
    RunRecipeButton(RecipeButton::Paste, m_hWnd);
}
void CCorvaleDlg::OnBnClickedPasteRecipeAll()
{
    RunRecipeButton(RecipeButton::PasteAll, m_hWnd);
}

void CCorvaleDlg::HostCmdCtrlT()
{
    ForwardHostShortcut(HostShortcut::CtrlT);
}
void CCorvaleDlg::HostCmdCtrlLeft()
{
    ForwardHostShortcut(HostShortcut::CtrlLeft);
}
void CCorvaleDlg::HostCmdCtrlRight()
{
    ForwardHostShortcut(HostShortcut::CtrlRight);
}
void CCorvaleDlg::HostCmdCtrlZ()
{
    ForwardHostShortcut(HostShortcut::CtrlZ);
}
void CCorvaleDlg::HostCmdCtrlUp()
{
    ForwardHostShortcut(HostShortcut::CtrlUp);
}
void CCorvaleDlg::HostCmdCtrlDown()
{
    ForwardHostShortcut(HostShortcut::CtrlDown);
}
void CCorvaleDlg::HostCmdAltQ()
{
    ForwardHostShortcut(HostShortcut::AltQ);
}
void CCorvaleDlg::HostCmdAltC()
{
    ForwardHostShortcut(HostShortcut::AltC);
}
void CCorvaleDlg::HostCmdAltS()
{
    ForwardHostShortcut(HostShortcut::AltS);
}
