#include "hostlink/HostText.h"

#include <algorithm>
#include <vector>

namespace {

// Texts longer than this are not something the host shows; a larger reported length is not trusted.
constexpr LRESULT kLongestItemText = 32767;

std::u16string Prefix(const std::vector<char16_t>& buffer, LRESULT length)
{
    const auto count = std::clamp<LRESULT>(length, 0, static_cast<LRESULT>(buffer.size()));
    return std::u16string(buffer.data(), static_cast<size_t>(count));
}

std::u16string ReadItem(HWND control, UINT lengthMessage, UINT textMessage, int index)
{
    const LRESULT length = SendMessageW(control, lengthMessage, static_cast<WPARAM>(index), 0);
    if (length < 0 || length > kLongestItemText)
        return {};
    // Room for the terminator the control writes after the text.
    std::vector<char16_t> buffer(static_cast<size_t>(length) + 1, u'\0');
    const LRESULT copied = SendMessageW(control, textMessage, static_cast<WPARAM>(index),
                                        reinterpret_cast<LPARAM>(buffer.data()));
    return Prefix(buffer, std::min(copied, length));
}

} // namespace

std::u16string ReadHostWindowText(HWND window, int maxChars)
{
    if (maxChars <= 0)
        return {};
    std::vector<char16_t> buffer(static_cast<size_t>(maxChars) + 1, u'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return Prefix(buffer, std::min<LRESULT>(copied, maxChars));
}

std::u16string ReadHostEditLine(HWND edit, int maxChars)
{
    // The first character of the buffer tells the edit how many characters it may copy. Wine 8 copies a
    // foreign edit's answer back as that many bytes, not characters: with twice the room the whole
    // text arrives, and the result is cut to maxChars below.
    const int capacity = std::clamp(2 * maxChars, 1, 0xFFFF);
    std::vector<char16_t> buffer(static_cast<size_t>(capacity), u'\0');
    buffer[0] = static_cast<char16_t>(capacity);
    const LRESULT copied = SendMessageW(edit, EM_GETLINE, 0, reinterpret_cast<LPARAM>(buffer.data()));
    return Prefix(buffer, std::min<LRESULT>(copied, maxChars));
}

void WriteHostEdit(HWND edit, const std::u16string& text)
{
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

std::u16string ReadHostComboItem(HWND combo, int index)
{
    return ReadItem(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

std::u16string ReadHostListItem(HWND list, int index)
{
    return ReadItem(list, LB_GETTEXTLEN, LB_GETTEXT, index);
}
