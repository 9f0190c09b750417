#include "tests/support/gtest_native.h"

#include "edittools/capture/ForeignPixels.h"
#include "edittools/levels/LevelEdits.h"
#include "edittools/levels/LevelSearch.h"
#include "edittools/levels/LevelsScan.h"

#include <string>
#include <vector>

// The levels room's rules without the host: the scan of one captured row, the conversions between
// the host's edits and the panel's kept values, and the three searches over a model of the host.
namespace {

constexpr COLORREF kFace = RGB(200, 200, 200);
constexpr COLORREF H = kLevelsHandleColour;
constexpr COLORREF W = kLevelsTrackColour;

// A capture `height` rows high whose scan row holds `row` from x = 0, the rest face colour.
void MakeCapture(CapturedPixels& capture, const std::vector<COLORREF>& row, int height = 64)
{
    ASSERT_TRUE(capture.Allocate(int(row.size()), height));
    const int scanRow = LevelsScanRow(0, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < int(row.size()); ++x) {
            const COLORREF c = y == scanRow ? row[size_t(x)] : kFace;
            BYTE* pixel = capture.Bits() + (size_t(height - 1 - y) * row.size() + size_t(x)) * 4;
            pixel[0] = GetBValue(c), pixel[1] = GetGValue(c), pixel[2] = GetRValue(c), pixel[3] = 0;
        }
}

} // namespace

TEST(LevelsScan, FindsEndsAndHandlesOnTheRow)
{
    struct Case
    {
        const char* what;
        std::vector<COLORREF> row;
        bool found;
        int leftEnd, blackX, whiteX, rightEnd;
    };
    const COLORREF F = kFace;
    const Case cases[] = {
        {"track before the black handle", {F, W, W, H, W, W, H, H, W, F}, true, 1, 3, 7, 8},
        {"a handle pixel first is the left end", {H, W, W, W, H, F}, true, 0, 0, 4, 4},
        {"one run of handle colour", {F, W, H, H, H, W, F}, true, 1, 2, 4, 5},
        {"track only", {F, W, W, W, F}, false, 1, -1, -1, 3},
        {"nothing", {F, F, F}, false, -7, -1, -1, -7},
    };
    for (const Case& c : cases) {
        CapturedPixels capture;
        MakeCapture(capture, c.row);
        LevelsScan scan;
        scan.leftEnd = scan.rightEnd = -7; // written only when found
        EXPECT_EQ(ScanLevelsCapture(capture, scan), c.found) << c.what;
        EXPECT_EQ(scan.leftEnd, c.leftEnd) << c.what;
        EXPECT_EQ(scan.blackX, c.blackX) << c.what;
        EXPECT_EQ(scan.whiteX, c.whiteX) << c.what;
        EXPECT_EQ(scan.rightEnd, c.rightEnd) << c.what;
        if (c.found) {
            EXPECT_EQ(scan.blackY, 16) << c.what;
        }
    }
}

TEST(LevelsScan, AControlUnder31PixelsHighHasNoScanRow)
{
    EXPECT_EQ(LevelsScanRow(0, 30), -1);
    EXPECT_EQ(LevelsScanRow(0, 31), 0);
    CapturedPixels capture;
    MakeCapture(capture, {W, H, W, H, W}, 31);
    LevelsScan scan;
    EXPECT_TRUE(ScanLevelsCapture(capture, scan));
    EXPECT_EQ(scan.whiteY, 0);
    ASSERT_TRUE(capture.Allocate(5, 30));
    EXPECT_FALSE(ScanLevelsCapture(capture, scan));
    EXPECT_EQ(scan.blackX, -1);
}

TEST(LevelEdits, HostTextsBecomeKeptValuesWithinTheirLimits)
{
    struct Case
    {
        int level;
        const char16_t* text;
        int kept;
    };
    const Case cases[] = {
        {kInputBlack, u"250", 250},    {kInputBlack, u"251", 0},    {kInputBlack, u"  12x", 12},
        {kInputBlack, u"abc", 0},      {kInputBlack, u"-3", 0},     {kInputWhiteGap, u"6", 249},
        {kInputWhiteGap, u"5", 0},     {kInputWhiteGap, u"255", 0}, {kInputWhiteGap, u"+200", 55},
        {kOutputBlack, u"255", 0},     {kOutputBlack, u"252", 99},  {kOutputBlack, u"0", 0},
        {kOutputWhiteGap, u"0", 0},    {kOutputWhiteGap, u"5", 98}, {kOutputWhiteGap, u"255", 0},
        {kOutputWhiteGap, u"128", 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeptLevelFromHostText(c.level, c.text), c.kept)
            << c.level << " " << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
}

TEST(LevelEdits, KeptValuesAreWrittenBackOnTheHostScale)
{
    struct Case
    {
        int level, value;
        const char16_t* text;
    };
    const Case cases[] = {
        {kInputBlack, 0, u"0"},  {kInputBlack, 17, u"17"},   {kInputWhiteGap, 0, u"255"},  {kInputWhiteGap, 249, u"6"},
        {kOutputBlack, 0, u"0"}, {kOutputBlack, 50, u"128"}, {kOutputWhiteGap, 0, u"255"}, {kOutputWhiteGap, 98, u"5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HostTextOfKeptLevel(c.level, c.value), c.text) << c.level << " " << c.value;
}

namespace {

// A host whose figure at each position is given by a function; it records the probes.
struct ModelHost
{
    explicit ModelHost(std::function<double(int)> figure) : figureAt(std::move(figure)) {}
    std::function<double(int)> figureAt;
    int position = 0;
    std::vector<int> probes;
    int stopAfter = -1; // the probe that fails, -1 for none
    SearchStop failure = SearchStop::None;

    SearchProbe Probe()
    {
        return {[this](int p) {
                    if (int(probes.size()) == stopAfter)
                        return failure;
                    probes.push_back(p);
                    position = p;
                    return SearchStop::None;
                },
                [this] { return figureAt(position); }};
    }
};

} // namespace

TEST(LevelSearch, SavingBlacksProbesAsTheHostAnswers)
{
    struct Case
    {
        const char* what;
        int start;
        std::function<double(int)> blackAt;
        std::vector<int> probes;
    };
    const Case cases[] = {
        {"never black", 3, [](int) { return 0.0; }, {0, -6, -9, -11, -12}},
        {"always black", 3, [](int) { return 1.0; }, {0, 6, 9, 11, 12}},
        {"black below 3", 5, [](int p) { return p < 3 ? 2.0 : 0.0; }, {0, 6, 3, 1, 2, 3}},
        {"a trackbar at 0 goes to -12 first", 0, [](int) { return 0.0; }, {-12, 0, -6, -9, -11, -12}},
    };
    for (const Case& c : cases) {
        ModelHost host(c.blackAt);
        host.position = c.start;
        EXPECT_EQ(SearchSavingBlacks(c.start, host.Probe()), SearchStop::None) << c.what;
        EXPECT_EQ(host.probes, c.probes) << c.what;
    }
}

TEST(LevelSearch, PointSearchesEndAtTheFirstPositionUnderTheLimit)
{
    // Luminance at 255 falls as the white point moves right; at 0 rises as the black point does.
    ModelHost white([](int x) { return x < 140 ? 3.0 : x == 140 ? kWhitePointClipLimit : 0.01; });
    EXPECT_EQ(SearchBestWhitePoint(10, 263, white.Probe()), SearchStop::None);
    EXPECT_EQ(white.position, 141);
    // Exactly at the limit counts as too high in the search, which so runs to the right end, where the
    // stepping, which wants more than the limit, does not go on.
    ModelHost edge([](int x) { return x < 140 ? 3.0 : kWhitePointClipLimit; });
    EXPECT_EQ(SearchBestWhitePoint(10, 263, edge.Probe()), SearchStop::None);
    EXPECT_EQ(edge.position, 263);
    EXPECT_EQ(edge.probes.back(), 263);
    ModelHost black([](int x) { return x > 60 ? 2.0 : 0.0; });
    EXPECT_EQ(SearchBestBlackPoint(4, 250, black.Probe()), SearchStop::None);
    EXPECT_EQ(black.position, 60);
    EXPECT_LE(black.probes.size(), 9u);
}

TEST(LevelSearch, AFailedProbeEndsTheSearchAtOnce)
{
    for (SearchStop failure : {SearchStop::NoHandles, SearchStop::DidNotMove, SearchStop::CaptureFailed}) {
        ModelHost white([](int) { return 5.0; });
        white.stopAfter = 2;
        white.failure = failure;
        EXPECT_EQ(SearchBestWhitePoint(10, 263, white.Probe()), failure);
        EXPECT_EQ(white.probes.size(), 2u);
        ModelHost blacks([](int) { return 5.0; });
        blacks.stopAfter = 0;
        blacks.failure = failure;
        EXPECT_EQ(SearchSavingBlacks(0, blacks.Probe()), failure);
        EXPECT_TRUE(blacks.probes.empty());
    }
}

TEST(LevelSearch, TheTimeLimitStopsTheNextProbe)
{
    ModelHost slow([](int) { return 5.0; });
    SearchProbe probe = slow.Probe();
    probe.moveTo = [&, inner = probe.moveTo](int p) {
        Sleep(30);
        return inner(p);
    };
    EXPECT_EQ(SearchBestBlackPoint(4, 250, WithTimeLimit(probe, 70)), SearchStop::TimeLimit);
    EXPECT_GE(slow.probes.size(), 2u);
    EXPECT_LE(slow.probes.size(), 4u);
}
