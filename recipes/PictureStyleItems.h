#pragma once
#include <windows.h>

#include "framework/text/String.h"

// The picture-style list: the host's six built-in styles first, then the custom styles. A custom item
// owns, as item data, its style file's path and the number of its stored entry: an entry that could
// not be read makes no item, and the items after it must still address their own entries.
inline constexpr int kBuiltInPictureStyles = 6;
inline constexpr LPCTSTR kPictureStyleSeparator = TEXT("|§*§|");

// Puts the six built-in style names into an empty list.
void AddBuiltInPictureStyles(HWND styleList);

// Deletes every custom item with its data, then adds one item per stored entry that has a separator.
void LoadCustomPictureStylesInto(HWND styleList);

// Frees the data of the custom items and deletes them.
void DeleteCustomPictureStyleItems(HWND styleList);

// A custom item at the end of the list, or inserted at `index`; returns its index.
int AppendCustomPictureStyle(HWND styleList, const CString& name, const CString& path, int entry);
int InsertCustomPictureStyle(HWND styleList, int index, const CString& name, const CString& path, int entry);
// Frees the item's data and deletes it.
void DeleteCustomPictureStyle(HWND styleList, int index);

// The path of a custom item; empty for a built-in one.
CString PictureStylePath(HWND styleList, int index);
// The stored entry of a custom item; 0 for a built-in one.
int PictureStyleEntry(HWND styleList, int index);
void SetPictureStyleEntry(HWND styleList, int index, int entry);
// The item's text.
CString PictureStyleName(HWND styleList, int index);
// The stored form of a custom item: name, separator, path.
CString PictureStyleEntryText(const CString& name, const CString& path);
// Appends a custom style's stored entry and disables `addButton` once the stored list holds the most
// styles it may; returns the entry's number.
int StoreCustomPictureStyle(const CString& entryText, HWND addButton);
