#pragma once
#include <string>

#include <windows.h>

// Writes what the screen shows of a window (frame included) as a PNG file at a native path.
void SaveWindowPicture(HWND window, const std::string& nativePath);
// The same for a rectangle of the screen, once the screen has settled.
void SaveScreenPicture(const RECT& rect, const std::string& nativePath);
