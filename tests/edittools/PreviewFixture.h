#pragma once
// A capture of the view made by the test itself: 32-bit, bottom-up, as the capture of the host's view is,
// handed to the pixel functions for the fixture's life, with the preview state it sets restored after.
#include "edittools/pixels/PreviewState.h"

#include <windows.h>

#include <vector>

class PreviewFixture
{
public:
    PreviewFixture(int width, int height, COLORREF fill)
        : m_width(width), m_height(height), m_bits(size_t(width) * height * 4)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Set(x, y, fill);
        g_pPreviewBits = m_bits.data();
        g_nPreviewWidth = width;
        g_nPreviewHeight = height;
    }
    ~PreviewFixture()
    {
        g_pPreviewBits = nullptr;
        g_nPreviewWidth = g_nPreviewHeight = 0;
        SetPreview(kPreviewAllChannels, false, false, false);
    }
    PreviewFixture(const PreviewFixture&) = delete;
    PreviewFixture& operator=(const PreviewFixture&) = delete;

    void Set(int x, int y, COLORREF colour)
    {
        BYTE* pixel = &m_bits[(size_t(m_height - 1 - y) * m_width + x) * 4];
        pixel[0] = GetBValue(colour);
        pixel[1] = GetGValue(colour);
        pixel[2] = GetRValue(colour);
        pixel[3] = 0x5A; // never read
    }
    void Fill(int left, int top, int right, int bottom, COLORREF colour)
    {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Set(x, y, colour);
    }

    static void SetPreview(int channel, bool gray, bool highlights, bool shadows)
    {
        g_nPreviewChannel = channel;
        g_bPreviewGray = gray;
        g_bAlertHighlights = highlights;
        g_bAlertShadows = shadows;
    }

private:
    int m_width;
    int m_height;
    std::vector<BYTE> m_bits;
};
