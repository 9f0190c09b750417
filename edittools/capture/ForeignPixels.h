#pragma once
#include <windows.h>

// The one way the edit-window tools read and paint the pixels of a window, the host's above all.
//
// Measured under Wine 8 on Xvfb at depth 24, against the simulated host in its own process:
// - A child window of another process can be neither read nor painted through its own device context:
//   reads fail, and paint returns success yet never reaches the screen.
// - The screen's device context at the window's screen rectangle reads exactly what the host drew
//   (byte for byte against the host's own picture), and is fresh once the host's repaint returned.
// - That read also holds whatever the program's own overlay draws over the window: nothing of the
//   overlay may lie over a window while it is read.
// - Painting through the screen's device context at the window's rectangle shows on screen under the
//   overlay's transparent pixels, and clicks still reach the window, since nothing of the overlay is
//   painted there. The paint lasts until the host repaints or something passes over the window.
// On Windows the window's own device context does both, whatever lies over the window.
// Which of the two is used is decided once, at run time.

// A 32-bit, bottom-up copy of a client area (blue, green, red and an unused byte per pixel) in a DIB
// section selected into a memory device context; the bits live as long as the object.
class CapturedPixels
{
public:
    CapturedPixels() = default;
    ~CapturedPixels();
    CapturedPixels(const CapturedPixels&) = delete;
    CapturedPixels& operator=(const CapturedPixels&) = delete;

    BYTE* Bits() const { return m_bits; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    HDC Dc() const { return m_dc; }

    // Makes room for width x height pixels, dropping what was held; false when the system refuses.
    bool Allocate(int width, int height);
    void Release();

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
    BYTE* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// Points a capture's pixel globals (its bits, width and height) at the pixels for as long as the
// object lives, and clears them after, so that no reader sees pixels that have been released.
class CaptureGlobalsScope
{
public:
    CaptureGlobalsScope(const CapturedPixels& pixels, BYTE*& bits, int& width, int& height)
        : m_bits(bits), m_width(width), m_height(height)
    {
        m_bits = pixels.Bits();
        m_width = pixels.Width();
        m_height = pixels.Height();
    }
    ~CaptureGlobalsScope()
    {
        m_bits = nullptr;
        m_width = m_height = 0;
    }
    CaptureGlobalsScope(const CaptureGlobalsScope&) = delete;
    CaptureGlobalsScope& operator=(const CaptureGlobalsScope&) = delete;

private:
    BYTE*& m_bits;
    int& m_width;
    int& m_height;
};

// Copies what the window's client area shows. False, with nothing held, when the window has no client
// area or any step fails.
bool CaptureWindowPixels(HWND window, CapturedPixels& into);

// Shows the pixels over the window's client area from its top-left corner, for the user to see; the
// window itself is not changed. False when nothing could be drawn.
bool PaintOverWindow(HWND window, const CapturedPixels& pixels);
