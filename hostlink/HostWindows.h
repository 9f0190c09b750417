#pragma once
#include "framework/text/TString.h"
#include "hostlink/HostSend.h"

#include <windows.h>

#include <array>
#include <string_view>

// Lookups of the host's windows. Nothing is cached: every use looks the window up again, because the
// host opens and closes its windows as it likes. "Top-level" means a child of the desktop; "first"
// means first in the window system's enumeration order (z-order, topmost first). Class and title
// comparisons are exact and case-sensitive.

// The one predicate every lookup applies to a top-level candidate: its owning process is the host.
// Children of an accepted top-level window are accepted with it.
bool IsHostWindow(HWND window);

struct MainWindowLookup
{
    HWND window = nullptr;
    bool found = false;
    bool isForeground = false;
    bool isVisible = false;
};
// The first top-level dialog whose first 26 title characters are "Digital Photo Professional".
MainWindowLookup FindHostMainWindow();

HWND FindHostEditWindow();
HWND FindHostCropWindow();
// The crop window's first dialog child.
HWND FindHostCropDialog();
HWND FindHostImageView();
HWND FindHostCropView();

// Pages 1, 2 and 3 of a palette: its first, second and third dialog children in z-order.
using PalettePages = std::array<HWND, 3>;

struct EditPaletteLookup
{
    HWND palette = nullptr; // first dialog child of the edit window
    HWND tabs = nullptr;
    PalettePages pages{};
};
EditPaletteLookup FindHostEditPalette();

// The first child of the ActiveX container on page 1 of the edit palette.
HWND FindHostLevelsControl();

struct ToolPaletteLookup
{
    bool found = false;
    HWND palette = nullptr;
    HWND page1 = nullptr;
};
// The first top-level dialog of exactly 290 x 756 pixels that has three dialog children, in one pass.
ToolPaletteLookup FindToolPalette();

// True only when the tool palette is titled "Tool palette" (first 12 characters) and control 22500
// on its page 1 is disabled.
bool IsPaletteControlDisabled();

struct ColorDialogLookup
{
    bool found = false;
    HWND dialog = nullptr;
    // Controls 2401, 2400, 2901, 2900, or their twins 22401, 22400, 22901, 22900.
    std::array<HWND, 4> controls{};
};
// The first dialog holding all four base controls; only when none does, the first holding the twins.
ColorDialogLookup FindHostDialogByControls();

struct BatchDialogLookup
{
    bool found = false;
    HWND dialog = nullptr;
};
// The first top-level dialog holding controls 1751, 1753, 1757 and 1780 to 1783.
BatchDialogLookup FindHostBatchDialog();

struct FileDialogLookup
{
    bool found = false;
    HWND dialog = nullptr;
    HWND fileNameEdit = nullptr; // nullptr when the dialog lacks it
    HWND okButton = nullptr; // control 1; nullptr when missing
    bool boxOpen = false; // a box of its own is open over it: it is not taking a file name now
};
// The first top-level dialog whose file-type combo (1136) shows a selected entry containing
// filterPattern, e.g. "(*.vrd)". A dialog that does not answer within boundMs in all is passed over.
FileDialogLookup FindHostFileDialog(TStringView filterPattern, DWORD boundMs = kHostAnswerMs);
