#include "recipes/PictureStyles.h"

#include "recipes/FileTitle.h"
#include "framework/dialogs/CommonDialogs.h"
#include "hostlink/HostClasses.h"
#include "hostlink/HostCommand.h"
#include "hostlink/HostPaletteControls.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostText.h"
#include "hostlink/HostWindows.h"
#include "recipes/HostFileDialogs.h"
#include "recipes/PictureStyleItems.h"
#include "recipes/ProgressDialog.h"
#include "recipes/RecipeFiles.h"
#include "recipes/RecipeMessages.h"
#include "settings/NumberedList.h"

#include <array>
#include <optional>
#include <vector>

namespace {

constexpr int kStyleListIds[] = {kHostPictureStyleList, kHostPictureStyleList + kHostTwinIdOffset};
constexpr TCHAR kStyleFilter[] = TEXT("(*.pf2)");
constexpr int kAddBufferChars = 2048;

int Selection(HWND list)
{
    return static_cast<int>(SendMessage(list, CB_GETCURSEL, 0, 0));
}

// The selected index of a host list; nothing when it gives no answer within boundMs.
std::optional<int> HostSelection(HWND hostList, DWORD boundMs)
{
    const std::optional<LRESULT> selection = SendToHost(hostList, CB_GETCURSEL, 0, 0, boundMs);
    return selection ? std::optional<int>(static_cast<int>(*selection)) : std::nullopt;
}

int Count(HWND list)
{
    return static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
}

HWND EditPalettePage1()
{
    return FindHostEditPalette().pages[0];
}

std::vector<HWND> HostStyleLists(HWND page1)
{
    std::vector<HWND> lists;
    for (int id : kStyleListIds)
        if (HWND list = GetDlgItem(page1, id))
            lists.push_back(list);
    return lists;
}

// Steps the host's list toward index t, first to the left, then to the right; each direction ends at
// the first press after which the selection has not moved. False when the list stops answering before
// the deadline: then no further key is pressed.
bool KeyHostStyleList(HWND hostList, int t, const HostDeadline& deadline)
{
    for (WPARAM key : {WPARAM(VK_LEFT), WPARAM(VK_RIGHT)}) {
        int previous = -10;
        for (;;) {
            const std::optional<int> s = HostSelection(hostList, deadline.RemainingMs());
            if (!s)
                return false;
            if (*s == t || *s == previous)
                break;
            previous = *s;
            if (!SendToHost(hostList, WM_KEYDOWN, key, 0, deadline.RemainingMs()))
                return false;
        }
    }
    return true;
}

// Keys each host list to t, giving up at the first that stops answering within kStyleKeysMs in all.
bool KeyHostStyleLists(const std::vector<HWND>& hostLists, int t)
{
    const HostDeadline deadline(kStyleKeysMs);
    for (HWND hostList : hostLists)
        if (!KeyHostStyleList(hostList, t, deadline))
            return false;
    return true;
}

// Style paths are typed into the host's file dialog: only a plain absolute path of an existing file.
bool IsTypableStylePath(const CString& path)
{
    for (TCHAR forbidden : {TEXT('"'), TEXT('*'), TEXT('?')})
        if (path.Find(forbidden) >= 0)
            return false;
    const bool drive = path.GetLength() >= 3 && path.GetAt(1) == TEXT(':') && path.GetAt(2) == TEXT('\\');
    // \\.\ names devices (\\.\CON) and raw volumes, which the host would open as files.
    const bool device = path.Left(4) == TEXT("\\\\.\\");
    const bool unc = path.GetLength() >= 3 && path.Left(2) == TEXT("\\\\") && !device;
    return (drive || unc) && IsExistingRegularFile(path);
}

void SayNotApplied()
{
    ShowRecipeMessage(TEXT("Picture style could not be applied...\n Please try again."),
                      TEXT("Le style d'image n'a pas pu être appliqué...\n Merci de réessayer."));
}

void LoadStyleFileInHost(HWND page1, const CString& path, HWND mainWindow)
{
    HWND load = GetDlgItem(page1, kHostPictureStyleLoadButton);
    if (!load)
        load = GetDlgItem(page1, kHostPictureStyleLoadButton + kHostTwinIdOffset);
    if (!load)
        return;
    // A host that is not listening would take the clicks up when it wakes, and open its dialog then.
    if (!HostWindowAnswers(load)) {
        SayNotApplied();
        SetForegroundWindow(mainWindow);
        return;
    }
    SetForegroundWindow(load);
    // The first click lands outside the button, the second on it.
    DeliverHostClick(load, -2, 0, Delivery::Posted);
    DeliverHostClick(load, 30, 5, Delivery::Posted);
    const FileDialogLookup dialog = WaitForHostFileDialog(kStyleFilter, kStyleDialogAppearMs);
    if (!dialog.found) {
        SayNotApplied();
    } else if (dialog.fileNameEdit &&
               !(SelectWholeFileName(dialog.fileNameEdit) && TypeQuotedPath(dialog.fileNameEdit, path))) {
        // The box stopped answering: nothing more is typed or pressed.
        SayNotApplied();
    } else {
        if (dialog.fileNameEdit)
            DeliverHostClick(dialog.okButton, 3, 3, Delivery::Posted);
        WaitForHostFileDialogToClose(kStyleFilter, kStyleDialogCloseMs);
    }
    SetForegroundWindow(mainWindow);
}

void ApplyStyleAt(const PictureStyleControls& controls, int i)
{
    HWND page1 = EditPalettePage1();
    if (i < kBuiltInPictureStyles) {
        if (page1 && !KeyHostStyleLists(HostStyleLists(page1), i))
            SayNotApplied();
        SetForegroundWindow(controls.mainWindow);
        return;
    }
    if (!page1) {
        SetForegroundWindow(controls.mainWindow);
        return;
    }
    const CString path = PictureStylePath(controls.list, i);
    if (!IsTypableStylePath(path)) {
        SayNotApplied();
        SetForegroundWindow(controls.mainWindow);
        return;
    }
    LoadStyleFileInHost(page1, path, controls.mainWindow);
}

// The host's name for the style it has just loaded, or nothing when it shows none in time.
CString WaitForHostStyleName(HWND hostList)
{
    const HostDeadline deadline(kStyleNameWaitMs);
    while (!deadline.Passed()) {
        const std::optional<int> selection = HostSelection(hostList, deadline.RemainingMs());
        if (selection && *selection >= 0) {
            const TString name = ReadHostComboItem(hostList, *selection, deadline.RemainingMs());
            if (!name.empty())
                return CString(name.c_str());
        }
    }
    return CString();
}

void WriteEntryOf(HWND list, int index)
{
    CustomPictureStyleList().Write(PictureStyleEntryText(PictureStyleName(list, index), PictureStylePath(list, index)),
                                   PictureStyleEntry(list, index));
}

// Moves the custom item at `from` to `to` (one place up or down). The stored entries stay in list
// order: each of the two places keeps its entry number and takes the other item's text.
void SwapWithNeighbour(HWND list, int from, int to)
{
    const CString name = PictureStyleName(list, from);
    const CString path = PictureStylePath(list, from);
    const int fromEntry = PictureStyleEntry(list, from);
    const int toEntry = PictureStyleEntry(list, to);
    DeleteCustomPictureStyle(list, from);
    InsertCustomPictureStyle(list, to, name, path, toEntry);
    SetPictureStyleEntry(list, from, fromEntry);
    SendMessage(list, CB_SETCURSEL, to, 0);
    WriteEntryOf(list, to);
    WriteEntryOf(list, from);
}

} // namespace

void ApplySelectedPictureStyle(const PictureStyleControls& controls)
{
    const int i = Selection(controls.list);
    if (i >= 0)
        ApplyStyleAt(controls, i);
}

void AddPictureStyles(const PictureStyleControls& controls)
{
    std::array<TCHAR, kAddBufferChars> files{};
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       TEXT("Picture Style Files (*.pf2)|*.pf2||"), CWnd::FromHandle(controls.mainWindow));
    dialog.m_ofn.lpstrFile = files.data();
    dialog.m_ofn.nMaxFile = static_cast<DWORD>(files.size());
    if (dialog.DoModal() != IDOK)
        return;
    ProgressBoxScope progress;
    HWND edit = FindHostEditWindow();
    HWND page1 = EditPalettePage1();
    const std::vector<HWND> hostLists = page1 ? HostStyleLists(page1) : std::vector<HWND>{};
    const int hostStyleBefore = hostLists.empty() ? -1 : HostSelection(hostLists.back(), kHostAnswerMs).value_or(-1);
    for (POSITION at = dialog.GetStartPosition(); at;) {
        const CString path = dialog.GetNextPathName(at);
        CString name = GetFileTitleNoExt(path);
        AppendCustomPictureStyle(controls.list, name, path, 0);
        for (HWND hostList : hostLists) {
            SendToHost(hostList, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            const int last = Count(controls.list) - 1;
            SendMessage(controls.list, CB_SETCURSEL, last, 0);
            ApplyStyleAt(controls, last);
            const CString hostName = WaitForHostStyleName(hostList);
            if (!hostName.IsEmpty())
                name = hostName;
            DeleteCustomPictureStyle(controls.list, last);
            AppendCustomPictureStyle(controls.list, name, path, 0);
        }
        const int last = Count(controls.list) - 1;
        SetPictureStyleEntry(controls.list, last,
                             StoreCustomPictureStyle(PictureStyleEntryText(name, path), controls.addButton));
    }
    if (HWND box = progress.Window())
        DestroyWindow(box);
    if (edit && IsWindow(edit))
        SetForegroundWindow(edit);
    KeyHostStyleLists(hostLists, hostStyleBefore);
}

void DeleteSelectedPictureStyle(const PictureStyleControls& controls)
{
    const int i = Selection(controls.list);
    if (i < kBuiltInPictureStyles)
        return;
    const int entry = PictureStyleEntry(controls.list, i);
    DeleteCustomPictureStyle(controls.list, i);
    SendMessage(controls.list, CB_SETCURSEL, i - 1, 0);
    ApplyStyleAt(controls, i - 1);
    CustomPictureStyleList().Remove(entry);
    for (int k = kBuiltInPictureStyles; k < Count(controls.list); ++k)
        if (PictureStyleEntry(controls.list, k) > entry)
            SetPictureStyleEntry(controls.list, k, PictureStyleEntry(controls.list, k) - 1);
    WaitForHostFileDialogToClose(kStyleFilter, kStyleDialogCloseMs);
}

void MoveSelectedPictureStyleUp(const PictureStyleControls& controls)
{
    const int i = Selection(controls.list);
    if (i <= kBuiltInPictureStyles)
        return;
    const int top = static_cast<int>(SendMessage(controls.list, CB_GETTOPINDEX, 0, 0));
    SwapWithNeighbour(controls.list, i, i - 1);
    SendMessage(controls.list, CB_SETTOPINDEX, i - 1 < top ? i - 1 : top, 0);
}

void MoveSelectedPictureStyleDown(const PictureStyleControls& controls)
{
    const int i = Selection(controls.list);
    if (i < kBuiltInPictureStyles || i >= Count(controls.list) - 1)
        return;
    const int top = static_cast<int>(SendMessage(controls.list, CB_GETTOPINDEX, 0, 0));
    SwapWithNeighbour(controls.list, i, i + 1);
    SendMessage(controls.list, CB_SETTOPINDEX, i + 2 > top + controls.visibleRows ? top + 1 : top, 0);
}
