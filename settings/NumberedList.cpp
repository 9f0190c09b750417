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

// The number of an entry's name: decimal digits without a leading zero, from 1 on.
std::optional<int> EntryNumber(const CString& name)
{
    if (name.IsEmpty() || name.GetLength() > 9 || name.GetAt(0) == TEXT('0'))
        return std::nullopt;
    int n = 0;
    for (int k = 0; k < name.GetLength(); ++k) {
        const TCHAR digit = name.GetAt(k);
        if (digit < TEXT('0') || digit > TEXT('9'))
            return std::nullopt;
        n = n * 10 + (digit - TEXT('0'));
    }
    return n;
}
} // namespace

int NumberedList::GetCount() const
{
    return std::clamp(static_cast<int>(AfxGetApp()->GetProfileInt(m_section, m_countEntry, 0)), 0, m_maxCount);
}

bool NumberedList::IsFull() const
{
    return GetCount() >= m_maxCount;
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

std::map<int, CString> NumberedList::ReadStored() const
{
    std::map<int, CString> stored;
    const int count = GetCount();
    for (const CString& name : AfxGetApp()->GetProfileEntryNames(m_section))
        if (const std::optional<int> n = EntryNumber(name); n && *n <= count)
            stored[*n] = Read(*n);
    return stored;
}

std::optional<int> NumberedList::FindNoCase(const CString& text) const
{
    for (const auto& [n, entry] : ReadStored())
        if (entry.CompareNoCase(text) == 0)
            return n;
    return std::nullopt;
}

void NumberedList::Remove(int i) const
{
    const int count = GetCount();
    if (i < 1 || i > count)
        return;
    // Only stored entries move: a place whose successor is missing reads as empty afterwards.
    const std::map<int, CString> stored = ReadStored();
    for (const auto& [n, text] : stored) {
        if (n > i)
            Write(text, n - 1);
        if (n >= i && n < count && !stored.count(n + 1))
            Write(CString(), n);
    }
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
