#pragma once
#include <windows.h>

#include <span>

// One text that reads otherwise in French: a control of a window, or a command of a menu. Every
// text a table leaves out reads the same in both languages.
struct FrenchCaption
{
    int id;
    LPCTSTR text;
};

// Sets the text of each control of the window that the table names, in the table's order.
void ApplyFrenchCaptions(HWND window, std::span<const FrenchCaption> captions);
// Sets the text of each menu item that the table names by command, wherever it sits in the menu.
void ApplyFrenchCaptions(HMENU menu, std::span<const FrenchCaption> captions);
