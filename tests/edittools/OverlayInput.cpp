#include "tests/edittools/OverlayInput.h"

#include "framework/app/WinThread.h"
#include "tests/commands/MainWindowUnderTest.h"

#include <atomic>
#include <vector>

namespace {

void SendButton(DWORD flags)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(INPUT));
}

// The cursor stays where it was put, the drag has drawn there, and what it drew at the start is gone.
// The cursor is put back when it has moved: Wine may still deliver a move from before.
bool WaitForDragDrawn(CPoint from, CPoint to, COLORREF colour)
{
    for (int i = 0; i < 500; ++i, Sleep(10)) {
        CPoint cursor;
        GetCursorPos(&cursor);
        if (cursor != to)
            SetCursorPos(to.x, to.y);
        else if (ScreenPixel(to) == colour && ScreenPixel(from) != colour)
            return true;
    }
    return false;
}

} // namespace

COLORREF ScreenPixel(CPoint point)
{
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

bool DragWithMouse(CPoint from, CPoint to, COLORREF colour, const std::function<bool()>& done)
{
    std::atomic<bool> shown{false};
    WinThread hand([&] {
        SetCursorPos(from.x, from.y);
        SendButton(MOUSEEVENTF_LEFTDOWN);
        SetCursorPos(to.x, to.y);
        shown = WaitForDragDrawn(from, to, colour);
        SendButton(MOUSEEVENTF_LEFTUP);
    });
    const bool held = PumpUntil(done);
    hand.Join();
    return shown && held;
}

void ClickWithMouse(CPoint at)
{
    SetCursorPos(at.x, at.y);
    SendButton(MOUSEEVENTF_LEFTDOWN);
    SendButton(MOUSEEVENTF_LEFTUP);
}

bool SaveScreenBmp(const CRect& area, const std::u16string& path)
{
    const int width = area.Width(), height = area.Height();
    const int stride = (width * 3 + 3) & ~3;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    std::vector<BYTE> bits(static_cast<size_t>(stride) * height);

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    SelectObject(memory, previous);
    const int rows =
        GetDIBits(memory, bitmap, 0, height, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (rows != height)
        return false;

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(bits.size());
    HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (out == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(out, &file, sizeof file, &written, nullptr) &&
              WriteFile(out, &info, sizeof info, &written, nullptr) &&
              WriteFile(out, bits.data(), static_cast<DWORD>(bits.size()), &written, nullptr);
    CloseHandle(out);
    return ok;
}
