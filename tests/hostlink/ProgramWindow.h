#pragma once
#include "app/mainwindow/SourceButtons.h"

#include <windows.h>

#include <map>

// The program's side of the source buttons: a dialog with the seven snapshot and source buttons and
// the bitmaps loaded for them, on the calling thread.
class ProgramWindow
{
public:
    ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;
    ~ProgramWindow();

    HWND Handle() const { return m_dialog; }
    ButtonBitmapLookup Bitmaps() const;
    HBITMAP Bitmap(int bitmapId) const { return m_bitmaps.at(bitmapId); }
    // The bitmap button `buttonId` shows, or nullptr.
    HBITMAP Image(int buttonId) const;

private:
    HWND m_dialog = nullptr;
    std::map<int, HBITMAP> m_bitmaps;
};

// The images "CAM->" and "FILE->" put on the buttons: button id to bitmap id.
extern const std::map<int, int> kCamToImages;
extern const std::map<int, int> kFileToImages;
