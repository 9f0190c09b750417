#pragma once
#include <windows.h>

// The picture-style list's operations on the host: choosing a style applies it in the host's edit
// window by keying the host's style lists or by loading the style file through the host's dialog;
// Add and Del register and remove custom styles; moves reorder them. Every change to the list is
// stored at once.
struct PictureStyleControls
{
    HWND list = nullptr; // the picture-style list
    HWND addButton = nullptr; // disabled once the list holds the most custom styles it may
    HWND mainWindow = nullptr; // brought back to the front after the host
    int visibleRows = 0; // rows of the dropped-down list
};

void ApplySelectedPictureStyle(const PictureStyleControls& controls);
void AddPictureStyles(const PictureStyleControls& controls);
void DeleteSelectedPictureStyle(const PictureStyleControls& controls);
void MoveSelectedPictureStyleUp(const PictureStyleControls& controls);
void MoveSelectedPictureStyleDown(const PictureStyleControls& controls);

inline constexpr DWORD kStyleDialogAppearMs = 5000;
inline constexpr DWORD kStyleDialogCloseMs = 5000;
// How long Add waits for the host to show the name of a style it has loaded; after that the style
// keeps its file's title.
inline constexpr DWORD kStyleNameWaitMs = 5000;
// How long the host's style lists may take, in all, to be keyed to a style.
inline constexpr DWORD kStyleKeysMs = 5000;
