#pragma once
#include <windows.h>

// How the host's image view is previewed: one channel or all, gray, and the clipping alerts. Set by the
// preview buttons, read by the filter every capture applies. User-interface thread only.
enum PreviewChannel
{
    kPreviewRed = 0,
    kPreviewGreen = 1,
    kPreviewBlue = 2,
    kPreviewAllChannels = 3
};
extern int g_nPreviewChannel;
extern bool g_bPreviewGray;
extern bool g_bAlertHighlights;
extern bool g_bAlertShadows;

// The two captures the pixel functions work on: 32-bit, bottom-up, blue-green-red-unused bytes. Each is
// set only while its capture runs; a null pointer means no capture.
extern BYTE* g_pPreviewBits;
extern int g_nPreviewWidth;
extern int g_nPreviewHeight;
extern BYTE* g_pLevelsBits;
extern int g_nLevelsWidth;
extern int g_nLevelsHeight;
