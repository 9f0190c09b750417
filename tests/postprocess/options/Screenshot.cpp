#include "Screenshot.h"

#include "framework/native_begin.h"
#include <Magick++.h>
#include "framework/native_end.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// What the screen shows in a rectangle, as 32-bit BGR pixels, read through the screen DC: that is
// what the user sees, whatever process owns the window.
std::vector<std::uint32_t> ScreenPixels(const RECT& r)
{
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    SelectObject(memory, old);
    std::memcpy(pixels.data(), bits, pixels.size() * sizeof(std::uint32_t));
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}
} // namespace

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
