#include "postprocess/batchhook/BatchHook.h"

#include "hostlink/HostBatchControls.h"
#include "hostlink/HostSend.h"
#include "hostlink/HostText.h"
#include "hostlink/HostWindows.h"
#include "postprocess/batchhook/BatchExecuteChecks.h"
#include "postprocess/batchhook/BatchPrediction.h"
#include "postprocess/editor/EditorCommand.h"
#include "settings/Language.h"

#include <algorithm>
#include <optional>
#include <utility>

bool g_bBatchButtonsShown = false;
bool g_bEditorHandOff = false;

namespace {

constexpr int kEditorPathChars = 254;

// The host dialog for which the missing check box was reported last.
HWND g_hReportedDialog = nullptr;

// The screen rectangle the buttons take: the height of the host's start button, across its file list;
// the whole dialog when either is missing.
CRect ButtonsPlace(HWND hostDialog, HWND start, HWND list)
{
    CRect place;
    if (!start || !list) {
        ::GetWindowRect(hostDialog, &place);
        return place;
    }
    CRect startRect, listRect;
    ::GetWindowRect(start, &startRect);
    ::GetWindowRect(list, &listRect);
    return CRect(listRect.left, startRect.top, listRect.right, startRect.bottom);
}

// Whether the place of the buttons over the host's dialog shows on screen: the dialog is shown, and no
// shown window above it lies over that place, but for this program's overlay and task list, which the
// buttons are over. Which window is active plays no part: under Wine a focus change of the X server
// that reaches the host late gives the activation to the desktop, while the dialog is still there
// before the user.
bool PlaceShowsOnScreen(HWND hostDialog, const CRect& place, HWND overlay, HWND taskListWindow)
{
    if (!::IsWindowVisible(hostDialog) || ::IsIconic(hostDialog))
        return false;
    for (HWND above = ::GetWindow(hostDialog, GW_HWNDPREV); above; above = ::GetWindow(above, GW_HWNDPREV)) {
        if (above == overlay || (taskListWindow && above == taskListWindow) || !::IsWindowVisible(above) ||
            ::IsIconic(above))
            continue;
        CRect rect, common;
        ::GetWindowRect(above, &rect);
        if (::IntersectRect(&common, &rect, &place))
            return false;
    }
    return true;
}

CRect ScreenRectIn(HWND control, HWND client)
{
    CRect rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, client, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

void PlaceButtons(const BatchButtons& buttons, HWND hostDialog, HWND start, HWND list, HWND folder, HWND label)
{
    TCHAR caption[256] = {};
    ::GetWindowText(start, caption, 256);
    buttons.executeBatch->SetWindowText(CString(TEXT("Larkspur ")) + caption);

    const CRect startRect = ScreenRectIn(start, buttons.overlay->m_hWnd);
    const CRect listRect = ScreenRectIn(list, buttons.overlay->m_hWnd);
    CRect labelRect = ScreenRectIn(label, hostDialog);
    const CRect folderRect = ScreenRectIn(folder, hostDialog);

    // Moving another process's window waits for that process unless the move is only asked for; a
    // host busy on its window thread would otherwise hold every heartbeat while the buttons show.
    if (labelRect.left != folderRect.left) {
        labelRect.left = folderRect.left;
        ::SetWindowPos(label, nullptr, labelRect.left, labelRect.top, labelRect.Width(), labelRect.Height(),
                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    }
    ::InvalidateRect(label, nullptr, TRUE);

    const int width = startRect.Width();
    buttons.executeBatch->MoveWindow(listRect.left, startRect.top, width, startRect.Height(), TRUE);
    const int optionsLeft = listRect.right - width + 10;
    buttons.options->MoveWindow(optionsLeft, startRect.top, listRect.right - optionsLeft, startRect.Height(), TRUE);
}

// The editor the host was to hand its converted images to: the one program each finished image is
// opened with. Empty, with the reason told, when the path cannot be started as it stands. False when
// the host left its check box unanswered: it is not listening, and its conversion is not started.
bool TakeOverEditor(HWND hostDialog, HWND handOff)
{
    g_szEditorCommand[0] = TEXT('\0');
    const std::optional<LRESULT> handOffState = SendToHost(handOff, BM_GETCHECK, 0, 0);
    if (!handOffState)
        return false;
    if (*handOffState != BST_CHECKED)
        return true;
    const TString path = ReadHostEditLine(::GetDlgItem(hostDialog, kHostBatchEditorPath), kEditorPathChars);
    const CString editor{CString::View(path)};
    const EditorPathProblem problem = CheckEditorPath(editor);
    if (problem == EditorPathProblem::None) {
        const size_t length = std::min(path.size(), std::size(g_szEditorCommand) - 1);
        std::copy_n(path.data(), length, g_szEditorCommand);
        g_szEditorCommand[length] = TEXT('\0');
    } else {
        AfxMessageBox(EditorPathProblemMessage(problem), MB_OK | MB_ICONEXCLAMATION);
    }
    // Unticked in every case: the host must not hand over its unfinished images itself.
    if (!SendToHost(handOff, BM_SETCHECK, BST_UNCHECKED, 0))
        return false;
    g_bEditorHandOff = true;
    return true;
}

void PressHostButton(HWND button)
{
    for (int pair = 0; pair < 2; ++pair) {
        ::PostMessageW(button, WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3));
        ::PostMessageW(button, WM_LBUTTONUP, 0, 0);
    }
}

// Puts the overlay at the top of the topmost windows again, shown, without taking the focus from the
// host. Under Wine without a window manager, a window that takes the focus is raised above every other
// on the X server, topmost ones included, while the system's order still keeps it below the overlay:
// the host's dialog then covers the buttons on screen and takes the clicks meant for them. The X
// server raises the overlay again only when its place in the system's order changes, so it leaves
// the topmost windows and comes back at their top; on Windows the two moves end where they began.
void PutOverlayOnTop(HWND overlay)
{
    constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    ::SetWindowPos(overlay, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
    ::SetWindowPos(overlay, HWND_TOPMOST, 0, 0, 0, 0, kInPlace | SWP_SHOWWINDOW);
}

void RefuseInHostDialog(HWND hostDialog, const TCHAR* english, const TCHAR* french)
{
    ::MessageBoxW(hostDialog, Localized(english, french), TEXT("Larkspur"), MB_OK);
}

// Not owned by the host's dialog: a box disables its owner, and a host that does not answer would hold
// this program in that too.
void TellHostDoesNotAnswer()
{
    AfxMessageBox(Localized(TEXT("Can not execute batch because DPP does not answer !"),
                            TEXT("Impossible d'exécuter le traitement par lot car DPP ne répond pas !")),
                  MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

void AttachBatchButtons(const BatchButtons& buttons, HWND taskListWindow, bool startFollowed)
{
    const bool wasShown = g_bBatchButtonsShown;
    g_bBatchButtonsShown = false;

    const BatchDialogLookup host = FindHostBatchDialog();
    HWND label = nullptr, start = nullptr, list = nullptr, folder = nullptr;
    if (host.found) {
        label = ::GetDlgItem(host.dialog, kHostBatchFolderLabel);
        start = ::GetDlgItem(host.dialog, kHostBatchStart);
        list = ::GetDlgItem(host.dialog, kHostBatchSourceList);
        folder = ::GetDlgItem(host.dialog, kHostBatchOutputFolder);
        HWND handOff = ::GetDlgItem(host.dialog, kHostBatchEditorHandOff);
        if (!handOff) {
            // Told once per dialog, and the buttons stay hidden over it.
            if (host.dialog != g_hReportedDialog) {
                g_hReportedDialog = host.dialog;
                buttons.overlay->PostMessage(WM_BATCH_HOOK_REPORT);
            }
        } else {
            // Not while the start is followed: a host that starts late reads its check box then.
            if (g_bEditorHandOff && !startFollowed) {
                SendToHost(handOff, BM_SETCHECK, BST_CHECKED, 0);
                g_bEditorHandOff = false;
            }
            const HWND overlay = buttons.overlay->m_hWnd;
            g_bBatchButtonsShown =
                PlaceShowsOnScreen(host.dialog, ButtonsPlace(host.dialog, start, list), overlay, taskListWindow);
            buttons.executeBatch->EnableWindow(start && ::IsWindowEnabled(start) && !startFollowed);
        }
    }

    if (g_bBatchButtonsShown != wasShown) {
        if (g_bBatchButtonsShown) {
            buttons.executeBatch->EnableWindow(FALSE);
            buttons.executeBatch->ShowWindow(SW_SHOW);
            buttons.options->ShowWindow(SW_SHOW);
            PutOverlayOnTop(buttons.overlay->m_hWnd);
        } else {
            buttons.executeBatch->ShowWindow(SW_HIDE);
            buttons.options->ShowWindow(SW_HIDE);
        }
    } else if (g_bBatchButtonsShown && ::GetForegroundWindow() == host.dialog) {
        // The host's dialog rises over the overlay whenever it takes the focus, as a click into it
        // does: while it is in front, the buttons are put back over it.
        PutOverlayOnTop(buttons.overlay->m_hWnd);
    }

    if (g_bBatchButtonsShown && start && list && folder && label)
        PlaceButtons(buttons, host.dialog, start, list, folder, label);
}

void ShowMissingHandOffCheckBox()
{
    AfxMessageBox(TEXT("Transfer to Photoshop checkbox not found"), MB_OK | MB_ICONEXCLAMATION);
}

bool PressHostStart(const PostParams& settings, HostStartFollow& follow)
{
    const BatchDialogLookup host = FindHostBatchDialog();
    if (!host.found)
        return false;
    HWND start = ::GetDlgItem(host.dialog, kHostBatchStart);
    if (!start)
        return false;

    int count = 0;
    bool hostAnswered = true;
    std::vector<CString> names = PredictBatchOutputFiles(host.dialog, count, hostAnswered);
    if (!hostAnswered) {
        TellHostDoesNotAnswer();
        return false;
    }
    if (names.empty())
        return false;
    // The length first: the folder is read cut to the edit's length, so a longer one would otherwise be
    // reported as missing.
    if (!AllPathsFitWorkItem(names)) {
        RefuseInHostDialog(
            host.dialog, TEXT("Can not execute batch because an output path is longer than 253 characters !"),
            TEXT("Impossible d'exécuter le traitement par lot car un chemin de sortie dépasse 253 caractères !"));
        return false;
    }
    if (FindFirstExistingPath(names) >= 0) {
        RefuseInHostDialog(
            host.dialog,
            TEXT("Can not execute batch because a file with the same name exists already in the specified folder !"),
            TEXT("Impossible d'exécuter le traitement par lot car un fichier portant le même nom existe déjà dans le "
                 "dossier choisi !"));
        return false;
    }
    if (!FolderExists(FolderOfPath(names.front()))) {
        RefuseInHostDialog(host.dialog, TEXT("Can not execute batch because the folder doesn't exist !"),
                           TEXT("Impossible d'exécuter le traitement par lot car le dossier n'existe pas !"));
        return false;
    }
    if (!::GetDlgItem(host.dialog, kHostBatchEditorPath)) {
        AfxMessageBox(Localized(TEXT("Photoshop Path not found"), TEXT("Chemin de Photoshop non trouvé")),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    HWND handOff = ::GetDlgItem(host.dialog, kHostBatchEditorHandOff);
    if (!handOff) {
        ShowMissingHandOffCheckBox();
        return false;
    }

    if (!TakeOverEditor(host.dialog, handOff)) {
        TellHostDoesNotAnswer();
        return false;
    }
    PressHostButton(start);
    follow.Begin(host.dialog, std::move(names), settings);
    return true;
}

void TellHostStartIsLate(HWND hostDialog)
{
    RefuseInHostDialog(hostDialog, TEXT("Can not execute batch because DPP did not start the conversion !"),
                       TEXT("Impossible d'exécuter le traitement par lot car DPP n'a pas démarré la conversion !"));
}
