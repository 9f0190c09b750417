#include "tests/hostsim/HostLookups.h"

std::string Utf8Of(const std::u16string& text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::u16string Utf16Of(const std::string& text)
{
    int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::u16string out(size_t(size), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

HWND FindTopLevelDialogHolding(std::initializer_list<int> ids)
{
    for (HWND dialog = FindWindowExW(nullptr, nullptr, u"#32770", nullptr); dialog;
         dialog = FindWindowExW(nullptr, dialog, u"#32770", nullptr)) {
        bool all = true;
        for (int id : ids)
            all = all && GetDlgItem(dialog, id) != nullptr;
        if (all)
            return dialog;
    }
    return nullptr;
}

HWND FindMainWindowByTitle()
{
    for (HWND dialog = FindWindowExW(nullptr, nullptr, u"#32770", nullptr); dialog;
         dialog = FindWindowExW(nullptr, dialog, u"#32770", nullptr)) {
        char16_t title[27] = {};
        GetWindowTextW(dialog, title, 27);
        if (std::u16string(title) == u"Digital Photo Professional")
            return dialog;
    }
    return nullptr;
}

HWND EditPalettePage(int page)
{
    HWND edit = FindWindowW(u"ATL:00461908", nullptr);
    HWND palette = edit ? FindWindowExW(edit, nullptr, u"#32770", nullptr) : nullptr;
    HWND found = nullptr;
    for (int i = 0; palette && i < page; ++i)
        found = FindWindowExW(palette, found, u"#32770", nullptr);
    return found;
}
