#include "postprocess/options/AnsiText.h"

#include <windows.h>

std::u16string AnsiToUtf16(std::string_view ansi)
{
    if (ansi.empty())
        return {};
    const int length = static_cast<int>(ansi.size());
    const int needed = MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0);
    std::u16string out(static_cast<size_t>(needed), u'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, out.data(), needed);
    return out;
}

void ToAnsiBuffer(std::u16string_view text, char* buffer, size_t capacity)
{
    std::string ansi;
    if (!text.empty()) {
        const int length = static_cast<int>(text.size());
        const int needed = WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
        ansi.resize(static_cast<size_t>(needed));
        WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), needed, nullptr, nullptr);
    }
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
