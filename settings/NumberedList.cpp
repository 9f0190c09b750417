#include "settings/NumberedList.h"

#include "framework/app/WinApp.h"

#include <algorithm>

namespace {
CString EntryName(int n)
{
    CString name;
    name.Format(TEXT("%d"), n);
    return name;
}
} // namespace

int NumberedList::GetCount() const
{
    return std::clamp(static_cast<int>(AfxGetApp()->GetProfileInt(m_section, m_countEntry, 0)), 0, m_maxCount);
}

void NumberedList::SetCount(int count) const
{
    AfxGetApp()->WriteProfileInt(m_section, m_countEntry, count);
}

CString NumberedList::Read(int n) const
{
    return AfxGetApp()->GetProfileString(m_section, EntryName(n), TEXT(""));
}

void NumberedList::Write(const CString& text, int n) const
{
    AfxGetApp()->WriteProfileString(m_section, EntryName(n), text);
}

int NumberedList::Append(const CString& text) const
{
    const int number = GetCount() + 1;
    SetCount(number);
    Write(text, number);
    return number;
}

void NumberedList::Remove(int i) const
{
    const int count = GetCount();
    if (i < 1 || i > count)
        return;
    for (int k = i; k < count; ++k)
        Write(Read(k + 1), k);
    SetCount(count - 1);
}

NumberedList CustomRatioList()
{
    return NumberedList(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), kMaxCustomRatios);
}

NumberedList CustomPictureStyleList()
{
    return NumberedList(TEXT("Picture Styles"), TEXT("NbCustomPictureStyles"), kMaxCustomPictureStyles);
}
