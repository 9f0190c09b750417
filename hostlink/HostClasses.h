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

inline constexpr int kHostToolPaletteWidth = 290;
inline constexpr int kHostToolPaletteHeight = 756;
inline constexpr int kHostToolPaletteGuardedControl = 22500;
// Several host controls exist under two ids, n and n + kHostTwinIdOffset.
inline constexpr int kHostTwinIdOffset = 20000;
inline constexpr int kHostFileTypeCombo = 1136;

// Controls of the crop window's dialog.
inline constexpr int kHostCropAngleEdit = 607;
inline constexpr int kHostCropAngleSpin = 240;
inline constexpr int kHostCropRatios = 250;
inline constexpr int kHostCropRatioWidth = 605;
inline constexpr int kHostCropRatioHeight = 606;
// The ratio list's entry for a ratio typed into the width and height edits; entries added by the
// program follow it.
inline constexpr int kHostCropTypedRatioEntry = 12;

// Positions in the host main window's menu bar: the menu holding the item that saves a recipe, and
// that item's position in it.
inline constexpr int kHostRecipeMenu = 1;
inline constexpr int kHostSaveRecipeItem = 13;
