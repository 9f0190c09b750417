#include "app/mainwindow/CorvaleDlg.h"

#include "recipes/PictureStyleItems.h"
#include "settings/NumberedList.h"
#include "settings/Profile.h"

int CCorvaleDlg::LoadShowStats()
{
    return LoadSetting(ShellSetting::ShowStats);
}
void CCorvaleDlg::SaveShowStats(int value)
{
    SaveSetting(ShellSetting::ShowStats, value);
}
int CCorvaleDlg::LoadUseCount()
{
    return LoadSetting(ShellSetting::UseCount);
}
void CCorvaleDlg::SaveUseCount(int value)
{
    SaveSetting(ShellSetting::UseCount, value);
}
int CCorvaleDlg::LoadSquareSize()
{
    return LoadSetting(ShellSetting::SquareSize);
}
void CCorvaleDlg::SaveSquareSize(int value)
{
    SaveSetting(ShellSetting::SquareSize, value);
}
int CCorvaleDlg::LoadRuleThickness()
{
    return LoadSetting(ShellSetting::RuleThickness);
}
void CCorvaleDlg::SaveRuleThickness(int value)
{
    SaveSetting(ShellSetting::RuleThickness, value);
}

int CCorvaleDlg::GetNbCustomRatios()
{
    return CustomRatioList().GetCount();
}
CString CCorvaleDlg::ReadCustomRatio(int n)
{
    return CustomRatioList().Read(n);
}
void CCorvaleDlg::AddCustomRatio(const CString& text)
{
    CustomRatioList().Append(text);
}
void CCorvaleDlg::RemoveCustomRatio(int i)
{
    CustomRatioList().Remove(i);
}

void CCorvaleDlg::AddCustomPictureStyle(const CString& text)
{
    StoreCustomPictureStyle(text, m_btnAddPictureStyle.m_hWnd);
}
