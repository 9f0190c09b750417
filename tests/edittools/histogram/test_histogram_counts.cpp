#include "tests/support/gtest_native.h"

#include "edittools/histogram/HistogramPanel.h"
#include "tests/edittools/PreviewFixture.h"

#include <numeric>

namespace {

HistogramPanel MakePanel()
{
    return HistogramPanel(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

UINT Sum(const UINT (&counts)[256])
{
    return std::accumulate(std::begin(counts), std::end(counts), 0u);
}

} // namespace

TEST(HistogramCounts, AllBlackSitsInBinZeroEverywhere)
{
    PreviewFixture capture(10, 8, RGB(0, 0, 0));
    HistogramPanel panel = MakePanel();
    panel.CountPreviewCapture(0, 0, 9, 7);
    for (int channel = 0; channel < HistogramPanel::ChannelCount; ++channel) {
        EXPECT_EQ(panel.m_nCount[channel][0], 80u) << channel;
        EXPECT_EQ(panel.m_nNorm[channel][0], 100) << channel;
        EXPECT_EQ(Sum(panel.m_nCount[channel]), 80u) << channel;
    }
    EXPECT_EQ(panel.m_stats.m_nBlackPixels, 80u);
    EXPECT_EQ(panel.m_stats.m_nWhitePixels, 0u);
    const std::array<double, 10> expected{0, 0, 0, 0, 0, 100, 100, 100, 100, 100};
    EXPECT_EQ(panel.m_dClipPercent, expected);
    // Green and blue are highest at the left end and have pixels there, none at the right end.
    EXPECT_TRUE(panel.m_stats.m_bGreenPeakAt0);
    EXPECT_FALSE(panel.m_stats.m_bGreenPeakAt255);
    EXPECT_FALSE(panel.m_stats.m_bGreenEmptyAt0);
    EXPECT_TRUE(panel.m_stats.m_bGreenEmptyAt255);
    EXPECT_TRUE(panel.m_stats.m_bBluePeakAt0);
    EXPECT_TRUE(panel.m_stats.m_bBlueEmptyAt255);
}

TEST(HistogramCounts, PureBlackAndWhiteAndLuminanceBins)
{
    const struct
    {
        COLORREF pixel;
        bool black, white;
        int luminanceBin;
    } cases[] = {
        {RGB(255, 255, 255), false, true, 255}, {RGB(255, 255, 254), false, false, 255},
        {RGB(0, 0, 5), false, false, 1},        {RGB(0, 255, 0), false, false, 150},
        {RGB(1, 0, 0), false, false, 0}, // 0.299 + 0.5 truncates to 0
        {RGB(0, 1, 0), false, false, 1}, // 0.587 + 0.5
        {RGB(0, 0, 0), true, false, 0},
    };
    for (const auto& c : cases) {
        PreviewFixture capture(1, 1, c.pixel);
        HistogramPanel panel = MakePanel();
        panel.CountPreviewCapture(0, 0, 0, 0);
        EXPECT_EQ(panel.m_stats.m_nBlackPixels, c.black ? 1u : 0u) << std::hex << c.pixel;
        EXPECT_EQ(panel.m_stats.m_nWhitePixels, c.white ? 1u : 0u) << std::hex << c.pixel;
        EXPECT_EQ(panel.m_nCount[HistogramPanel::Luminance][c.luminanceBin], 1u) << std::hex << c.pixel;
        EXPECT_EQ(panel.m_nCount[HistogramPanel::Red][GetRValue(c.pixel)], 1u);
        EXPECT_EQ(panel.m_nCount[HistogramPanel::Green][GetGValue(c.pixel)], 1u);
        EXPECT_EQ(panel.m_nCount[HistogramPanel::Blue][GetBValue(c.pixel)], 1u);
    }
}

TEST(HistogramCounts, HalvesGoUpWhenNormalising)
{
    // One green pixel at 10 against 200 or 201 pixels at 0: 0.5 + 0.5 rounds to 1, 0.4975 + 0.5 to 0.
    const struct
    {
        int pixels;
        int expected;
    } cases[] = {{201, 1}, {202, 0}};
    for (const auto& c : cases) {
        PreviewFixture capture(c.pixels, 1, RGB(0, 0, 0));
        capture.Set(0, 0, RGB(0, 10, 0));
        PreviewFixture::SetPreview(kPreviewGreen, false, false, false); // green on its own scale
        HistogramPanel panel = MakePanel();
        panel.CountPreviewCapture(0, 0, c.pixels - 1, 0);
        EXPECT_EQ(panel.m_nNorm[HistogramPanel::Green][10], c.expected) << c.pixels;
    }
}

TEST(HistogramCounts, AllChannelsShareOneScaleAndASingleChannelGivesEachItsOwn)
{
    // Red at 200 on 6 pixels, green at 100 on 3 of them: red holds the common maximum.
    PreviewFixture capture(6, 1, RGB(200, 0, 50));
    capture.Fill(0, 0, 2, 0, RGB(200, 100, 50));
    HistogramPanel panel = MakePanel();
    panel.CountPreviewCapture(0, 0, 5, 0);
    EXPECT_TRUE(panel.m_bCommonScale);
    EXPECT_EQ(panel.m_nNorm[HistogramPanel::Red][200], 100);
    EXPECT_EQ(panel.m_nNorm[HistogramPanel::Green][100], 50);
    EXPECT_EQ(panel.m_nNorm[HistogramPanel::Green][0], 50);
    EXPECT_EQ(panel.m_nNorm[HistogramPanel::Blue][50], 100);
    // The end flags compare green with its own highest value, not with the common one.
    EXPECT_TRUE(panel.m_stats.m_bGreenPeakAt0);

    PreviewFixture::SetPreview(kPreviewGreen, false, false, false);
    HistogramPanel single = MakePanel();
    single.CountPreviewCapture(0, 0, 5, 0);
    EXPECT_FALSE(single.m_bCommonScale);
    // Filtered to green: red and blue now sit at 0 everywhere, each normalised by its own maximum.
    EXPECT_EQ(single.m_nNorm[HistogramPanel::Red][0], 100);
    EXPECT_EQ(single.m_nNorm[HistogramPanel::Green][100], 100);
    EXPECT_EQ(single.m_nNorm[HistogramPanel::Blue][0], 100);
    EXPECT_EQ(single.m_nCount[HistogramPanel::Red][200], 0u);
}

TEST(HistogramCounts, EndFlagsOfEmptyTiedAndBarelyPresentEnds)
{
    Histogramme stats;
    int norm[4][256] = {};
    UINT count[4][256] = {};
    stats.ComputeStatistics(norm, count); // nothing counted: both ends tie at 0
    EXPECT_TRUE(stats.m_bGreenPeakAt0 && stats.m_bGreenPeakAt255 && stats.m_bBluePeakAt0 && stats.m_bBluePeakAt255);
    EXPECT_TRUE(stats.m_bGreenEmptyAt0 && stats.m_bGreenEmptyAt255);

    norm[1][0] = norm[1][255] = 100;
    norm[1][7] = 40;
    count[1][255] = 1; // one pixel at 255 that normalises to 0 elsewhere still counts
    norm[2][9] = 100;
    norm[2][255] = 0;
    count[2][255] = 1;
    stats.ComputeStatistics(norm, count);
    EXPECT_TRUE(stats.m_bGreenPeakAt0 && stats.m_bGreenPeakAt255);
    EXPECT_FALSE(stats.m_bGreenEmptyAt255);
    EXPECT_FALSE(stats.m_bBluePeakAt255 || stats.m_bBluePeakAt0);
    EXPECT_FALSE(stats.m_bBlueEmptyAt255);
    EXPECT_TRUE(stats.m_bBlueEmptyAt0);
}
