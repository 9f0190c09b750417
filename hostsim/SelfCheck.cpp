#include "hostsim/SelfCheck.h"

#include "hostsim/ColourDialog.h"
#include "hostsim/Host.h"
#include "hostsim/LevelsControl.h"
#include "hostsim/SimText.h"

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace sim {

namespace {

class Checker
{
public:
    void Check(bool holds, const std::string& name, const std::string& detail = {})
    {
        std::printf("%s %s%s%s\n", holds ? "ok  " : "FAIL", name.c_str(), detail.empty() ? "" : ": ", detail.c_str());
        m_failures += holds ? 0 : 1;
    }
    int Failures() const { return m_failures; }

private:
    int m_failures = 0;
};

std::vector<HWND> TopLevelDialogs()
{
    std::vector<HWND> dialogs;
    for (HWND window = FindWindowExW(nullptr, nullptr, u"#32770", nullptr); window;
         window = FindWindowExW(nullptr, window, u"#32770", nullptr))
        dialogs.push_back(window);
    return dialogs;
}

std::vector<HWND> ChildrenOfClass(HWND parent, const char16_t* className)
{
    std::vector<HWND> children;
    for (HWND child = FindWindowExW(parent, nullptr, className, nullptr); child;
         child = FindWindowExW(parent, child, className, nullptr))
        children.push_back(child);
    return children;
}

bool HoldsAll(HWND window, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (!GetDlgItem(window, id))
            return false;
    return true;
}

HWND FirstHolding(std::initializer_list<int> ids)
{
    for (HWND dialog : TopLevelDialogs())
        if (HoldsAll(dialog, ids))
            return dialog;
    return nullptr;
}

std::u16string SelectedText(HWND combo)
{
    int selection = int(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    if (selection == CB_ERR)
        return {};
    std::u16string text(size_t(SendMessageW(combo, CB_GETLBTEXTLEN, WPARAM(selection), 0)) + 1, u'\0');
    text.resize(size_t(SendMessageW(combo, CB_GETLBTEXT, WPARAM(selection), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

HWND FileNameBox(HWND dialog)
{
    HWND extended = FindWindowExW(dialog, nullptr, u"ComboBoxEx32", nullptr);
    HWND combo = extended ? FindWindowExW(extended, nullptr, u"ComboBox", nullptr) : nullptr;
    return combo ? FindWindowExW(combo, nullptr, u"Edit", nullptr) : nullptr;
}

HWND FileDialogWithFilter(const char16_t* pattern)
{
    for (HWND dialog : TopLevelDialogs())
        if (HWND types = GetDlgItem(dialog, 1136))
            if (SelectedText(types).find(pattern) != std::u16string::npos)
                return dialog;
    return nullptr;
}

void PumpMessages()
{
    MSG message;
    for (int round = 0; round < 20; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

void CheckMainWindow(Checker& check, Host& host)
{
    int matches = 0;
    HWND first = nullptr;
    for (HWND dialog : TopLevelDialogs()) {
        char16_t title[27] = {};
        GetWindowTextW(dialog, title, 27);
        if (std::u16string(title) == MainWindow::kTitle) {
            first = first ? first : dialog;
            ++matches;
        }
    }
    check.Check(first == host.mainWindow.Hwnd(),
                "main window is the first top-level dialog titled by its 26 characters");
    check.Check(matches == 1, "only the main window's title starts with those 26 characters", std::to_string(matches));
    check.Check(GetMenu(first) != nullptr, "main window has a menu bar");
}

void CheckEditWindow(Checker& check, Host& host)
{
    HWND edit = FindWindowW(u"ATL:00461908", nullptr);
    check.Check(edit == host.editWindow.Hwnd(), "edit window found by class");
    check.Check(FindWindowExW(edit, nullptr, u"ATL:004625C0", nullptr) != nullptr,
                "image view is a child of the edit window");
    std::u16string title = WindowText(edit);
    size_t open = title.find(u'['), close = title.rfind(u']');
    check.Check(open != std::u16string::npos && close != std::u16string::npos &&
                    title.substr(open + 1, close - open - 1) == host.editWindow.ImagePath(),
                "edit title holds the image path between the first [ and the last ]", Utf8(title));

    HWND palette = FindWindowExW(edit, nullptr, u"#32770", nullptr);
    check.Check(palette != nullptr, "docked palette is the edit window's first dialog child");
    HWND firstChild = GetWindow(palette, GW_CHILD);
    check.Check(ClassNameOf(firstChild) == "SysTabControl32", "tab control comes first in z-order",
                ClassNameOf(firstChild));
    std::vector<HWND> pages = ChildrenOfClass(palette, u"#32770");
    check.Check(pages.size() == 3, "palette has three pages", std::to_string(pages.size()));
    if (pages.size() != 3)
        return;
    check.Check(GetDlgItem(pages[0], 2500) || GetDlgItem(pages[0], 22500),
                "page 1 (first dialog child) holds the trackbar");
    check.Check(GetDlgItem(pages[1], 2400) && GetDlgItem(pages[1], 2403),
                "page 2 (second dialog child) holds the level edits");
    HWND tabs = firstChild;
    const POINT hits[3] = {{5, 5}, {50, 5}, {100, 5}};
    for (int tab = 0; tab < 3; ++tab) {
        TCHITTESTINFO hit{hits[tab], 0};
        int found = int(SendMessageW(tabs, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        check.Check(found == tab,
                    "tab hit point (" + std::to_string(hits[tab].x) + ", 5) selects page " + std::to_string(tab + 1),
                    std::to_string(found));
    }
    HWND combo = GetDlgItem(pages[0], 2201) ? GetDlgItem(pages[0], 2201) : GetDlgItem(pages[0], 22201);
    check.Check(combo && !(GetWindowLongW(combo, GWL_STYLE) & CBS_SORT) && SendMessageW(combo, CB_GETCOUNT, 0, 0) >= 6,
                "style list is unsorted and starts with the six built-ins");
    HWND container = FindWindowExW(pages[0], nullptr, u"AtlAxWinLic90", nullptr);
    HWND levels = container ? GetWindow(container, GW_CHILD) : nullptr;
    RECT client{};
    GetClientRect(levels, &client);
    check.Check(levels && client.right == LevelsControl::kWidth && client.bottom == LevelsControl::kHeight,
                "levels control is the container's first child, 270 x 64");
    if (!levels)
        return;
    UpdateWindow(levels);
    HDC dc = GetDC(levels);
    const Adjustments& a = host.adjustments;
    int row = LevelsControl::kScanRow, left = -1, right = -1, black = -1, whiteHandle = -1;
    for (int x = 0; x < client.right; ++x) {
        COLORREF pixel = GetPixel(dc, x, row);
        bool handle = pixel == RGB(60, 60, 80);
        if (pixel == RGB(255, 255, 255) || handle) {
            left = left < 0 ? x : left;
            right = x;
        }
        if (handle) {
            black = black < 0 ? x : black;
            whiteHandle = x;
        }
    }
    ReleaseDC(levels, dc);
    check.Check(row == 16, "levels scan row is 16");
    check.Check(left == 4 && right == 263, "scan row runs from x 4 to x 263",
                std::to_string(left) + ".." + std::to_string(right));
    check.Check(black == 4 + a.inBlack && whiteHandle == 8 + a.inWhite, "handles scan at 4 + b and 8 + w",
                std::to_string(black) + "," + std::to_string(whiteHandle));
}

void CheckOtherWindows(Checker& check, Host& host)
{
    HWND crop = FindWindowW(u"ATL:004503C0", nullptr);
    check.Check(crop == host.cropWindow.Hwnd(), "crop window found by class");
    check.Check(FindWindowExW(crop, nullptr, u"#32770", nullptr) == host.cropWindow.Dialog(),
                "crop dialog is the crop window's first dialog child");
    check.Check(FindWindowExW(crop, nullptr, u"ATL:00450358", nullptr) != nullptr,
                "crop view is a child of the crop window");
    HWND cropDialog = host.cropWindow.Dialog();
    check.Check(HoldsAll(cropDialog, {607, 240, 250, 605, 606}), "crop dialog holds 607, 240, 250, 605, 606");
    check.Check(SendMessageW(GetDlgItem(cropDialog, 250), CB_GETCOUNT, 0, 0) == 13,
                "ratio list starts with 13 entries");
    for (auto [dialog, id] : {std::pair{cropDialog, 250}, std::pair{host.batchDialog.Hwnd(), 1757}})
        check.Check(!(GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & CBS_SORT),
                    "list " + std::to_string(id) + " is unsorted");

    check.Check(FirstHolding({1751, 1753, 1757, 1780, 1781, 1782, 1783}) == host.batchDialog.Hwnd(),
                "batch dialog is the first holding 1751..1783");
    check.Check(FirstHolding({2401, 2400, 2901, 2900}) == host.colourDialog.Hwnd() ||
                    FirstHolding({22401, 22400, 22901, 22900}) == host.colourDialog.Hwnd(),
                "colour dialog is the first holding its four controls");
    int hue = -1, strength = -1;
    WheelPointToCast(212, 116, hue, strength);
    check.Check(hue == 0 && strength == 255, "wheel point (212, 116) is hue 0, strength 255");
    WheelPointToCast(20, 116, hue, strength);
    check.Check(hue == 180, "wheel point (20, 116) is hue 180");
    WheelPointToCast(116, 116, hue, strength);
    check.Check(strength == 0, "wheel centre is strength 0");

    HWND sized = nullptr;
    int sizedCount = 0;
    for (HWND dialog : TopLevelDialogs()) {
        RECT rect{};
        GetWindowRect(dialog, &rect);
        if (rect.right - rect.left == ToolPalette::kWidth && rect.bottom - rect.top == ToolPalette::kHeight) {
            sized = sized ? sized : dialog;
            ++sizedCount;
        }
    }
    check.Check(sized == host.toolPalette.Hwnd() && sizedCount == 1, "only the tool palette measures 290 x 756",
                std::to_string(sizedCount));
    check.Check(ChildrenOfClass(sized, u"#32770").size() == 3, "tool palette has three pages");
    char16_t title[13] = {};
    GetWindowTextW(sized, title, 13);
    check.Check(std::u16string(title) == u"Tool palette", "tool palette title");
}

void CheckFileDialogs(Checker& check, Host& host)
{
    for (auto [kind, pattern] :
         {std::pair{FileDialog::Kind::RecipeSave, u"(*.vrd)"}, std::pair{FileDialog::Kind::Style, u"(*.pf2)"}}) {
        host.fileDialog.Request(kind, host.mainWindow.Hwnd(), "");
        PumpMessages();
        HWND dialog = FileDialogWithFilter(pattern);
        std::string name = Utf8(pattern);
        check.Check(dialog == host.fileDialog.Hwnd(), "file dialog " + name + " found by its selected filter");
        HWND box = FileNameBox(dialog);
        check.Check(box != nullptr, "file dialog " + name + ": ComboBoxEx32 -> ComboBox -> Edit");
        check.Check(GetDlgItem(dialog, 1) != nullptr, "file dialog " + name + ": OK is control 1");
        int dialogsWith1136 = 0;
        for (HWND top : TopLevelDialogs())
            dialogsWith1136 += GetDlgItem(top, 1136) ? 1 : 0;
        check.Check(dialogsWith1136 == 1, "only the file dialog holds 1136");
        host.fileDialog.Close("selfcheck");
    }
}

} // namespace

int RunSelfCheck()
{
    Host& host = Host::Get();
    std::string error;
    bool built = host.Perform("open-edit", "C:\\Pictures\\Self check\\IMG_0001.CR2", error) &&
                 host.Perform("open-crop", "", error) && host.Perform("open-batch", "", error) &&
                 host.Perform("open-colour", "", error) && host.Perform("open-toolpalette", "", error);
    Checker check;
    check.Check(built, "every window builds", error);
    if (built) {
        PumpMessages();
        CheckMainWindow(check, host);
        CheckEditWindow(check, host);
        CheckOtherWindows(check, host);
        CheckFileDialogs(check, host);
    }
    std::printf("%s: %d failed\n", check.Failures() ? "selfcheck FAILED" : "selfcheck passed", check.Failures());
    std::fflush(stdout);
    return check.Failures() ? 1 : 0;
}

} // namespace sim
