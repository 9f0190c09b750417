#pragma once
#include <windows.h>

#include "framework/String.h"

// The picture-style list: the host's six built-in styles first, then the custom styles, each custom
// item owning a copy of its style file's path as item data.
inline constexpr int kBuiltInPictureStyles = 6;
inline constexpr LPCTSTR kPictureStyleSeparator = TEXT("|§*§|");

// Puts the six built-in style names into an empty list.
void AddBuiltInPictureStyles(HWND styleList);

// Deletes every custom item with its path, then adds one item per stored entry that has a separator.
void LoadCustomPictureStylesInto(HWND styleList);

// Frees the paths of the custom items and deletes them.
void DeleteCustomPictureStyleItems(HWND styleList);

// The path of a custom item; empty for a built-in one.
CString PictureStylePath(HWND styleList, int index);
