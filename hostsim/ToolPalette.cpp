#include "hostsim/ToolPalette.h"

#include "hostsim/Host.h"
#include "hostsim/SimText.h"

#include <commctrl.h>

namespace sim {

bool ToolPalette::Open(bool disabled)
{
    Host& host = Host::Get();
    if (IsOpen())
        return SetDisabled(disabled);
    std::u16string title = Utf16(host.scenario.Get("toolpalette.title", "Tool palette"));
    HWND hwnd = CreateEmptyDialog(*this, nullptr, WS_POPUP | WS_CAPTION | WS_VISIBLE, WS_EX_TOOLWINDOW, title,
                                  Rect(1620, 0, kWidth, kHeight));
    if (!hwnd)
        return false;
    RECT client{};
    GetClientRect(hwnd, &client);
    if (!m_pages.Create(hwnd, client.right, client.bottom, {}))
        return false;
    HWND trackbar =
        AddControl(m_pages.Page(1), u"msctls_trackbar32", u"", TBS_HORZ | TBS_AUTOTICKS, 10, 8, 260, 30, kTrackbar);
    SendMessageW(trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(-12, 12));
    SetDisabled(disabled);
    host.log.Write("toolpalette", "open", {{"hwnd", Hex(hwnd)}, {"disabled", disabled ? "1" : "0"}});
    return true;
}

bool ToolPalette::SetDisabled(bool disabled)
{
    HWND trackbar = IsOpen() ? GetDlgItem(m_pages.Page(1), kTrackbar) : nullptr;
    if (!trackbar)
        return false;
    EnableWindow(trackbar, !disabled);
    return true;
}

void ToolPalette::Close(std::string_view reason)
{
    if (!IsOpen())
        return;
    Host::Get().log.Write("toolpalette", "close", {{"reason", std::string(reason)}});
    DestroyWindow(m_hwnd);
}

LRESULT ToolPalette::OnMessage(UINT message, WPARAM, LPARAM lParam, bool& handled)
{
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom == UINT_PTR(TabbedPages::kTabsId) && header->code == UINT(TCN_SELCHANGE)) {
            m_pages.OnSelectionChanged();
            handled = true;
        }
    }
    return 0;
}

void ToolPalette::Dump(Fields& out) const
{
    out.emplace_back("toolpalette.open", IsOpen() ? "1" : "0");
    if (!IsOpen())
        return;
    out.emplace_back("toolpalette.rect", ScreenRectText(m_hwnd));
    HWND trackbar = GetDlgItem(m_pages.Page(1), kTrackbar);
    out.emplace_back("toolpalette.disabled", trackbar && !IsWindowEnabled(trackbar) ? "1" : "0");
}

} // namespace sim
