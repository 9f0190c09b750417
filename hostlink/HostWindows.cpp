#include "hostlink/HostWindows.h"

#include "hostlink/HostBatchControls.h"
#include "hostlink/HostClasses.h"
#include "hostlink/HostProcess.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostText.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

bool HasClass(HWND window, const TCHAR* className)
{
    const TStringView expected(className);
    std::vector<TCHAR> name(expected.size() + 2, TEXT('\0'));
    const int length = GetClassName(window, name.data(), static_cast<int>(name.size()));
    return TStringView(name.data(), static_cast<size_t>(length > 0 ? length : 0)) == expected;
}

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows)
{
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// The top-level windows in z-order, taken at one moment: walking the live order one window after the
// other skips a window that another thread raises meanwhile.
std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// The owner is checked first: the tests may send messages, and only the host is sent any.
template <class Test>
HWND FindFirstTopLevel(const TCHAR* className, Test&& test)
{
    for (HWND window : TopLevelWindows()) {
        if (IsWindow(window) && HasClass(window, className) && IsHostWindow(window) && test(window))
            return window;
    }
    return nullptr;
}

HWND FindFirstTopLevel(const TCHAR* className)
{
    return FindFirstTopLevel(className, [](HWND) { return true; });
}

HWND FindChild(HWND parent, const TCHAR* className)
{
    return parent ? FindWindowEx(parent, nullptr, className, nullptr) : nullptr;
}

// The title read into a buffer of expected.size() + 1 characters equals `expected`: a longer title
// that begins with it matches too.
bool TitleBeginsWith(HWND window, TStringView expected)
{
    std::vector<TCHAR> title(expected.size() + 1, TEXT('\0'));
    const int length = GetWindowText(window, title.data(), static_cast<int>(title.size()));
    return TStringView(title.data(), static_cast<size_t>(length > 0 ? length : 0)) == expected;
}

bool HoldsControls(HWND dialog, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (!GetDlgItem(dialog, id))
            return false;
    return true;
}

bool HasStyle(HWND window, LONG_PTR style)
{
    return (GetWindowLongPtr(window, GWL_STYLE) & style) == style;
}

PalettePages DialogPages(HWND palette)
{
    PalettePages pages{};
    HWND previous = nullptr;
    for (HWND& page : pages) {
        page = FindWindowEx(palette, previous, HostClass::Dialog, nullptr);
        if (!page)
            break;
        previous = page;
    }
    return pages;
}

bool HasThreePages(HWND palette)
{
    return DialogPages(palette)[2] != nullptr;
}

bool IsToolPaletteSize(HWND window)
{
    RECT rect{};
    return GetWindowRect(window, &rect) && rect.right - rect.left == kHostToolPaletteWidth &&
           rect.bottom - rect.top == kHostToolPaletteHeight;
}

bool SelectedFilterContains(HWND dialog, TStringView pattern, const HostDeadline& deadline)
{
    HWND combo = GetDlgItem(dialog, kHostFileTypeCombo);
    if (!combo)
        return false;
    const LRESULT selection = SendToHost(combo, CB_GETCURSEL, 0, 0, deadline.RemainingMs()).value_or(CB_ERR);
    if (selection < 0)
        return false;
    return ReadHostComboItem(combo, static_cast<int>(selection), deadline.RemainingMs()).find(pattern) != TString::npos;
}

// A box of the dialog's own, such as the host's report that it could not write the file, is a visible
// dialog that it owns.
bool HasOpenBox(HWND dialog)
{
    for (HWND window : TopLevelWindows())
        if (GetWindow(window, GW_OWNER) == dialog && IsWindowVisible(window) && HasClass(window, HostClass::Dialog))
            return true;
    return false;
}

} // namespace

bool IsHostWindow(HWND window)
{
    DWORD processId = 0;
    return GetWindowThreadProcessId(window, &processId) != 0 && IsHostProcess(processId);
}

MainWindowLookup FindHostMainWindow()
{
    MainWindowLookup result;
    result.window =
        FindFirstTopLevel(HostClass::Dialog, [](HWND w) { return TitleBeginsWith(w, HostTitle::MainWindow); });
    if (result.window) {
        result.found = true;
        result.isForeground = GetForegroundWindow() == result.window;
        result.isVisible = HasStyle(result.window, WS_VISIBLE);
    }
    return result;
}

HWND FindHostEditWindow()
{
    return FindFirstTopLevel(HostClass::EditWindow);
}

HWND FindHostCropWindow()
{
    return FindFirstTopLevel(HostClass::CropWindow);
}

HWND FindHostCropDialog()
{
    return FindChild(FindHostCropWindow(), HostClass::Dialog);
}

HWND FindHostImageView()
{
    return FindChild(FindHostEditWindow(), HostClass::ImageView);
}

HWND FindHostCropView()
{
    return FindChild(FindHostCropWindow(), HostClass::CropView);
}

EditPaletteLookup FindHostEditPalette()
{
    EditPaletteLookup result;
    result.palette = FindChild(FindHostEditWindow(), HostClass::Dialog);
    if (result.palette) {
        result.tabs = FindChild(result.palette, HostClass::Tabs);
        result.pages = DialogPages(result.palette);
    }
    return result;
}

HWND FindHostLevelsControl()
{
    HWND container = FindChild(FindHostEditPalette().pages[0], HostClass::LevelsContainer);
    return container ? GetWindow(container, GW_CHILD) : nullptr;
}

ToolPaletteLookup FindToolPalette()
{
    ToolPaletteLookup result;
    result.palette =
        FindFirstTopLevel(HostClass::Dialog, [](HWND w) { return IsToolPaletteSize(w) && HasThreePages(w); });
    if (result.palette) {
        result.found = true;
        result.page1 = DialogPages(result.palette)[0];
    }
    return result;
}

bool IsPaletteControlDisabled()
{
    const ToolPaletteLookup palette = FindToolPalette();
    if (!palette.found || !TitleBeginsWith(palette.palette, HostTitle::ToolPalette) || !palette.page1)
        return false;
    HWND control = GetDlgItem(palette.page1, kHostToolPaletteGuardedControl);
    return control && HasStyle(control, WS_DISABLED);
}

ColorDialogLookup FindHostDialogByControls()
{
    ColorDialogLookup result;
    for (int offset : {0, kHostTwinIdOffset}) {
        const std::array<int, 4> ids{2401 + offset, 2400 + offset, 2901 + offset, 2900 + offset};
        HWND dialog = FindFirstTopLevel(HostClass::Dialog, [&](HWND w) {
            return HoldsControls(w, {ids[0], ids[1], ids[2], ids[3]});
        });
        if (!dialog)
            continue;
        result.found = true;
        result.dialog = dialog;
        for (size_t i = 0; i < ids.size(); ++i)
            result.controls[i] = GetDlgItem(dialog, ids[i]);
        break;
    }
    return result;
}

BatchDialogLookup FindHostBatchDialog()
{
    BatchDialogLookup result;
    result.dialog = FindFirstTopLevel(HostClass::Dialog, [](HWND w) {
        return HoldsControls(w, {kHostBatchSourceList, kHostBatchOutputFolder, kHostBatchFormat, kHostBatchSameFolder,
                                 kHostBatchRename, kHostBatchRenameName, kHostBatchRenameStart});
    });
    result.found = result.dialog != nullptr;
    return result;
}

FileDialogLookup FindHostFileDialog(TStringView filterPattern, DWORD boundMs)
{
    FileDialogLookup result;
    const HostDeadline deadline(boundMs);
    result.dialog = FindFirstTopLevel(HostClass::Dialog,
                                      [&](HWND w) { return SelectedFilterContains(w, filterPattern, deadline); });
    if (result.dialog) {
        result.found = true;
        result.boxOpen = HasOpenBox(result.dialog);
        HWND comboEx = FindChild(result.dialog, TEXT("ComboBoxEx32"));
        result.fileNameEdit = FindChild(FindChild(comboEx, TEXT("ComboBox")), TEXT("Edit"));
        result.okButton = GetDlgItem(result.dialog, IDOK);
    }
    return result;
}
