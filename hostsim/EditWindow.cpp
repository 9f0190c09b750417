#include "hostsim/EditWindow.h"

#include "hostsim/Host.h"
#include "hostsim/HostTexts.h"
#include "hostsim/MenuBar.h"
#include "hostsim/SimText.h"

#include <commctrl.h>

#include <algorithm>

namespace sim {

namespace {

constexpr int kLevelEdits[4] = {2400, 2401, 2402, 2403};
constexpr const char16_t* kBuiltInStyles[6] = {u"Standard", u"Portrait", u"Landscape",
                                               u"Neutral",  u"Faithful", u"Monochrome"};

std::string Via()
{
    return InSendMessage() ? "sent" : "posted";
}

std::string KeyName(WPARAM key)
{
    return key == VK_LEFT ? "VK_LEFT" : key == VK_RIGHT ? "VK_RIGHT" : std::to_string(key);
}

bool IsLevelEdit(int id)
{
    return std::find(std::begin(kLevelEdits), std::end(kLevelEdits), id) != std::end(kLevelEdits);
}

} // namespace

bool EditWindow::Open(const std::u16string& imagePath)
{
    Host& host = Host::Get();
    if (IsOpen()) {
        SetForegroundWindow(m_hwnd);
        return true;
    }
    m_imagePath = imagePath;
    m_modified = host.scenario.GetFlag("edit.modified", false);
    HWND hwnd = CreateSimWindow(*this, kClass, nullptr, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, BuildTitle(),
                                Rect(0, 0, 1100, 800));
    if (!hwnd)
        return false;
    if (host.scenario.GetFlag("edit.menu", true))
        RebuildMenu();
    if (!m_view.Create(hwnd, kViewClass, Rect(10, 10, 640, 480)))
        return false;
    if (host.scenario.Get("palette.kind", "docked") != "floating" && !CreatePalette())
        return false;
    ShowWindow(hwnd, SW_SHOWNORMAL);
    host.log.Write("edit", "open", {{"hwnd", Hex(hwnd)}, {"path", Utf8(imagePath)}});
    return true;
}

bool EditWindow::CreatePalette()
{
    HWND palette = CreateEmptyDialog(m_palette, m_hwnd, WS_CHILD | WS_VISIBLE | DS_CONTROL, WS_EX_CONTROLPARENT, u"",
                                     Rect(790, 0, 290, 760));
    if (!palette)
        return false;
    auto handler = [this](UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
        return OnPageMessage(message, wParam, lParam, handled);
    };
    if (!m_palette.pages.Create(palette, 290, 760, handler))
        return false;
    FillPage1(m_palette.pages.Page(1));
    FillPage2(m_palette.pages.Page(2));
    AddControl(m_palette.pages.Page(3), u"Static", u"Details", 0, 10, 10, 200, 20, -1);
    int page = int(Host::Get().scenario.GetInt("palette.page", 1));
    m_palette.pages.Show(std::clamp(page, 1, 3));
    return true;
}

void EditWindow::FillPage1(HWND page)
{
    Host& host = Host::Get();
    std::string ids = host.scenario.Get("palette.ids", "base");
    m_trackbarIds = ids == "twin" ? std::vector{22500} : ids == "both" ? std::vector{2500, 22500} : std::vector{2500};
    m_comboIds = ids == "twin" ? std::vector{22201} : ids == "both" ? std::vector{2201, 22201} : std::vector{2201};
    m_loadButtonId = ids == "twin" ? 22606 : 2606;
    int y = 8;
    for (int id : m_trackbarIds) {
        HWND trackbar =
            AddControl(page, u"msctls_trackbar32", u"", TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP, 10, y, 260, 30, id);
        SendMessageW(trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(-12, 12));
        SendMessageW(trackbar, TBM_SETLINESIZE, 0, 1);
        SendMessageW(trackbar, TBM_SETPOS, TRUE, host.adjustments.brightness);
        if (host.scenario.GetFlag("palette.disabled." + std::to_string(id), false))
            EnableWindow(trackbar, FALSE);
        SetWindowSubclass(trackbar, ControlProc, UINT_PTR(id), reinterpret_cast<DWORD_PTR>(this));
        y += 36;
    }
    for (int id : m_comboIds) {
        HWND combo =
            AddControl(page, u"ComboBox", u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, y, 180, 200, id);
        for (const char16_t* style : kBuiltInStyles)
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style));
        for (const PictureStyle& style : m_loadedStyles)
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style.name.c_str()));
        SendMessageW(combo, CB_SETCURSEL, WPARAM(host.adjustments.style), 0);
        SetWindowSubclass(combo, ControlProc, UINT_PTR(id), reinterpret_cast<DWORD_PTR>(this));
        y += 30;
    }
    HWND load = AddControl(page, u"Button", HostText(Text::LoadStyle, host.French()), BS_PUSHBUTTON | WS_TABSTOP, 200,
                           y - 30, 80, 24, m_loadButtonId);
    SetWindowSubclass(load, ControlProc, UINT_PTR(m_loadButtonId), reinterpret_cast<DWORD_PTR>(this));
    m_levels.Create(page, 10, y + 10);
}

void EditWindow::FillPage2(HWND page)
{
    const char16_t* labels[4] = {u"Input black", u"Input white", u"Output black", u"Output white"};
    for (int row = 0; row < 4; ++row) {
        AddControl(page, u"Static", labels[row], 0, 10, 12 + 30 * row, 110, 20, -1);
        HWND edit = AddControl(page, u"Edit", u"", ES_AUTOHSCROLL | WS_TABSTOP, 130, 10 + 30 * row, 60, 22,
                               kLevelEdits[row], WS_EX_CLIENTEDGE);
        SetWindowSubclass(edit, ControlProc, UINT_PTR(kLevelEdits[row]), reinterpret_cast<DWORD_PTR>(this));
    }
    WriteLevelEdits();
}

HWND EditWindow::PageItem(int page, int id) const
{
    HWND pageWindow = m_palette.IsOpen() ? m_palette.pages.Page(page) : nullptr;
    return pageWindow ? GetDlgItem(pageWindow, id) : nullptr;
}

std::u16string EditWindow::BuildTitle() const
{
    Host& host = Host::Get();
    if (host.scenario.Has("edit.title"))
        return Utf16(host.scenario.Get("edit.title"));
    std::u16string name = m_imagePath.substr(m_imagePath.find_last_of(u"\\/") + 1);
    return name + HostText(Text::EditTitleSuffix, host.French()) + u" [" + m_imagePath + (m_modified ? u" *]" : u"]");
}

void EditWindow::Retitle()
{
    if (IsOpen())
        SetWindowTextW(m_hwnd, BuildTitle().c_str());
}

void EditWindow::RebuildMenu()
{
    if (!IsOpen())
        return;
    Host& host = Host::Get();
    HMENU old = m_menu;
    m_menu = host.scenario.GetFlag("edit.menu", true)
                 ? BuildMenuBar(host.French(), Utf16(host.scenario.Get("main.menu0")), false)
                 : nullptr;
    SetMenu(m_hwnd, m_menu);
    if (old)
        DestroyMenu(old);
}

void EditWindow::SetModified(bool modified)
{
    m_modified = modified;
    Retitle();
}

void EditWindow::ShowPage(int page)
{
    if (m_palette.IsOpen())
        m_palette.pages.Show(page);
}

void EditWindow::Close(std::string_view reason)
{
    if (!IsOpen())
        return;
    Host::Get().log.Write("edit", "close", {{"reason", std::string(reason)}});
    DestroyWindow(m_hwnd);
}

void EditWindow::OnDestroyed()
{
    if (m_menu) {
        DestroyMenu(m_menu);
        m_menu = nullptr;
    }
}

bool EditWindow::SetTrackbar(int id, int position)
{
    Host& host = Host::Get();
    if (position < -12 || position > 12)
        return false;
    host.adjustments.brightness = position;
    OnAdjustmentsChanged();
    return std::find(m_trackbarIds.begin(), m_trackbarIds.end(), id) != m_trackbarIds.end() || !IsOpen();
}

bool EditWindow::SetDisabled(int id, bool disabled)
{
    Host::Get().scenario.Set("palette.disabled." + std::to_string(id), disabled ? "1" : "0");
    for (int page = 1; page <= 3; ++page)
        if (HWND control = PageItem(page, id)) {
            EnableWindow(control, !disabled);
            return true;
        }
    return !IsOpen();
}

void EditWindow::AddStyle(const PictureStyle& style)
{
    // The host lists a style file once: loading it again selects its entry.
    auto same = std::find_if(m_loadedStyles.begin(), m_loadedStyles.end(), [&](const PictureStyle& loaded) {
        return CompareStringOrdinal(loaded.path.c_str(), -1, style.path.c_str(), -1, TRUE) == CSTR_EQUAL;
    });
    if (same == m_loadedStyles.end()) {
        m_loadedStyles.push_back(style);
        for (int id : m_comboIds)
            if (HWND combo = PageItem(1, id))
                SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style.name.c_str()));
        same = m_loadedStyles.end() - 1;
    }
    Host::Get().adjustments.style = 6 + int(same - m_loadedStyles.begin());
    OnAdjustmentsChanged();
}

void EditWindow::OnAdjustmentsChanged()
{
    Host& host = Host::Get();
    Adjustments& a = host.adjustments;
    size_t loaded = size_t(std::max(0, a.style - 6));
    a.styleTint = a.style >= 6 && loaded < m_loadedStyles.size() ? m_loadedStyles[loaded].tint : std::array<int, 3>{};
    for (int id : m_trackbarIds)
        if (HWND trackbar = PageItem(1, id))
            SendMessageW(trackbar, TBM_SETPOS, TRUE, a.brightness);
    for (int id : m_comboIds)
        if (HWND combo = PageItem(1, id))
            SendMessageW(combo, CB_SETCURSEL, WPARAM(a.style), 0);
    WriteLevelEdits();
    m_levels.Redraw();
    if (m_view.IsOpen())
        m_view.Rerender();
}

void EditWindow::OnLevelsDragged()
{
    WriteLevelEdits();
    m_levels.Redraw();
    m_view.Rerender();
}

void EditWindow::WriteLevelEdits()
{
    const Adjustments& a = Host::Get().adjustments;
    int values[4] = {a.inBlack, a.inWhite, a.outBlack, a.outWhite};
    for (int row = 0; row < 4; ++row)
        if (HWND edit = PageItem(2, kLevelEdits[row]))
            SetWindowTextW(edit, Utf16(std::to_string(values[row])).c_str());
}

void EditWindow::ApplyLevelEdits(const char* cause)
{
    Host& host = Host::Get();
    int values[4] = {};
    std::string texts;
    bool valid = true;
    for (int row = 0; row < 4; ++row) {
        std::string text = Utf8(WindowText(PageItem(2, kLevelEdits[row])));
        texts += (row ? "," : "") + text;
        auto number = ParseInt(text);
        valid = valid && number && *number >= 0 && *number <= 255;
        values[row] = number ? int(*number) : 0;
    }
    valid = valid && values[1] - values[0] >= 2 && values[3] - values[2] >= 2;
    if (!valid) {
        host.log.Write("palette", "levels-reject", {{"texts", texts}, {"cause", cause}});
        return;
    }
    Adjustments& a = host.adjustments;
    a.inBlack = values[0], a.inWhite = values[1], a.outBlack = values[2], a.outWhite = values[3];
    host.log.Write("palette", "levels-apply", {{"levels", texts}, {"cause", cause}});
    m_levels.Redraw();
    m_view.Rerender();
}

void EditWindow::StepStyle(HWND combo, int id, int direction)
{
    Host& host = Host::Get();
    int count = int(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    int selection = int(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    int next = std::clamp(selection < 0 ? 0 : selection + direction, 0, std::max(0, count - 1));
    host.adjustments.style = next;
    host.log.Write("palette", "key",
                   {{"id", std::to_string(id)},
                    {"key", direction < 0 ? "VK_LEFT" : "VK_RIGHT"},
                    {"sel", std::to_string(next)},
                    {"via", Via()}});
    OnAdjustmentsChanged();
}

void EditWindow::LoadStyleClicked(HWND button, int x, int y)
{
    Host& host = Host::Get();
    RECT client{};
    GetClientRect(button, &client);
    bool inside = x >= 0 && y >= 0 && x < client.right && y < client.bottom;
    if (!inside) {
        host.log.Write("palette", "click-ignored", {{"id", std::to_string(m_loadButtonId)}, {"reason", "outside"}});
        return;
    }
    if (host.fileDialog.IsOpen() || host.fileDialog.Pending()) {
        host.log.Write("palette", "click-ignored", {{"id", std::to_string(m_loadButtonId)}, {"reason", "dialog-open"}});
        return;
    }
    host.fileDialog.Request(FileDialog::Kind::Style, m_hwnd, "");
}

LRESULT CALLBACK EditWindow::ControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self)
{
    try {
        bool handled = false;
        LRESULT result =
            reinterpret_cast<EditWindow*>(self)->OnControlMessage(control, int(id), message, wParam, lParam, handled);
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(control, ControlProc, id);
        return handled ? result : DefSubclassProc(control, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

LRESULT EditWindow::OnControlMessage(HWND control, int id, UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
    bool trackbar = std::find(m_trackbarIds.begin(), m_trackbarIds.end(), id) != m_trackbarIds.end();
    bool combo = std::find(m_comboIds.begin(), m_comboIds.end(), id) != m_comboIds.end();
    if (trackbar && message == WM_KEYDOWN) {
        LRESULT result = DefSubclassProc(control, message, wParam, lParam);
        int position = int(SendMessageW(control, TBM_GETPOS, 0, 0));
        host.log.Write(
            "palette", "key",
            {{"id", std::to_string(id)}, {"key", KeyName(wParam)}, {"pos", std::to_string(position)}, {"via", Via()}});
        if (position != host.adjustments.brightness) {
            host.adjustments.brightness = position;
            OnAdjustmentsChanged();
        }
        handled = true;
        return result;
    }
    if (combo && message == WM_KEYDOWN && (wParam == VK_LEFT || wParam == VK_RIGHT)) {
        StepStyle(control, id, wParam == VK_LEFT ? -1 : 1);
        handled = true;
        return 0;
    }
    if (id == m_loadButtonId && (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)) {
        host.log.Write(
            "palette", message == WM_LBUTTONDOWN ? "lbuttondown" : "lbuttonup",
            {{"id", std::to_string(id)}, {"x", std::to_string(x)}, {"y", std::to_string(y)}, {"via", Via()}});
        if (message == WM_LBUTTONDOWN)
            LoadStyleClicked(control, x, y);
        handled = true;
        return 0;
    }
    if (IsLevelEdit(id)) {
        if (message == WM_LBUTTONDOWN) {
            host.log.Write(
                "palette", "lbuttondown",
                {{"id", std::to_string(id)}, {"x", std::to_string(x)}, {"y", std::to_string(y)}, {"via", Via()}});
            ApplyLevelEdits("click");
        } else if (message == EM_REPLACESEL && lParam) {
            host.log.Write("palette", "edit-write",
                           {{"id", std::to_string(id)}, {"text", Utf8(reinterpret_cast<const char16_t*>(lParam))}});
        }
    }
    return 0;
}

LRESULT EditWindow::OnPageMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    if (message == WM_HSCROLL && lParam) {
        int position = int(SendMessageW(reinterpret_cast<HWND>(lParam), TBM_GETPOS, 0, 0));
        if (position != host.adjustments.brightness) {
            host.adjustments.brightness = position;
            OnAdjustmentsChanged();
        }
        handled = true;
        return 0;
    }
    if (message == WM_COMMAND && lParam) {
        int id = LOWORD(wParam);
        int code = HIWORD(wParam);
        if (IsLevelEdit(id) && code == EN_KILLFOCUS)
            ApplyLevelEdits("killfocus");
        if (code == CBN_SELCHANGE) {
            int selection = int(SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0));
            if (selection >= 0 && selection != host.adjustments.style) {
                host.adjustments.style = selection;
                OnAdjustmentsChanged();
            }
        }
        handled = true;
    }
    return 0;
}

LRESULT EditWindow::Palette::OnMessage(UINT message, WPARAM, LPARAM lParam, bool& handled)
{
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom == UINT_PTR(TabbedPages::kTabsId) && header->code == UINT(TCN_SELCHANGE)) {
            pages.OnSelectionChanged();
            handled = true;
        }
    }
    return 0;
}

LRESULT EditWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0) {
            host.OnHostCommand("edit", wParam, lParam);
            handled = true;
        }
        return 0;
    case WM_INITMENU:
    case WM_INITMENUPOPUP:
        host.log.Write("edit", message == WM_INITMENU ? "initmenu" : "initmenupopup",
                       {{"menu", Hex(reinterpret_cast<HMENU>(wParam))}, {"via", Via()}});
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) {
            m_wasMinimised = true;
            host.log.Write("edit", "minimize");
        } else if (wParam == SIZE_RESTORED && m_wasMinimised) {
            m_wasMinimised = false;
            host.log.Write("edit", "restore");
        }
        return 0;
    case WM_ACTIVATE:
    case WM_SETFOCUS: host.LogActivation("edit", message, wParam); return 0;
    case WM_CLOSE:
        Close("user");
        handled = true;
        return 0;
    }
    return 0;
}

void EditWindow::Dump(Fields& out) const
{
    Host& host = Host::Get();
    const Adjustments& a = host.adjustments;
    out.emplace_back("edit.open", IsOpen() ? "1" : "0");
    out.emplace_back("edit.title", IsOpen() ? Utf8(WindowText(m_hwnd)) : "");
    out.emplace_back("edit.modified", m_modified ? "1" : "0");
    out.emplace_back("edit.minimized", IsOpen() && IsIconic(m_hwnd) ? "1" : "0");
    out.emplace_back("edit.menu0", m_menu ? Utf8(MenuItemText(m_menu, 0)) : "");
    out.emplace_back("palette.kind", !IsOpen() ? "none" : m_palette.IsOpen() ? "docked" : "floating");
    out.emplace_back("palette.page", m_palette.IsOpen() ? std::to_string(m_palette.pages.Shown()) : "0");
    for (int id : m_trackbarIds)
        if (HWND trackbar = PageItem(1, id)) {
            out.emplace_back("trackbar." + std::to_string(id),
                             std::to_string(SendMessageW(trackbar, TBM_GETPOS, 0, 0)));
            out.emplace_back("trackbar." + std::to_string(id) + ".disabled", IsWindowEnabled(trackbar) ? "0" : "1");
        }
    out.emplace_back("levels.applied", std::to_string(a.inBlack) + "," + std::to_string(a.inWhite) + "," +
                                           std::to_string(a.outBlack) + "," + std::to_string(a.outWhite));
    std::string edits;
    for (int row = 0; row < 4; ++row)
        if (HWND edit = PageItem(2, kLevelEdits[row]))
            edits += (row ? "," : "") + Utf8(WindowText(edit));
    out.emplace_back("levels.edits", edits);
    out.emplace_back("levels.handles", std::to_string(4 + a.inBlack) + "," + std::to_string(8 + a.inWhite));
    out.emplace_back("style.index", std::to_string(a.style));
    for (int id : m_comboIds)
        if (HWND combo = PageItem(1, id)) {
            std::string items;
            int count = int(SendMessageW(combo, CB_GETCOUNT, 0, 0));
            for (int item = 0; item < count; ++item) {
                std::u16string text(size_t(SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(item), 0)) + 1, u'\0');
                text.resize(
                    size_t(SendMessageW(combo, CB_GETLBTEXT, WPARAM(item), reinterpret_cast<LPARAM>(text.data()))));
                items += (item ? "|" : "") + Utf8(text);
            }
            out.emplace_back("style.list." + std::to_string(id), items);
        }
    out.emplace_back("alerts", std::string(a.alertOver ? "O" : "") + (a.alertUnder ? "U" : ""));
    out.emplace_back("view.crc", m_view.IsOpen() ? Hex(reinterpret_cast<void*>(uintptr_t(m_view.Crc()))) : "");
    out.emplace_back("view.erase_count", std::to_string(m_view.EraseCount()));
    out.emplace_back("view.paint_count", std::to_string(m_view.PaintCount()));
    m_view.Dump(out);
}

} // namespace sim
