#include "hostlink/HostShortcuts.h"

#include "hostlink/HostCommand.h"
#include "hostlink/HostCommandIds.h"
#include "hostlink/HostWindows.h"

#include <array>

namespace {

// "Edit only" means an edit window is open and no crop window is.
enum class Route
{
    EditOnlyElseMain, // edit only: first to the edit window; otherwise second to the main window
    EditOnlyElseNothing, // edit only: first to the edit window
    Main, // first to the main window
    CropElseEdit, // crop window open: first to it; otherwise second to the edit window
    MainWithoutEdit, // no edit window: first to the main window
};

struct ShortcutRow
{
    HostShortcut shortcut;
    Route route;
    HostCommand first;
    HostCommand second{};
};

constexpr std::array kShortcuts{
    ShortcutRow{HostShortcut::CtrlT, Route::EditOnlyElseMain, AcceleratorCommand(kHostCommandEditCtrlT),
                AcceleratorCommand(kHostCommandMainCtrlT)},
    ShortcutRow{HostShortcut::CtrlLeft, Route::EditOnlyElseNothing, MenuCommand(kHostCommandEditCtrlLeft)},
    ShortcutRow{HostShortcut::CtrlRight, Route::Main, AcceleratorCommand(kHostCommandMainCtrlRight)},
    ShortcutRow{HostShortcut::CtrlZ, Route::CropElseEdit, AcceleratorCommand(kHostCommandCropCtrlZ),
                AcceleratorCommand(kHostCommandEditCtrlZ)},
    ShortcutRow{HostShortcut::CtrlUp, Route::CropElseEdit, AcceleratorCommand(kHostCommandCropCtrlUp),
                AcceleratorCommand(kHostCommandEditCtrlUp)},
    ShortcutRow{HostShortcut::CtrlDown, Route::CropElseEdit, AcceleratorCommand(kHostCommandCropCtrlDown),
                AcceleratorCommand(kHostCommandEditCtrlDown)},
    ShortcutRow{HostShortcut::AltQ, Route::MainWithoutEdit, MenuCommand(kHostCommandMainAltQ)},
    ShortcutRow{HostShortcut::AltC, Route::EditOnlyElseMain, AcceleratorCommand(kHostCommandEditAltC),
                MenuCommand(kHostCommandMainAltC)},
    ShortcutRow{HostShortcut::AltS, Route::EditOnlyElseMain, AcceleratorCommand(kHostCommandEditAltS),
                MenuCommand(kHostCommandMainAltS)},
};

struct Target
{
    HWND window = nullptr;
    HostCommand command{};
};

Target Choose(const ShortcutRow& row)
{
    HWND crop = FindHostCropWindow();
    HWND edit = FindHostEditWindow();
    const bool editOnly = edit && !crop;
    switch (row.route) {
    case Route::EditOnlyElseMain:
        return editOnly ? Target{edit, row.first} : Target{FindHostMainWindow().window, row.second};
    case Route::EditOnlyElseNothing: return editOnly ? Target{edit, row.first} : Target{};
    case Route::Main: return {FindHostMainWindow().window, row.first};
    case Route::CropElseEdit: return crop ? Target{crop, row.first} : Target{edit, row.second};
    case Route::MainWithoutEdit: return edit ? Target{} : Target{FindHostMainWindow().window, row.first};
    }
    return {};
}

// The keys pressed while the host kept a forward waiting would each be forwarded after it, each
// waiting as long again, and reach the host late if it answered by then: they are dropped with it.
void DropKeysPressedMeanwhile()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
}

} // namespace

void ForwardHostShortcut(HostShortcut shortcut)
{
    for (const ShortcutRow& row : kShortcuts) {
        if (row.shortcut == shortcut) {
            const Target target = Choose(row);
            if (!DeliverHostCommand(target.window, target.command, Delivery::Sent))
                DropKeysPressedMeanwhile();
            return;
        }
    }
}
