#include "UserActions.h"

#include <colordlg.h>
#include <commctrl.h>
#include <dlgs.h>

#include <functional>

namespace {
constexpr DWORD kPatience = 10000;

struct Search
{
    const std::function<bool(HWND)>& match;
    HWND found = nullptr;
};

BOOL CALLBACK TakeFirstMatch(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window) || !search.match(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

HWND WaitForTopLevel(const std::function<bool(HWND)>& match)
{
    const DWORD start = GetTickCount();
    do {
        Search search{match};
        EnumWindows(TakeFirstMatch, reinterpret_cast<LPARAM>(&search));
        if (search.found)
            return search.found;
        Sleep(10);
    } while (GetTickCount() - start < kPatience);
    return nullptr;
}

std::u16string ClassOf(HWND window)
{
    TCHAR name[64] = {};
    GetClassName(window, name, 64);
    return name;
}
} // namespace

HWND WaitForDialogWithControl(int controlId, std::u16string_view controlClass)
{
    return WaitForTopLevel([&](HWND w) {
        HWND control = GetDlgItem(w, controlId);
        return ClassOf(w) == u"#32770" && control && (controlClass.empty() || ClassOf(control) == controlClass);
    });
}

HWND WaitForWindowTitled(std::u16string_view title)
{
    return WaitForTopLevel([&](HWND w) { return TextOf(w) == title; });
}

bool WaitUntilClosed(HWND window)
{
    const DWORD start = GetTickCount();
    while (IsWindow(window) && GetTickCount() - start < kPatience)
        Sleep(10);
    return !IsWindow(window);
}

std::u16string TextOf(HWND window)
{
    std::u16string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowText(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::u16string ItemText(HWND dialog, int controlId)
{
    return TextOf(GetDlgItem(dialog, controlId));
}

bool IsItemEnabled(HWND dialog, int controlId)
{
    return IsWindowEnabled(GetDlgItem(dialog, controlId)) != FALSE;
}

bool IsItemChecked(HWND dialog, int controlId)
{
    return SendDlgItemMessage(dialog, controlId, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TypeInto(HWND dialog, int editId, std::u16string_view text)
{
    HWND edit = GetDlgItem(dialog, editId);
    SendMessage(edit, EM_SETSEL, 0, -1);
    if (text.empty())
        SendMessage(edit, WM_CHAR, VK_BACK, 0);
    for (char16_t ch : text)
        SendMessage(edit, WM_CHAR, ch, 0);
}

void Click(HWND dialog, int buttonId)
{
    SendDlgItemMessage(dialog, buttonId, BM_CLICK, 0, 0);
}

void ClickLater(HWND dialog, int buttonId)
{
    PostMessage(GetDlgItem(dialog, buttonId), BM_CLICK, 0, 0);
}

void SlideTo(HWND dialog, int trackbarId, int position)
{
    HWND trackbar = GetDlgItem(dialog, trackbarId);
    SendMessage(trackbar, TBM_SETPOS, TRUE, position);
    SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(trackbar));
    SendMessage(dialog, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(trackbar));
}

void ChooseListItem(HWND dialog, int comboId, int index)
{
    HWND combo = GetDlgItem(dialog, comboId);
    SendMessage(combo, CB_SETCURSEL, index, 0);
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

namespace {
void SendMouse(DWORD flags, LONG x = 0, LONG y = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    input.mi.dx = x;
    input.mi.dy = y;
    SendInput(1, &input, sizeof(input));
}

// Moves the pointer as the mouse does, so that the windows see the movement.
void MouseTo(POINT screen)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, (screen.x * 65535 + width / 2) / (width - 1),
              (screen.y * 65535 + height / 2) / (height - 1));
}

bool WaitForTopLeft(HWND window, POINT expected)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const POINT now = TopLeft(window);
        if (now.x == expected.x && now.y == expected.y)
            return true;
        if (GetTickCount() - start >= kPatience)
            return false;
        Sleep(10);
    }
}
} // namespace

void BringToFront(HWND window)
{
    SetForegroundWindow(window);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

POINT TopLeft(HWND window)
{
    RECT r;
    GetWindowRect(window, &r);
    return {r.left, r.top};
}

COLORREF ScreenColorOf(HWND control, COLORREF awaited)
{
    RECT r;
    GetWindowRect(control, &r);
    HDC screen = GetDC(nullptr);
    const DWORD start = GetTickCount();
    COLORREF seen = GetPixel(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    while (seen != awaited && GetTickCount() - start < kPatience) {
        Sleep(10);
        seen = GetPixel(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    ReleaseDC(nullptr, screen);
    return seen;
}

namespace {
// Presses the left button on the window's caption and holds it until the window's thread runs its
// move loop. Input from other programs can take the press away (a window of theirs in front, or
// holding the mouse): then the user lets go and presses again.
bool GrabCaption(HWND window, POINT grip)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const DWORD start = GetTickCount();
        do {
            BringToFront(window);
            Sleep(10);
        } while (WindowFromPoint(grip) != window && GetTickCount() - start < kPatience);
        MouseTo(grip);
        SendMouse(MOUSEEVENTF_LEFTDOWN);
        const DWORD pressed = GetTickCount();
        while (GetGUIThreadInfo(thread, &info) && !(info.flags & GUI_INMOVESIZE) && GetTickCount() - pressed < 2000)
            Sleep(10);
        if (info.flags & GUI_INMOVESIZE)
            return true;
        SendMouse(MOUSEEVENTF_LEFTUP);
        Sleep(100);
    }
    return false;
}
} // namespace

bool DragByCaption(HWND window, int dx, int dy)
{
    const POINT start = TopLeft(window);
    const POINT grip{start.x + 60, start.y + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
    if (!GrabCaption(window, grip))
        return false;
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
        MouseTo({grip.x + dx * step / kSteps, grip.y + dy * step / kSteps});
        if (!WaitForTopLeft(window, {start.x + dx * step / kSteps, start.y + dy * step / kSteps}))
            break;
    }
    SendMouse(MOUSEEVENTF_LEFTUP);
    return WaitForTopLeft(window, {start.x + dx, start.y + dy});
}

std::u16string AnswerMessageBox()
{
    // A message box is a dialog whose text is the static control 0xFFFF.
    HWND box = WaitForDialogWithControl(0xFFFF, u"Static");
    if (!box)
        return u"(no message box)";
    const std::u16string text = ItemText(box, 0xFFFF);
    PostMessage(box, WM_COMMAND, IDOK, 0);
    WaitUntilClosed(box);
    return text;
}

namespace {
void MixColor(HWND dialog, COLORREF color)
{
    SetDlgItemInt(dialog, COLOR_RED, GetRValue(color), FALSE);
    SetDlgItemInt(dialog, COLOR_GREEN, GetGValue(color), FALSE);
    SetDlgItemInt(dialog, COLOR_BLUE, GetBValue(color), FALSE);
}

void CloseWithOk(HWND dialog)
{
    Click(dialog, IDOK);
    WaitUntilClosed(dialog);
}
} // namespace

void AnswerColorDialog(COLORREF color)
{
    if (HWND dialog = WaitForDialogWithControl(COLOR_RED, u"Edit")) {
        MixColor(dialog, color);
        CloseWithOk(dialog);
    }
}

void AnswerColorDialogAddingCustom(COLORREF color)
{
    if (HWND dialog = WaitForDialogWithControl(COLOR_RED, u"Edit")) {
        MixColor(dialog, color);
        Click(dialog, COLOR_ADD);
        CloseWithOk(dialog);
    }
}

void AnswerColorDialogWithFirstCustom()
{
    HWND dialog = WaitForDialogWithControl(COLOR_RED, u"Edit");
    if (!dialog)
        return;
    // The custom colours are boxes drawn in this frame; a click in its top-left corner takes the first.
    RECT frame;
    GetWindowRect(GetDlgItem(dialog, COLOR_CUSTOM1), &frame);
    POINT box{frame.left + 6, frame.top + 6};
    ScreenToClient(dialog, &box);
    SendMessage(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.x, box.y));
    SendMessage(dialog, WM_LBUTTONUP, 0, MAKELPARAM(box.x, box.y));
    CloseWithOk(dialog);
}

void AnswerFontDialog(std::u16string_view face, int points)
{
    HWND dialog = WaitForDialogWithControl(cmb1, u"ComboBox");
    if (!dialog)
        return;
    const std::u16string faceText(face);
    const std::u16string pointText =
        u"" + std::u16string(1, u'0' + points / 10) + std::u16string(1, u'0' + points % 10);
    SendDlgItemMessage(dialog, cmb1, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                       reinterpret_cast<LPARAM>(faceText.c_str()));
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, cmb1)));
    SetDlgItemText(dialog, cmb3, pointText.c_str());
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(cmb3, CBN_EDITCHANGE),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, cmb3)));
    Click(dialog, IDOK);
    WaitUntilClosed(dialog);
}

void AnswerOpenFileDialog(std::u16string_view path)
{
    HWND dialog = WaitForDialogWithControl(cmb13, u"ComboBoxEx32");
    if (!dialog)
        return;
    const std::u16string pathText(path);
    SetDlgItemText(dialog, cmb13, pathText.c_str());
    Click(dialog, IDOK);
    WaitUntilClosed(dialog);
}

void CancelAllUntilClosed(HWND window)
{
    const auto ownedByWindow = [window](HWND w) {
        for (; w; w = GetWindow(w, GW_OWNER))
            if (w == window)
                return true;
        return false;
    };
    const DWORD start = GetTickCount();
    while (IsWindow(window) && GetTickCount() - start < kPatience) {
        // The topmost one first: a nested modal dialog must end before its owner can.
        HWND top = nullptr;
        Search search{[&](HWND w) { return ClassOf(w) == u"#32770" && ownedByWindow(w); }};
        EnumWindows(TakeFirstMatch, reinterpret_cast<LPARAM>(&search));
        top = search.found;
        if (top)
            PostMessage(top, WM_COMMAND, IDCANCEL, 0);
        Sleep(50);
    }
}

void CancelDialogWithControl(int controlId, std::u16string_view controlClass)
{
    HWND dialog = WaitForDialogWithControl(controlId, controlClass);
    if (!dialog)
        return;
    PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    WaitUntilClosed(dialog);
}
