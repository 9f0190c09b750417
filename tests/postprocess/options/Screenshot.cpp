#include "Screenshot.h"

#include "framework/native/native_begin.h"
#include <Magick++.h>
#include "framework/native/native_end.h"

#include "tests/support/ScreenPixels.h"

#include <cstdint>
#include <vector>

void SaveWindowPicture(HWND window, const std::string& nativePath)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT r;
    GetWindowRect(window, &r);
    SaveScreenPicture(r, nativePath);
}

void SaveScreenPicture(const RECT& r, const std::string& nativePath)
{
    // The screen catches up with the painting a little later: take it once two readings agree.
    std::vector<std::uint32_t> pixels = ScreenPixels(r);
    for (int reading = 0; reading < 40; ++reading) {
        Sleep(50);
        std::vector<std::uint32_t> again = ScreenPixels(r);
        if (again == pixels)
            break;
        pixels = std::move(again);
    }
    Magick::Image picture(r.right - r.left, r.bottom - r.top, "BGRP", Magick::CharPixel, pixels.data());
    picture.write("png:" + nativePath);
}
