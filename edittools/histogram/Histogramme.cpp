#include "edittools/histogram/Histogramme.h"

#include <algorithm>

namespace {

struct EndFacts
{
    bool peakAt255, peakAt0, emptyAt255, emptyAt0;
};

EndFacts EndFactsOf(const int (&norm)[256], const UINT (&count)[256])
{
    const int highest = *std::max_element(std::begin(norm), std::end(norm));
    return {norm[255] == highest, norm[0] == highest, count[255] == 0, count[0] == 0};
}

} // namespace

void Histogramme::ComputeStatistics(const int (&norm)[4][256], const UINT (&count)[4][256])
{
    const EndFacts green = EndFactsOf(norm[1], count[1]);
    const EndFacts blue = EndFactsOf(norm[2], count[2]);
    m_bGreenPeakAt255 = green.peakAt255;
    m_bGreenPeakAt0 = green.peakAt0;
    m_bGreenEmptyAt255 = green.emptyAt255;
    m_bGreenEmptyAt0 = green.emptyAt0;
    m_bBluePeakAt255 = blue.peakAt255;
    m_bBluePeakAt0 = blue.peakAt0;
    m_bBlueEmptyAt255 = blue.emptyAt255;
    m_bBlueEmptyAt0 = blue.emptyAt0;
}
