#include "hostsim/MainWindow.h"

#include "hostsim/Host.h"
#include "hostsim/MenuBar.h"
#include "hostsim/SimText.h"

namespace sim {

bool MainWindow::Create()
{
    Host& host = Host::Get();
    std::u16string title = Utf16(host.scenario.Get("main.title", Utf8(kTitle)));
    HWND hwnd = CreateEmptyDialog(*this, nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE,
                                  WS_EX_APPWINDOW, title, Rect(0, 0, 1100, 800));
    if (!hwnd)
        return false;
    AddControl(hwnd, u"Static", u"", SS_ETCHEDFRAME, 10, 10, 1070, 700, -1);
    RebuildMenu();
    return true;
}

void MainWindow::Retitle()
{
    if (IsOpen())
        SetWindowTextW(m_hwnd, Utf16(Host::Get().scenario.Get("main.title", Utf8(kTitle))).c_str());
}

void MainWindow::RebuildMenu()
{
    if (!IsOpen())
        return;
    Host& host = Host::Get();
    HMENU old = m_menu;
    m_menu = BuildMenuBar(host.French(), Utf16(host.scenario.Get("main.menu0")), true);
    SetMenu(m_hwnd, m_menu);
    if (old)
        DestroyMenu(old);
    DrawMenuBar(m_hwnd);
}

void MainWindow::Dump(Fields& out) const
{
    Host& host = Host::Get();
    out.emplace_back("main.title", IsOpen() ? Utf8(WindowText(m_hwnd)) : "");
    out.emplace_back("main.item13", host.scenario.Get("main.item13", "enabled"));
    // What the menus hold now, read in-process (another process cannot read them on this platform).
    out.emplace_back("main.menu0", m_menu ? Utf8(MenuItemText(m_menu, 0)) : "");
    HMENU edit = m_menu ? GetSubMenu(m_menu, kEditMenu) : nullptr;
    UINT state = edit ? GetMenuState(edit, kSaveRecipeItem, MF_BYPOSITION) : 0;
    out.emplace_back("main.item13.state", (state & MF_GRAYED) ? "grayed" : "enabled");
    out.emplace_back("main.initmenu_count", std::to_string(m_initMenuCount));
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0) {
            host.OnHostCommand("main", wParam, lParam);
            handled = true;
        }
        return 0;
    case WM_INITMENU:
    case WM_INITMENUPOPUP: {
        ++m_initMenuCount;
        HMENU menu = reinterpret_cast<HMENU>(wParam);
        host.log.Write(
            "main", message == WM_INITMENU ? "initmenu" : "initmenupopup",
            {{"menu", Hex(menu)}, {"bar", menu == m_menu ? "1" : "0"}, {"via", InSendMessage() ? "sent" : "posted"}});
        if (m_menu)
            ApplySaveRecipeState(m_menu, host.scenario.Get("main.item13", "enabled"));
        return 0;
    }
    case WM_ACTIVATE:
    case WM_SETFOCUS: host.LogActivation("main", message, wParam); return 0;
    case WM_CLOSE:
        handled = true;
        host.Quit(0, "close");
        return 0;
    case WM_DESTROY:
        if (m_menu) {
            SetMenu(m_hwnd, nullptr);
            DestroyMenu(m_menu);
            m_menu = nullptr;
        }
        return 0;
    }
    return 0;
}

} // namespace sim
