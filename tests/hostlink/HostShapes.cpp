#include "tests/hostlink/HostShapes.h"

#include "hostlink/HostBatchControls.h"

#include <commctrl.h>

namespace shapes {
namespace {

HINSTANCE Instance()
{
    return GetModuleHandle(nullptr);
}

LRESULT CALLBACK PaletteProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) {
        const int shown =
            static_cast<int>(SendMessage(reinterpret_cast<NMHDR*>(lParam)->hwndFrom, TCM_GETCURSEL, 0, 0));
        int index = 0;
        for (HWND page = FindWindowEx(window, nullptr, TEXT("#32770"), nullptr); page;
             page = FindWindowEx(window, page, TEXT("#32770"), nullptr), ++index)
            ShowWindow(page, index == shown ? SW_SHOWNA : SW_HIDE);
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

void RegisterClasses()
{
    for (const TCHAR* name : {TEXT("ATL:00461908"), TEXT("ATL:004503C0"), TEXT("ATL:004625C0"), TEXT("ATL:00450358"),
                              TEXT("AtlAxWinLic90"), TEXT("HostlinkLevels")}) {
        WNDCLASSEX cls{};
        cls.cbSize = sizeof(cls);
        cls.lpfnWndProc = DefWindowProc;
        cls.hInstance = Instance();
        cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        cls.lpszClassName = name;
        RegisterClassEx(&cls);
    }
}

namespace {

// Shown without activation: an activation would restack the window later, at a moment of the window
// system's choosing, and the cases depend on the z-order they set up.
HWND ShowQuietly(HWND window)
{
    ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

} // namespace

HWND Dialog(HWND parent, const char16_t* title, RECT rect, int id)
{
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_CAPTION;
    HWND dialog = CreateWindowEx(0, TEXT("#32770"), title, style, rect.left, rect.top, rect.right - rect.left,
                                 rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 Instance(), nullptr);
    return parent ? dialog : ShowQuietly(dialog);
}

HWND TopLevel(const TCHAR* className, const char16_t* title, RECT rect)
{
    return ShowQuietly(CreateWindowEx(0, className, title, WS_OVERLAPPED | WS_CAPTION, rect.left, rect.top,
                                      rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr, Instance(),
                                      nullptr));
}

HWND Child(HWND parent, const TCHAR* className, int id, DWORD style, const char16_t* text)
{
    return CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 120, 24, parent,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), Instance(), nullptr);
}

Palette MakePalette(HWND palette, int trackbarId)
{
    Palette result;
    result.palette = palette;
    result.tabs = CreateWindowEx(0, TEXT("SysTabControl32"), u"", WS_CHILD | WS_VISIBLE | TCS_FIXEDWIDTH, 0, 0, 280, 24,
                                 palette, reinterpret_cast<HMENU>(100), Instance(), nullptr);
    SendMessage(result.tabs, TCM_SETITEMSIZE, 0, MAKELPARAM(45, 20));
    for (int i = 0; i < 3; ++i) {
        TCITEM item{};
        item.mask = TCIF_TEXT;
        char16_t label[] = u"1";
        label[0] = static_cast<char16_t>(u'1' + i);
        item.pszText = label;
        SendMessage(result.tabs, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item));
    }
    for (int i = 0; i < 3; ++i) {
        result.pages[i] = Dialog(palette, u"", {0, 24, 280, 300});
        if (i > 0)
            ShowWindow(result.pages[i], SW_HIDE);
    }
    result.trackbar = Child(result.pages[0], TEXT("msctls_trackbar32"), trackbarId);
    SendMessage(result.trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(-12, 12));
    HWND container = Child(result.pages[0], TEXT("AtlAxWinLic90"), 0);
    result.levels = Child(container, TEXT("HostlinkLevels"), 0);
    SetWindowSubclass(palette, PaletteProc, 1, 0);
    return result;
}

EditWindow MakeEditWindow(bool withPalette)
{
    EditWindow result;
    result.window =
        TopLevel(TEXT("ATL:00461908"), u"IMG_0001.CR2 - Edit image [C:\\photos\\IMG_0001.CR2]", {0, 0, 900, 700});
    result.view = Child(result.window, TEXT("ATL:004625C0"), 0);
    if (withPalette)
        result.palette = MakePalette(Dialog(result.window, u"", {600, 0, 890, 660}), 2500);
    return result;
}

CropWindow MakeCropWindow()
{
    CropWindow result;
    result.window = TopLevel(TEXT("ATL:004503C0"), u"Trimming", {0, 0, 900, 700});
    result.view = Child(result.window, TEXT("ATL:00450358"), 0);
    result.dialog = Dialog(result.window, u"", {600, 0, 890, 400});
    return result;
}

HWND MakeMainWindow(const char16_t* title)
{
    return Dialog(nullptr, title, {0, 0, 800, 600});
}

HWND MakeToolPalette(const char16_t* title, SIZE size, int pageCount, bool guardDisabled)
{
    HWND palette = Dialog(nullptr, title, {1620, 0, 1620 + size.cx, size.cy});
    for (int i = 0; i < pageCount; ++i) {
        HWND page = Dialog(palette, u"", {0, 24, 280, 700});
        if (i == 0)
            Child(page, TEXT("msctls_trackbar32"), 22500, guardDisabled ? WS_DISABLED : 0);
    }
    return palette;
}

HWND MakeColourDialog(int idOffset)
{
    HWND dialog = Dialog(nullptr, u"Color adjustment", {1100, 530, 1360, 830});
    for (int id : {2400, 2401})
        Child(dialog, TEXT("Edit"), id + idOffset, WS_BORDER);
    for (int id : {2900, 2901})
        Child(dialog, TEXT("Static"), id + idOffset);
    return dialog;
}

HWND MakeBatchDialog()
{
    HWND dialog = Dialog(nullptr, u"Batch process", {1100, 0, 1600, 520});
    Child(dialog, TEXT("ListBox"), kHostBatchSourceList);
    for (int id : {kHostBatchOutputFolder, kHostBatchRenameName, kHostBatchRenameStart})
        Child(dialog, TEXT("Edit"), id, WS_BORDER);
    Child(dialog, TEXT("ComboBox"), kHostBatchFormat, CBS_DROPDOWNLIST);
    for (int id : {kHostBatchSameFolder, kHostBatchRename})
        Child(dialog, TEXT("Button"), id, BS_AUTOCHECKBOX);
    return dialog;
}

HWND MakeFileDialog(const char16_t* filter, bool selected)
{
    HWND dialog = Dialog(nullptr, u"Save recipe", {1100, 840, 1600, 1180});
    HWND comboEx = Child(dialog, TEXT("ComboBoxEx32"), 1148, CBS_DROPDOWN);
    SendMessage(comboEx, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u"IMG_0001.vrd"));
    HWND types = Child(dialog, TEXT("ComboBox"), 1136, CBS_DROPDOWNLIST);
    SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(filter));
    SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"All files (*.*)"));
    if (selected)
        SendMessage(types, CB_SETCURSEL, 0, 0);
    Child(dialog, TEXT("Button"), IDOK, BS_PUSHBUTTON, u"OK");
    return dialog;
}

std::vector<HWND> VisibleTopLevelWindowsOf(DWORD processId)
{
    std::vector<HWND> windows;
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == processId && IsWindowVisible(window))
            windows.push_back(window);
    }
    return windows;
}

} // namespace shapes
