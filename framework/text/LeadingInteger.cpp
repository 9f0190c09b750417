#include "framework/text/LeadingInteger.h"

#include <algorithm>
#include <climits>

int LeadingInteger(LPCTSTR start)
{
    const CString::View text = start ? CString::View(start) : CString::View();
    size_t i = 0;
    while (i < text.size() && (text[i] == TEXT(' ') || text[i] == TEXT('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == TEXT('+') || text[i] == TEXT('-')))
        negative = text[i++] == TEXT('-');
    long long value = 0;
    for (; i < text.size() && text[i] >= TEXT('0') && text[i] <= TEXT('9'); ++i)
        value = std::min<long long>(value * 10 + (text[i] - TEXT('0')), static_cast<long long>(INT_MAX) + 1);
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, INT_MIN, INT_MAX));
}
