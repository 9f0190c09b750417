#include "hostsim/CropWindow.h"

#include "hostsim/Host.h"
#include "hostsim/HostTexts.h"
#include "hostsim/SimText.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sim {

namespace {

constexpr int kMaxAngle = 4500;

std::u16string AngleText(int hundredths)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f", hundredths / 100.0);
    std::string out = text;
    std::replace(out.begin(), out.end(), '.', ',');
    return Utf16(out);
}

} // namespace

bool ParseAngleHundredths(const std::u16string& text, int& hundredths)
{
    std::string value = Trim(Utf8(text));
    std::replace(value.begin(), value.end(), ',', '.');
    if (value.empty())
        return false;
    char* end = nullptr;
    double degrees = std::strtod(value.c_str(), &end);
    if (end != value.c_str() + value.size() || !std::isfinite(degrees))
        return false;
    hundredths = std::clamp(int(std::lround(degrees * 100.0)), -kMaxAngle, kMaxAngle);
    return true;
}

bool CropWindow::Open()
{
    Host& host = Host::Get();
    if (IsOpen()) {
        SetForegroundWindow(m_hwnd);
        return true;
    }
    HWND hwnd = CreateSimWindow(*this, kClass, nullptr, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, u"Trimming",
                                Rect(0, 0, 1100, 800));
    if (!hwnd)
        return false;
    m_view.ShowCropFrame(true);
    if (!m_view.Create(hwnd, kViewClass, Rect(10, 10, 640, 480)))
        return false;
    HWND dialog = CreateEmptyDialog(m_dialog, hwnd, WS_CHILD | WS_VISIBLE | DS_CONTROL, WS_EX_CONTROLPARENT, u"",
                                    Rect(790, 0, 290, 400));
    if (!dialog)
        return false;
    ParseAngleHundredths(Utf16(host.scenario.Get("crop.angle", "0")), m_angleHundredths);
    AddControl(dialog, u"Static", u"Angle", 0, 10, 12, 60, 20, -1);
    HWND angle =
        AddControl(dialog, u"Edit", u"", ES_AUTOHSCROLL | WS_TABSTOP, 80, 10, 80, 22, kAngle, WS_EX_CLIENTEDGE);
    SetWindowSubclass(angle, AngleEditProc, 1, reinterpret_cast<DWORD_PTR>(this));
    static HBRUSH spinFace = CreateSolidBrush(RGB(180, 180, 200));
    CreateSimWindow(m_spin, u"DPPSimSpin", dialog, WS_CHILD | WS_VISIBLE, 0, u"", Rect(164, 9, 16, 24), spinFace);
    SetWindowLongPtrW(m_spin.Hwnd(), GWLP_ID, kSpin);
    AddControl(dialog, u"ComboBox", u"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 50, 160, 300, kRatios);
    AddControl(dialog, u"Edit", u"", ES_AUTOHSCROLL, 10, 90, 60, 22, kRatioWidth, WS_EX_CLIENTEDGE);
    AddControl(dialog, u"Edit", u"", ES_AUTOHSCROLL, 80, 90, 60, 22, kRatioHeight, WS_EX_CLIENTEDGE);
    FillRatios();
    for (const char* key : {"crop.sel", "crop.w", "crop.h"})
        ApplyField(key);
    ShowAngle();
    ShowWindow(hwnd, SW_SHOWNORMAL);
    host.log.Write("crop", "open", {{"hwnd", Hex(hwnd)}});
    return true;
}

void CropWindow::FillRatios()
{
    Host& host = Host::Get();
    HWND combo = GetDlgItem(Dialog(), kRatios);
    SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    // Spaced like the ratios the program adds, so that an added "3 : 25" and the host's "3 : 2" share
    // a prefix.
    const char16_t* builtIn[12] = {u"Free",   u"1 : 1",  u"3 : 2", u"2 : 3", u"4 : 3", u"3 : 4",
                                   u"16 : 9", u"9 : 16", u"5 : 4", u"4 : 5", u"7 : 5", u"5 : 7"};
    for (const char16_t* ratio : builtIn)
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ratio));
    SendMessageW(combo, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(HostText(Text::CropCustomRatio, host.French()).c_str()));
}

void CropWindow::ApplyField(const std::string& key)
{
    if (!IsOpen())
        return;
    const Scenario& scenario = Host::Get().scenario;
    if (key == "crop.sel")
        SendMessageW(GetDlgItem(Dialog(), kRatios), CB_SETCURSEL, WPARAM(scenario.GetInt(key, 0)), 0);
    else if (key == "crop.w")
        SetWindowTextW(GetDlgItem(Dialog(), kRatioWidth), Utf16(scenario.Get(key, "3")).c_str());
    else if (key == "crop.h")
        SetWindowTextW(GetDlgItem(Dialog(), kRatioHeight), Utf16(scenario.Get(key, "2")).c_str());
    else if (key == "crop.angle" && ParseAngleHundredths(Utf16(scenario.Get(key, "0")), m_angleHundredths))
        ShowAngle();
}

void CropWindow::ShowAngle()
{
    SetWindowTextW(GetDlgItem(Dialog(), kAngle), AngleText(m_angleHundredths).c_str());
    m_view.SetCaption(u"Angle " + AngleText(m_angleHundredths));
}

void CropWindow::CommitAngleText()
{
    Host& host = Host::Get();
    std::u16string text = WindowText(GetDlgItem(Dialog(), kAngle));
    int hundredths = 0;
    if (ParseAngleHundredths(text, hundredths)) {
        m_angleHundredths = hundredths;
        host.log.Write("crop", "angle-commit", {{"text", Utf8(text)}, {"applied", std::to_string(hundredths)}});
    } else {
        host.log.Write("crop", "angle-reject", {{"text", Utf8(text)}});
    }
}

LRESULT CropWindow::Spin::OnMessage(UINT message, WPARAM, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
    if (message == WM_LBUTTONDOWN) {
        host.log.Write("crop", "lbuttondown",
                       {{"id", "240"},
                        {"x", std::to_string(x)},
                        {"y", std::to_string(y)},
                        {"via", InSendMessage() ? "sent" : "posted"}});
        // Each press takes the typed text first, then steps: the program's down-up-down sequence
        // leaves exactly the pasted value applied.
        m_owner.CommitAngleText();
        m_owner.m_angleHundredths = std::clamp(m_owner.m_angleHundredths + (y < 12 ? 1 : -1), -kMaxAngle, kMaxAngle);
        m_owner.ShowAngle();
        handled = true;
    } else if (message == WM_LBUTTONUP) {
        host.log.Write("crop", "lbuttonup",
                       {{"id", "240"},
                        {"x", std::to_string(x)},
                        {"y", std::to_string(y)},
                        {"via", InSendMessage() ? "sent" : "posted"}});
        handled = true;
    }
    return 0;
}

LRESULT CALLBACK CropWindow::AngleEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    // Nothing may leave a window procedure: Wine cannot unwind through it.
    try {
        if (message == WM_PASTE || message == EM_REPLACESEL) {
            LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
            Host::Get().log.Write("crop", message == WM_PASTE ? "paste" : "edit-write",
                                  {{"id", "607"}, {"text", Utf8(WindowText(edit))}});
            return result;
        }
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(edit, AngleEditProc, 1);
        return DefSubclassProc(edit, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

void CropWindow::Close(std::string_view reason)
{
    if (!IsOpen())
        return;
    Host::Get().log.Write("crop", "close", {{"reason", std::string(reason)}});
    DestroyWindow(m_hwnd);
}

void CropWindow::Retitle()
{
    if (!IsOpen())
        return;
    // Only the custom entry follows the language; added ratios stay where they are.
    HWND combo = GetDlgItem(Dialog(), kRatios);
    int selection = int(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    SendMessageW(combo, CB_DELETESTRING, 12, 0);
    SendMessageW(combo, CB_INSERTSTRING, 12,
                 reinterpret_cast<LPARAM>(HostText(Text::CropCustomRatio, Host::Get().French()).c_str()));
    SendMessageW(combo, CB_SETCURSEL, WPARAM(selection), 0);
}

LRESULT CropWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    switch (message) {
    case WM_COMMAND:
        if (lParam == 0) {
            host.OnHostCommand("crop", wParam, lParam);
            handled = true;
        }
        return 0;
    case WM_ACTIVATE:
    case WM_SETFOCUS: host.LogActivation("crop", message, wParam); return 0;
    case WM_CLOSE:
        Close("user");
        handled = true;
        return 0;
    }
    return 0;
}

void CropWindow::Dump(Fields& out) const
{
    out.emplace_back("crop.open", IsOpen() ? "1" : "0");
    if (!IsOpen())
        return;
    char applied[32];
    std::snprintf(applied, sizeof applied, "%.2f", m_angleHundredths / 100.0);
    out.emplace_back("crop.angle.applied", applied);
    out.emplace_back("crop.607", Utf8(WindowText(GetDlgItem(Dialog(), kAngle))));
    HWND combo = GetDlgItem(Dialog(), kRatios);
    std::string items;
    int count = int(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (int item = 0; item < count; ++item) {
        std::u16string text(size_t(SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(item), 0)) + 1, u'\0');
        text.resize(size_t(SendMessageW(combo, CB_GETLBTEXT, WPARAM(item), reinterpret_cast<LPARAM>(text.data()))));
        items += (item ? "|" : "") + Utf8(text);
    }
    out.emplace_back("crop.250.items", items);
    out.emplace_back("crop.250.sel", std::to_string(SendMessageW(combo, CB_GETCURSEL, 0, 0)));
    out.emplace_back("cropview.erase_count", std::to_string(m_view.EraseCount()));
}

} // namespace sim
