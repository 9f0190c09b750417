#include "edittools/histogram/HistogramPanel.h"

#include "edittools/pixels/PreviewPixels.h"
#include "edittools/pixels/PreviewState.h"

#include <algorithm>

namespace {

UINT MaximumOf(const UINT (&counts)[256])
{
    return *std::max_element(std::begin(counts), std::end(counts));
}

void Normalise(const UINT (&counts)[256], UINT divisor, int (&norm)[256])
{
    for (int bin = 0; bin < 256; ++bin)
        norm[bin] = divisor == 0 ? 0 : static_cast<int>(0.5 + counts[bin] * 100.0 / divisor);
}

} // namespace

void HistogramPanel::CountPreviewCapture(int left, int top, int right, int bottom)
{
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y) {
            FilterPreviewPixel(x, y);
            const COLORREF colour = GetPreviewPixel(x, y);
            const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
            ++m_nCount[Red][r];
            ++m_nCount[Green][g];
            ++m_nCount[Blue][b];
            ++m_nCount[Luminance][PreviewLuma(r, g, b)];
            if (g != 0 && r == 255 && g == 255 && b == 255)
                ++m_stats.m_nWhitePixels;
            else if (g == 0 && r == 0 && b == 0)
                ++m_stats.m_nBlackPixels;
        }

    const double area = static_cast<double>(bottom - top + 1) * (right - left + 1);
    const UINT clipped[ClipFigureCount] = {
        m_nCount[Red][255], m_nCount[Green][255], m_nCount[Blue][255], m_stats.m_nWhitePixels, m_nCount[Luminance][255],
        m_nCount[Red][0],   m_nCount[Green][0],   m_nCount[Blue][0],   m_stats.m_nBlackPixels, m_nCount[Luminance][0],
    };
    for (size_t i = 0; i < m_dClipPercent.size(); ++i)
        m_dClipPercent[i] = static_cast<UINT>(clipped[i] * 100u) / area;

    const UINT commonMaximum =
        std::max({MaximumOf(m_nCount[Red]), MaximumOf(m_nCount[Green]), MaximumOf(m_nCount[Blue])});
    m_bCommonScale = g_nPreviewChannel == kPreviewAllChannels;
    for (Channel channel : {Red, Green, Blue})
        Normalise(m_nCount[channel], m_bCommonScale ? commonMaximum : MaximumOf(m_nCount[channel]), m_nNorm[channel]);
    Normalise(m_nCount[Luminance], MaximumOf(m_nCount[Luminance]), m_nNorm[Luminance]);
    m_stats.ComputeStatistics(m_nNorm, m_nCount);
}
