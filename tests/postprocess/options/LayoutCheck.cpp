#include "LayoutCheck.h"

#include "framework/text/TextConvert.h"

#include <commctrl.h>

#include <algorithm>

namespace {
struct Control
{
    HWND window;
    int id;
    std::u16string className;
    std::u16string text;
    LONG style;
    RECT rect; // in the dialog's client coordinates
};

// Room the system takes for itself inside a control, in pixels: the check mark or radio circle with
// its gap, the frame and margin of a push button, the indent of a group caption.
constexpr int kCheckGlyphRoom = 17;
constexpr int kPushButtonRoom = 6;
constexpr int kGroupCaptionRoom = 16;

bool IsButtonOfType(const Control& c, LONG type)
{
    return c.className == u"Button" && (c.style & BS_TYPEMASK) == type;
}

bool IsGroupBox(const Control& c)
{
    return IsButtonOfType(c, BS_GROUPBOX);
}

bool IsCheckOrRadio(const Control& c)
{
    const LONG type = c.style & BS_TYPEMASK;
    return c.className == u"Button" && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTORADIOBUTTON ||
                                        type == BS_RADIOBUTTON || type == BS_AUTO3STATE || type == BS_3STATE);
}

bool IsPushButton(const Control& c)
{
    return IsButtonOfType(c, BS_PUSHBUTTON) || IsButtonOfType(c, BS_DEFPUSHBUTTON);
}

std::string Name(const Control& c)
{
    return "control " + std::to_string(c.id) + " \"" + ToUtf8(c.text) + "\"";
}

bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b)
{
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

std::vector<Control> VisibleControls(HWND dialog)
{
    std::vector<Control> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        Control c{child, GetDlgCtrlID(child), {}, {}, GetWindowLong(child, GWL_STYLE), {}};
        TCHAR buffer[512] = {};
        GetClassName(child, buffer, 512);
        c.className = buffer;
        GetWindowText(child, buffer, 512);
        c.text = buffer;
        GetWindowRect(child, &c.rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&c.rect), 2);
        controls.push_back(c);
    }
    return controls;
}

SIZE TextSize(const Control& c)
{
    HDC dc = GetDC(c.window);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(c.window, WM_GETFONT, 0, 0)));
    RECT r{0, 0, 0, 0};
    DrawText(dc, c.text.c_str(), static_cast<int>(c.text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(c.window, dc);
    return {r.right - r.left, r.bottom - r.top};
}

// The strip at the top of a group box where its caption is drawn.
RECT CaptionRect(const Control& group)
{
    const SIZE text = TextSize(group);
    return {group.rect.left + kGroupCaptionRoom / 2, group.rect.top, group.rect.left + kGroupCaptionRoom / 2 + text.cx,
            group.rect.top + text.cy};
}

void CheckTextFits(const Control& c, std::vector<std::string>& faults)
{
    const bool isStatic = c.className == u"Static";
    if (c.text.empty() || !(isStatic || IsCheckOrRadio(c) || IsPushButton(c) || IsGroupBox(c)))
        return;
    const SIZE text = TextSize(c);
    int room = c.rect.right - c.rect.left;
    if (IsCheckOrRadio(c))
        room -= kCheckGlyphRoom;
    else if (IsPushButton(c))
        room -= kPushButtonRoom;
    else if (IsGroupBox(c))
        room -= kGroupCaptionRoom;
    if (text.cx > room)
        faults.push_back(Name(c) + " is clipped: text " + std::to_string(text.cx) + " px wide, room " +
                         std::to_string(room) + " px");
    if (!IsGroupBox(c) && text.cy > c.rect.bottom - c.rect.top)
        faults.push_back(Name(c) + " is clipped: text " + std::to_string(text.cy) + " px tall, control " +
                         std::to_string(c.rect.bottom - c.rect.top) + " px");
}

bool IsSpinOf(const Control& spin, const Control& other)
{
    return spin.className == u"msctls_updown32" &&
           reinterpret_cast<HWND>(SendMessage(spin.window, UDM_GETBUDDY, 0, 0)) == other.window;
}
} // namespace

std::vector<std::string> FindLayoutFaults(HWND dialog)
{
    std::vector<std::string> faults;
    RECT client;
    GetClientRect(dialog, &client);
    const std::vector<Control> controls = VisibleControls(dialog);
    std::vector<Control> groups, others;
    std::ranges::partition_copy(controls, std::back_inserter(groups), std::back_inserter(others), IsGroupBox);

    for (const Control& c : controls) {
        if (!Contains(client, c.rect))
            faults.push_back(Name(c) + " reaches outside the dialog");
        CheckTextFits(c, faults);
    }
    for (const Control& c : others) {
        const auto inside = std::ranges::count_if(groups, [&](const Control& g) { return Contains(g.rect, c.rect); });
        const auto touched = std::ranges::count_if(groups, [&](const Control& g) { return Overlap(g.rect, c.rect); });
        if (inside > 1 || touched != inside)
            faults.push_back(Name(c) + " straddles a group box");
        for (const Control& g : groups)
            if (Overlap(CaptionRect(g), c.rect))
                faults.push_back(Name(c) + " covers the caption of group " + std::to_string(g.id));
    }
    for (std::size_t i = 0; i < others.size(); ++i)
        for (std::size_t j = i + 1; j < others.size(); ++j) {
            const Control& a = others[i];
            const Control& b = others[j];
            if (Overlap(a.rect, b.rect) && !IsSpinOf(a, b) && !IsSpinOf(b, a))
                faults.push_back(Name(a) + " overlaps " + Name(b));
        }
    return faults;
}
