#include "framework/text/TextConvert.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace {

std::string ToMultiByte(UINT codePage, TStringView text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(needed), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), length, out.data(), needed, nullptr, nullptr);
    return out;
}

} // namespace

std::string ToUtf8(TStringView text)
{
    return ToMultiByte(CP_UTF8, text);
}

TString FromUtf8(std::string_view text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (needed == 0)
        throw std::invalid_argument("text is not valid UTF-8");
    TString out(static_cast<size_t>(needed), TEXT('\0'));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, out.data(), needed);
    return out;
}

TString FromAnsi(std::string_view ansi)
{
    if (ansi.empty())
        return {};
    const int length = static_cast<int>(ansi.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0);
    TString out(static_cast<size_t>(needed), TEXT('\0'));
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, out.data(), needed);
    return out;
}

bool IsAnsiText(TStringView text)
{
    return FromAnsi(ToMultiByte(CP_ACP, text)) == text;
}

void ToAnsiBuffer(TStringView text, char* buffer, size_t capacity)
{
    const std::string ansi = ToMultiByte(CP_ACP, text);
    size_t kept = 0;
    while (kept < ansi.size()) {
        const size_t step = IsDBCSLeadByte(static_cast<BYTE>(ansi[kept])) ? 2 : 1;
        if (kept + step > capacity - 1 || kept + step > ansi.size())
            break;
        kept += step;
    }
    ansi.copy(buffer, kept);
    std::fill(buffer + kept, buffer + capacity, '\0');
}
