#include "tests/support/ListBoxRows.h"

namespace {

// Wine now and then carries only the first character of a foreign row back while returning its
// whole length (its own question for the length was answered 0 by a busy thread); a row never holds
// a terminator, so such a row is read again.
std::u16string Row(HWND list, LRESULT i)
{
    std::u16string text;
    for (int read = 0; read < 3; ++read) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, WPARAM(i), 0);
        text.assign(size_t(length > 0 ? length : 0) + 1, u'\0');
        const LRESULT got = SendMessageW(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(size_t(got > 0 ? got : 0));
        if (text.find(u'\0') == std::u16string::npos)
            break;
    }
    return text;
}

} // namespace

std::vector<std::u16string> ListBoxRows(HWND list)
{
    std::vector<std::u16string> rows;
    const LRESULT count = list ? SendMessageW(list, LB_GETCOUNT, 0, 0) : 0;
    for (LRESULT i = 0; i < count; ++i)
        rows.push_back(Row(list, i));
    // A list destroyed during the read (its process ending) answers the rest with nothing, and one that
    // lost or gained rows meanwhile was read half before and half after: no rows then, rather than rows
    // that read empty or shifted.
    if (count > 0 && (!IsWindow(list) || SendMessageW(list, LB_GETCOUNT, 0, 0) != count))
        return {};
    return rows;
}
