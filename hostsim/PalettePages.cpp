#include "hostsim/PalettePages.h"

#include "hostsim/Host.h"

#include <commctrl.h>

namespace sim {

namespace {

LRESULT CALLBACK TabsProc(HWND tabs, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // Nothing may leave a window procedure: Wine cannot unwind through it.
    try {
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
            Host::Get().log.Write("palette", message == WM_LBUTTONDOWN ? "lbuttondown" : "lbuttonup",
                                  {{"id", "100"},
                                   {"x", std::to_string(short(LOWORD(lParam)))},
                                   {"y", std::to_string(short(HIWORD(lParam)))},
                                   {"via", InSendMessage() ? "sent" : "posted"}});
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(tabs, TabsProc, 1);
        return DefSubclassProc(tabs, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

} // namespace

bool PalettePage::Create(HWND palette, RECT rect, bool visible, Handler handler)
{
    m_handler = std::move(handler);
    return CreateEmptyDialog(*this, palette, WS_CHILD | DS_CONTROL | (visible ? WS_VISIBLE : 0), WS_EX_CONTROLPARENT,
                             u"", rect) != nullptr;
}

LRESULT PalettePage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    return m_handler ? m_handler(message, wParam, lParam, handled) : 0;
}

bool TabbedPages::Create(HWND palette, int width, int height, PalettePage::Handler handler)
{
    m_tabs = AddControl(palette, u"SysTabControl32", u"", TCS_FIXEDWIDTH | WS_CLIPSIBLINGS, 0, 0, width, kTabsHeight,
                        kTabsId);
    if (!m_tabs)
        return false;
    SendMessageW(m_tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(45, 20));
    const char16_t* names[] = {u"1", u"2", u"3"};
    for (int tab = 0; tab < 3; ++tab) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char16_t*>(names[tab]);
        SendMessageW(m_tabs, TCM_INSERTITEMW, WPARAM(tab), reinterpret_cast<LPARAM>(&item));
    }
    SetWindowSubclass(m_tabs, TabsProc, 1, 0);
    for (int page = 0; page < 3; ++page)
        if (!m_pages[size_t(page)].Create(palette, Rect(0, kTabsHeight + 4, width, height - kTabsHeight - 4), page == 0,
                                          handler))
            return false;
    m_shown = 1;
    return true;
}

void TabbedPages::Show(int page)
{
    if (page < 1 || page > 3)
        return;
    m_shown = page;
    if (m_tabs && int(SendMessageW(m_tabs, TCM_GETCURSEL, 0, 0)) != page - 1)
        SendMessageW(m_tabs, TCM_SETCURSEL, WPARAM(page - 1), 0);
    for (int other = 1; other <= 3; ++other)
        ShowWindow(Page(other), other == page ? SW_SHOWNA : SW_HIDE);
}

void TabbedPages::OnSelectionChanged()
{
    Show(int(SendMessageW(m_tabs, TCM_GETCURSEL, 0, 0)) + 1);
    Host::Get().log.Write("palette", "page", {{"page", std::to_string(m_shown)}});
}

} // namespace sim
