#pragma once
#include "framework/text/TString.h"

#include <windows.h>

#include <compare>
#include <cstdarg>
#include <string>
#include <string_view>
#include <type_traits>

// TCHAR text with value semantics. A null LPCTSTR is taken as "" everywhere. Positions and counts are
// ints like the Win32 calls they feed; out-of-range positions are clamped, except GetAt/SetAt, which
// throw std::out_of_range.
class CString
{
public:
    using Text = TString;
    using View = TStringView;

    CString() = default;
    CString(LPCTSTR text) : m_text(ViewOf(text)) {}
    CString(LPCTSTR text, int length) : m_text(text ? text : TEXT(""), text && length > 0 ? length : 0) {}
    explicit CString(TCHAR ch, int repeat = 1) : m_text(repeat > 0 ? repeat : 0, ch) {}
    explicit CString(View text) : m_text(text) {}

    CString& operator=(LPCTSTR text)
    {
        m_text = ViewOf(text);
        return *this;
    }
    CString& operator=(TCHAR ch)
    {
        m_text.assign(1, ch);
        return *this;
    }

    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    CString& operator+=(LPCTSTR text)
    {
        m_text += ViewOf(text);
        return *this;
    }
    CString& operator+=(TCHAR ch)
    {
        m_text += ch;
        return *this;
    }

    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend CString operator+(CString left, LPCTSTR right) { return left += right; }
    friend CString operator+(LPCTSTR left, const CString& right) { return CString(left) += right; }
    friend CString operator+(CString left, TCHAR right) { return left += right; }
    friend CString operator+(TCHAR left, const CString& right) { return CString(left) += right; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, LPCTSTR b) { return View(a.m_text) == ViewOf(b); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_text <=> b.m_text; }
    friend std::strong_ordering operator<=>(const CString& a, LPCTSTR b) { return View(a.m_text) <=> ViewOf(b); }

    // Ordinal, by code unit; negative, 0 or positive.
    int Compare(LPCTSTR other) const;
    // Ordinal after upper-casing both sides ("é" equals "É").
    int CompareNoCase(LPCTSTR other) const;

    operator LPCTSTR() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    TCHAR GetAt(int index) const { return m_text.at(CheckedIndex(index)); }
    void SetAt(int index, TCHAR ch) { m_text.at(CheckedIndex(index)) = ch; }

    // -1 when absent or when start is past the end.
    int Find(TCHAR ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(TCHAR ch) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    // Whitespace is what the system classes as space (C1_SPACE).
    CString& Trim();
    CString& TrimLeft();
    CString& TrimRight();

    // Returns how many occurrences were replaced; an empty old text replaces nothing.
    int Replace(TCHAR oldCh, TCHAR newCh);
    int Replace(LPCTSTR oldText, LPCTSTR newText);

    CString& MakeUpper();
    CString& MakeLower();

    // printf-style: flags, width and precision (also '*'), the length modifiers hh h l ll L z j t, and the
    // conversions d i u o x X c s e E f F g G a A p %. %s and %c take TCHAR text; a null %s prints "(null)".
    // %n is never honoured. Anything else is copied as it stands. A CString argument is passed as its text.
    template <typename... Args>
    void Format(LPCTSTR format, const Args&... args)
    {
        FormatArguments(format, AsArgument(args)...);
    }
    void FormatV(LPCTSTR format, va_list args);

    // The string with this id in the program's own resources; false (and empty) when there is none.
    BOOL LoadString(UINT id);

    // Room for at least minLength characters plus the terminator; the current text is kept. Call
    // ReleaseBuffer before any other member: -1 takes the text up to the first NUL.
    LPTSTR GetBuffer(int minLength = 0);
    void ReleaseBuffer(int newLength = -1);

    // For the standard library and the UTF-8 conversions.
    const Text& Str() const { return m_text; }

private:
    static LPCTSTR AsArgument(const CString& text) { return text; }
    template <typename T>
    static const T& AsArgument(const T& value)
    {
        static_assert(std::is_trivially_copyable_v<T>, "only numbers, characters and pointers can be formatted");
        return value;
    }
    void FormatArguments(LPCTSTR format, ...);

    static View ViewOf(LPCTSTR text) { return text ? View(text) : View(); }
    size_t CheckedIndex(int index) const;

    Text m_text;
};
