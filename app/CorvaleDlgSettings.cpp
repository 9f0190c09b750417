#include "app/CorvaleDlg.h"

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
void CCorvaleDlg::SetNbCustomRatios(int count)
{
    CustomRatioList().SetCount(count);
}
int CCorvaleDlg::GetNbCustomPictureStyles()
{
    return CustomPictureStyleList().GetCount();
}
void CCorvaleDlg::SetNbCustomPictureStyles(int count)
{
    CustomPictureStyleList().SetCount(count);
}
CString CCorvaleDlg::ReadCustomRatio(int n)
{
    return CustomRatioList().Read(n);
}
CString CCorvaleDlg::ReadCustomPictureStyle(int n)
{
    return CustomPictureStyleList().Read(n);
}
void CCorvaleDlg::WriteCustomRatio(const CString& text, int n)
{
    CustomRatioList().Write(text, n);
}
void CCorvaleDlg::WriteCustomPictureStyle(const CString& text, int n)
{
    CustomPictureStyleList().Write(text, n);
}
void CCorvaleDlg::AddCustomRatio(const CString& text)
{
    CustomRatioList().Append(text);
}
void CCorvaleDlg::RemoveCustomRatio(int i)
{
    CustomRatioList().Remove(i);
}
void CCorvaleDlg::RemoveCustomPictureStyle(int i)
{
    CustomPictureStyleList().Remove(i);
}

void CCorvaleDlg::AddCustomPictureStyle(const CString& text)
{
    if (CustomPictureStyleList().Append(text) >= kMaxCustomPictureStyles)
        m_btnAddPictureStyle.EnableWindow(FALSE);
}
