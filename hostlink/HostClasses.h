#pragma once
#include <windows.h>

// Window classes, titles and control ids by which the host's windows are recognised.
namespace HostClass {
inline constexpr const TCHAR* Dialog = TEXT("#32770");
inline constexpr const TCHAR* EditWindow = TEXT("ATL:00461908");
inline constexpr const TCHAR* CropWindow = TEXT("ATL:004503C0");
inline constexpr const TCHAR* ImageView = TEXT("ATL:004625C0");
inline constexpr const TCHAR* CropView = TEXT("ATL:00450358");
inline constexpr const TCHAR* Tabs = TEXT("SysTabControl32");
inline constexpr const TCHAR* LevelsContainer = TEXT("AtlAxWinLic90");
} // namespace HostClass

namespace HostTitle {
inline constexpr const TCHAR* MainWindow = TEXT("Digital Photo Professional");
inline constexpr const TCHAR* ToolPalette = TEXT("Tool palette");
} // namespace HostTitle

inline constexpr int kToolPaletteWidth = 290;
inline constexpr int kToolPaletteHeight = 756;
inline constexpr int kToolPaletteGuardedControl = 22500;
// Several host controls exist under two ids, n and n + kTwinIdOffset.
inline constexpr int kTwinIdOffset = 20000;
inline constexpr int kFileTypeCombo = 1136;

// Controls of the crop window's dialog.
namespace HostCropControl {
inline constexpr int AngleEdit = 607;
inline constexpr int AngleSpin = 240;
inline constexpr int Ratios = 250;
inline constexpr int RatioWidth = 605;
inline constexpr int RatioHeight = 606;
// The ratio list's entry for a ratio typed into the width and height edits; entries added by the
// program follow it.
inline constexpr int TypedRatioEntry = 12;
} // namespace HostCropControl

// Positions in the host main window's menu bar: the menu holding the item that saves a recipe, and
// that item's position in it.
inline constexpr int kHostRecipeMenu = 1;
inline constexpr int kHostSaveRecipeItem = 13;
