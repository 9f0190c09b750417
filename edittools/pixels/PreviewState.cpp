#include "edittools/pixels/PreviewState.h"

int g_nPreviewChannel = kPreviewAllChannels;
bool g_bPreviewGray = false;
bool g_bAlertHighlights = false;
bool g_bAlertShadows = false;

BYTE* g_pPreviewBits = nullptr;
int g_nPreviewWidth = 0;
int g_nPreviewHeight = 0;
BYTE* g_pLevelsBits = nullptr;
int g_nLevelsWidth = 0;
int g_nLevelsHeight = 0;
