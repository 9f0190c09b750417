#pragma once
#include <windows.h>

// The identifiers of the host's own commands that the program makes its windows run; what each does
// inside the host is the host's. Named after what sends them and the host window they go to.

// The histogram panel's "O" and "U", to the edit window: the host's highlight and shadow alerts.
inline constexpr WORD kHostCommandHighlightAlert = 31240;
inline constexpr WORD kHostCommandShadowAlert = 31241;

// The source buttons "CAM->", "FILE->" and "->FILE".
inline constexpr WORD kHostCommandEditCamTo = 31531;
inline constexpr WORD kHostCommandMainCamTo = 30541;
inline constexpr WORD kHostCommandEditFileTo = 31530;
inline constexpr WORD kHostCommandMainFileTo = 30540;
inline constexpr WORD kHostCommandEditToFile = 31000;

// The recipe buttons "CRecp", "PRecp" and "PRecp All"; the main window has one paste for both.
inline constexpr WORD kHostCommandEditCopyRecipe = 31113;
inline constexpr WORD kHostCommandMainCopyRecipe = 30144;
inline constexpr WORD kHostCommandEditPasteRecipe = 31114;
inline constexpr WORD kHostCommandEditPasteRecipeAll = 31115;
inline constexpr WORD kHostCommandMainPasteRecipe = 30145;

// The keyboard shortcuts, by key and the window that runs them.
inline constexpr WORD kHostCommandEditCtrlT = 31210;
inline constexpr WORD kHostCommandMainCtrlT = 30202;
inline constexpr WORD kHostCommandEditCtrlLeft = 31200;
inline constexpr WORD kHostCommandMainCtrlRight = 30200;
inline constexpr WORD kHostCommandCropCtrlZ = 32605;
inline constexpr WORD kHostCommandEditCtrlZ = 31100;
inline constexpr WORD kHostCommandCropCtrlUp = 32602;
inline constexpr WORD kHostCommandEditCtrlUp = 31981;
inline constexpr WORD kHostCommandCropCtrlDown = 32609;
inline constexpr WORD kHostCommandEditCtrlDown = 31982;
inline constexpr WORD kHostCommandMainAltQ = 30600;
inline constexpr WORD kHostCommandEditAltC = 31602;
inline constexpr WORD kHostCommandMainAltC = 30603;
inline constexpr WORD kHostCommandEditAltS = 31606;
inline constexpr WORD kHostCommandMainAltS = 30601;
