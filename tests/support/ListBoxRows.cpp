#include "tests/support/ListBoxRows.h"

std::vector<std::u16string> ListBoxRows(HWND list)
{
    std::vector<std::u16string> rows;
    const LRESULT count = list ? SendMessageW(list, LB_GETCOUNT, 0, 0) : 0;
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, WPARAM(i), 0);
        std::u16string text(size_t(length > 0 ? length : 0) + 1, u'\0');
        const LRESULT got = SendMessageW(list, LB_GETTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(size_t(got > 0 ? got : 0));
        rows.push_back(text);
    }
    // A list destroyed during the read (its process ending) answers the rest with nothing, and one that
    // lost or gained rows meanwhile was read half before and half after: no rows then, rather than rows
    // that read empty or shifted.
    if (count > 0 && (!IsWindow(list) || SendMessageW(list, LB_GETCOUNT, 0, 0) != count))
        return {};
    return rows;
}
