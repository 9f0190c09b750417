#pragma once
#include <string>

#include <windows.h>

// Writes what the screen shows of a window (frame included) as a PNG file at a native path.
void SaveWindowPicture(HWND window, const std::string& nativePath);
