#pragma once
#include "framework/windows/Wnd.h"

// Statistics of the last capture of the host's image view: pure-black and pure-white pixel counts and
// the end-bin facts of the green and blue curves. A window object that never gets a window.
class Histogramme : public CWnd
{
public:
    Histogramme() = default;
    ~Histogramme() override = default;

    // The end-bin facts of green and blue from the normalised curves and the counts of one capture, in
    // the channel order red, green, blue, luminance. Each channel is compared with its own highest value.
    void ComputeStatistics(const int (&norm)[4][256], const UINT (&count)[4][256]);

    UINT m_nBlackPixels = 0;
    UINT m_nWhitePixels = 0;
    bool m_bGreenPeakAt255 = false;
    bool m_bGreenPeakAt0 = false;
    bool m_bBluePeakAt255 = false;
    bool m_bBluePeakAt0 = false;
    bool m_bGreenEmptyAt255 = false;
    bool m_bGreenEmptyAt0 = false;
    bool m_bBlueEmptyAt255 = false;
    bool m_bBlueEmptyAt0 = false;
};
