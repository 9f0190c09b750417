#include "hostsim/ColourDialog.h"

#include "hostsim/Host.h"
#include "hostsim/HostTexts.h"
#include "hostsim/SimText.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

void WheelPointToCast(int x, int y, int& hue, int& strength)
{
    double dx = x - ColourDialog::kCentre, dy = ColourDialog::kCentre - y;
    double distance = std::min(double(ColourDialog::kRadius), std::sqrt(dx * dx + dy * dy));
    strength = int(std::lround(distance * 255.0 / ColourDialog::kRadius));
    double degrees = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    hue = int(std::lround(degrees)) % 360;
}

bool ColourDialog::Open()
{
    Host& host = Host::Get();
    if (IsOpen()) {
        SetForegroundWindow(m_hwnd);
        return true;
    }
    m_base = host.scenario.Get("colour.ids", "base") == "twin" ? 20000 : 0;
    bool french = host.French();
    HWND hwnd = CreateEmptyDialog(*this, host.mainWindow.Hwnd(), WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0,
                                  HostText(Text::ColourTitle, french), Rect(1100, 530, 260, 300));
    if (!hwnd)
        return false;
    AddControl(hwnd, u"Static", HostText(Text::Hue, french), 0, 8, 238, 50, 18, m_base + 2901);
    HWND hue = AddControl(hwnd, u"Edit", u"", ES_AUTOHSCROLL, 60, 236, 50, 22, m_base + 2401, WS_EX_CLIENTEDGE);
    AddControl(hwnd, u"Static", HostText(Text::Strength, french), 0, 120, 238, 60, 18, m_base + 2900);
    HWND strength = AddControl(hwnd, u"Edit", u"", ES_AUTOHSCROLL, 184, 236, 50, 22, m_base + 2400, WS_EX_CLIENTEDGE);
    SetWindowSubclass(hue, EditProc, 1, reinterpret_cast<DWORD_PTR>(this));
    SetWindowSubclass(strength, EditProc, 1, reinterpret_cast<DWORD_PTR>(this));
    WriteEdits();
    host.log.Write("colour", "open", {{"hwnd", Hex(hwnd)}, {"ids", m_base ? "twin" : "base"}});
    return true;
}

void ColourDialog::WriteEdits()
{
    const Adjustments& a = Host::Get().adjustments;
    SetDlgItemInt(m_hwnd, m_base + 2401, UINT(a.hue), FALSE);
    SetDlgItemInt(m_hwnd, m_base + 2400, UINT(a.strength), FALSE);
}

void ColourDialog::ApplyCast(int hue, int strength, const char* cause)
{
    Host& host = Host::Get();
    host.adjustments.hue = std::clamp(hue, 0, 360);
    host.adjustments.strength = std::clamp(strength, 0, 255);
    host.log.Write("colour", "cast",
                   {{"hue", std::to_string(host.adjustments.hue)},
                    {"strength", std::to_string(host.adjustments.strength)},
                    {"cause", cause}});
    host.editWindow.OnAdjustmentsChanged();
}

void ColourDialog::PaintWheel(HDC dc)
{
    for (int y = kCentre - kRadius; y <= kCentre + kRadius; ++y)
        for (int x = kCentre - kRadius; x <= kCentre + kRadius; ++x) {
            int dx = x - kCentre, dy = kCentre - y;
            if (dx * dx + dy * dy > kRadius * kRadius)
                continue;
            int hue = 0, strength = 0;
            WheelPointToCast(x, y, hue, strength);
            double angle = hue * std::numbers::pi / 180.0;
            auto channel = [&](double offset) { return int(128 + strength / 2.0 * std::cos(angle - offset)); };
            SetPixelV(dc, x, y, RGB(channel(0), channel(2 * std::numbers::pi / 3), channel(4 * std::numbers::pi / 3)));
        }
}

LRESULT CALLBACK ColourDialog::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    // Nothing may leave a window procedure: Wine cannot unwind through it.
    try {
        if (message == EM_REPLACESEL) {
            LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
            auto* dialog = reinterpret_cast<ColourDialog*>(self);
            int id = GetDlgCtrlID(edit);
            Host::Get().log.Write("colour", "edit-write",
                                  {{"id", std::to_string(id)}, {"text", Utf8(WindowText(edit))}});
            auto hue = ParseInt(Utf8(WindowText(GetDlgItem(dialog->m_hwnd, dialog->m_base + 2401))));
            auto strength = ParseInt(Utf8(WindowText(GetDlgItem(dialog->m_hwnd, dialog->m_base + 2400))));
            if (hue && strength)
                dialog->ApplyCast(int(*hue), int(*strength), "typed");
            return result;
        }
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(edit, EditProc, 1);
        return DefSubclassProc(edit, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

void ColourDialog::Close(std::string_view reason)
{
    if (!IsOpen())
        return;
    Host::Get().log.Write("colour", "close", {{"reason", std::string(reason)}});
    DestroyWindow(m_hwnd);
}

void ColourDialog::Retitle()
{
    if (IsOpen())
        SetWindowTextW(m_hwnd, HostText(Text::ColourTitle, Host::Get().French()).c_str());
}

LRESULT ColourDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_hwnd, &paint);
        PaintWheel(dc);
        EndPaint(m_hwnd, &paint);
        handled = true;
        return 0;
    }
    case WM_LBUTTONDOWN: {
        host.log.Write(
            "colour", "lbuttondown",
            {{"x", std::to_string(x)}, {"y", std::to_string(y)}, {"via", InSendMessage() ? "sent" : "posted"}});
        int hue = 0, strength = 0;
        WheelPointToCast(x, y, hue, strength);
        ApplyCast(hue, strength, "wheel");
        WriteEdits();
        FlushPaint(m_hwnd);
        handled = true;
        return 0;
    }
    case WM_LBUTTONUP:
        host.log.Write(
            "colour", "lbuttonup",
            {{"x", std::to_string(x)}, {"y", std::to_string(y)}, {"via", InSendMessage() ? "sent" : "posted"}});
        handled = true;
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL)
            Close("cancel");
        handled = true;
        return 0;
    case WM_CLOSE:
        Close("user");
        handled = true;
        return 0;
    }
    return 0;
}

void ColourDialog::Dump(Fields& out) const
{
    const Adjustments& a = Host::Get().adjustments;
    out.emplace_back("colour.open", IsOpen() ? "1" : "0");
    out.emplace_back("colour.hue", std::to_string(a.hue));
    out.emplace_back("colour.strength", std::to_string(a.strength));
}

} // namespace sim
