#include "framework/text/String.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

bool IsSpace(TCHAR ch)
{
    WORD type = 0;
    return GetStringTypeW(CT_CTYPE1, &ch, 1, &type) && (type & C1_SPACE);
}

// One conversion of a format string, with '*' already resolved.
struct Conversion
{
    std::string flags;
    int width = -1;
    int precision = -1;
    std::string length;
    char conversion = 0;
};

class Formatter
{
public:
    Formatter(CString::Text& out, va_list args) : m_out(out) { va_copy(m_args, args); }
    ~Formatter() { va_end(m_args); }
    Formatter(const Formatter&) = delete;
    Formatter& operator=(const Formatter&) = delete;

    void Run(CString::View format)
    {
        size_t i = 0;
        while (i < format.size()) {
            if (format[i] != TEXT('%')) {
                m_out += format[i++];
                continue;
            }
            const size_t start = i;
            Conversion conversion;
            if (!Parse(format, ++i, conversion)) {
                m_out.append(format.substr(start, i - start));
                continue;
            }
            Emit(conversion);
        }
    }

private:
    static bool IsAscii(TCHAR ch, const char* set)
    {
        return ch < 0x80 && ch != 0 && std::string_view(set).find(static_cast<char>(ch)) != std::string_view::npos;
    }

    int Number(CString::View format, size_t& i)
    {
        if (i < format.size() && format[i] == TEXT('*')) {
            ++i;
            return va_arg(m_args, int);
        }
        int value = 0;
        while (i < format.size() && format[i] >= TEXT('0') && format[i] <= TEXT('9') && value < 100000)
            value = value * 10 + (format[i++] - TEXT('0'));
        return value;
    }

    // On false, i is just past the characters that are copied literally.
    bool Parse(CString::View format, size_t& i, Conversion& conversion)
    {
        while (i < format.size() && IsAscii(format[i], "-+ #0"))
            conversion.flags += static_cast<char>(format[i++]);
        if (i < format.size() && (format[i] == TEXT('*') || (format[i] >= TEXT('0') && format[i] <= TEXT('9')))) {
            conversion.width = Number(format, i);
            if (conversion.width < 0) {
                conversion.flags += '-';
                conversion.width = -conversion.width;
            }
        }
        if (i < format.size() && format[i] == TEXT('.')) {
            ++i;
            conversion.precision = std::max(0, Number(format, i));
        }
        while (i < format.size() && IsAscii(format[i], "hlLzjt"))
            conversion.length += static_cast<char>(format[i++]);
        if (i >= format.size() || !IsAscii(format[i], "diuoxXcseEfFgGaAp%"))
            return false;
        conversion.conversion = static_cast<char>(format[i++]);
        return true;
    }

    void Pad(CString::View text, const Conversion& conversion)
    {
        const int fill = std::max(0, conversion.width - static_cast<int>(text.size()));
        const bool left = conversion.flags.find('-') != std::string::npos;
        if (!left)
            m_out.append(fill, TEXT(' '));
        m_out += text;
        if (left)
            m_out.append(fill, TEXT(' '));
    }

    template <typename T>
    void Native(const Conversion& conversion, T value)
    {
        std::string format = "%" + conversion.flags;
        if (conversion.width >= 0)
            format += std::to_string(conversion.width);
        if (conversion.precision >= 0)
            format += "." + std::to_string(conversion.precision);
        format += conversion.length;
        format += conversion.conversion;
        const int needed = std::snprintf(nullptr, 0, format.c_str(), value);
        if (needed <= 0)
            return;
        std::string text(static_cast<size_t>(needed) + 1, '\0');
        std::snprintf(text.data(), text.size(), format.c_str(), value);
        text.pop_back();
        m_out.append(text.begin(), text.end()); // digits, signs and letters: ASCII only
    }

    template <typename Signed, typename Unsigned>
    void Integer(const Conversion& conversion, Signed value, Unsigned unsignedValue)
    {
        if (conversion.conversion == 'd' || conversion.conversion == 'i')
            Native(conversion, value);
        else
            Native(conversion, unsignedValue);
    }

    void Emit(Conversion& conversion)
    {
        switch (conversion.conversion) {
        case '%': m_out += TEXT('%'); return;
        case 'c': {
            const TCHAR ch = static_cast<TCHAR>(va_arg(m_args, int));
            Pad(CString::View(&ch, 1), conversion);
            return;
        }
        case 's': {
            const TCHAR* text = va_arg(m_args, const TCHAR*);
            CString::View view = text ? CString::View(text) : CString::View(TEXT("(null)"));
            if (conversion.precision >= 0)
                view = view.substr(0, static_cast<size_t>(conversion.precision));
            Pad(view, conversion);
            return;
        }
        case 'p':
            conversion.length.clear();
            Native(conversion, va_arg(m_args, void*));
            return;
        case 'e':
        case 'E':
        case 'f':
        case 'F':
        case 'g':
        case 'G':
        case 'a':
        case 'A':
            if (conversion.length == "L") {
                Native(conversion, va_arg(m_args, long double));
            } else {
                conversion.length.clear();
                Native(conversion, va_arg(m_args, double));
            }
            return;
        default: break;
        }
        // Integers: the argument is fetched with the type its length modifier names.
        if (conversion.length == "ll") {
            const long long v = va_arg(m_args, long long);
            Integer(conversion, v, static_cast<unsigned long long>(v));
        } else if (conversion.length == "l") {
            const long v = va_arg(m_args, long);
            Integer(conversion, v, static_cast<unsigned long>(v));
        } else if (conversion.length == "z" || conversion.length == "j" || conversion.length == "t") {
            const long long v = va_arg(m_args, long long);
            conversion.length = "ll";
            Integer(conversion, v, static_cast<unsigned long long>(v));
        } else {
            const int v = va_arg(m_args, int);
            if (conversion.length != "h" && conversion.length != "hh")
                conversion.length.clear();
            Integer(conversion, v, static_cast<unsigned>(v));
        }
    }

    CString::Text& m_out;
    va_list m_args;
};

} // namespace

size_t CString::CheckedIndex(int index) const
{
    if (index < 0 || index >= GetLength())
        throw std::out_of_range("CString index out of range");
    return static_cast<size_t>(index);
}

int CString::Compare(LPCTSTR other) const
{
    return Sign(View(m_text).compare(ViewOf(other)));
}

int CString::CompareNoCase(LPCTSTR other) const
{
    const View b = ViewOf(other);
    const int result = CompareStringOrdinal(m_text.c_str(), GetLength(), b.data() ? b.data() : TEXT(""),
                                            static_cast<int>(b.size()), TRUE);
    return result - CSTR_EQUAL;
}

int CString::Find(TCHAR ch, int start) const
{
    if (start < 0)
        start = 0;
    if (start >= GetLength())
        return -1;
    const size_t found = m_text.find(ch, static_cast<size_t>(start));
    return found == Text::npos ? -1 : static_cast<int>(found);
}

int CString::Find(LPCTSTR sub, int start) const
{
    if (start < 0)
        start = 0;
    if (start > GetLength())
        return -1;
    const size_t found = m_text.find(ViewOf(sub), static_cast<size_t>(start));
    return found == Text::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(TCHAR ch) const
{
    const size_t found = m_text.rfind(ch);
    return found == Text::npos ? -1 : static_cast<int>(found);
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(View(m_text).substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::TrimLeft()
{
    const auto first = std::find_if_not(m_text.begin(), m_text.end(), IsSpace);
    m_text.erase(m_text.begin(), first);
    return *this;
}

CString& CString::TrimRight()
{
    const auto last = std::find_if_not(m_text.rbegin(), m_text.rend(), IsSpace);
    m_text.erase(last.base(), m_text.end());
    return *this;
}

int CString::Replace(TCHAR oldCh, TCHAR newCh)
{
    int count = 0;
    for (TCHAR& ch : m_text) {
        if (ch == oldCh) {
            ch = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText)
{
    const View from = ViewOf(oldText);
    const View to = ViewOf(newText);
    if (from.empty())
        return 0;
    int count = 0;
    Text result;
    size_t pos = 0;
    for (size_t found; (found = m_text.find(from, pos)) != Text::npos; pos = found + from.size()) {
        result.append(m_text, pos, found - pos);
        result += to;
        ++count;
    }
    result.append(m_text, pos);
    m_text = std::move(result);
    return count;
}

CString& CString::MakeUpper()
{
    if (!m_text.empty())
        CharUpperBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

CString& CString::MakeLower()
{
    if (!m_text.empty())
        CharLowerBuffW(m_text.data(), static_cast<DWORD>(m_text.size()));
    return *this;
}

void CString::FormatArguments(LPCTSTR format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(LPCTSTR format, va_list args)
{
    Text out;
    Formatter(out, args).Run(ViewOf(format));
    m_text = std::move(out);
}

BOOL CString::LoadString(UINT id)
{
    const TCHAR* resource = nullptr;
    // With a zero buffer size the call hands back a pointer into the read-only resource itself.
    const int length = ::LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || !resource) {
        m_text.clear();
        return FALSE;
    }
    m_text.assign(resource, static_cast<size_t>(length));
    return TRUE;
}

LPTSTR CString::GetBuffer(int minLength)
{
    if (minLength > GetLength())
        m_text.resize(static_cast<size_t>(minLength));
    return m_text.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // Some calls fill the whole buffer, terminator slot included, when they truncate: the text then ends
    // at that slot.
    const TCHAR* buffer = m_text.data();
    if (newLength < 0)
        newLength = static_cast<int>(std::find(buffer, buffer + m_text.size(), TCHAR()) - buffer);
    m_text.resize(static_cast<size_t>(std::min(newLength, GetLength())));
    m_text.data()[m_text.size()] = TCHAR();
}
