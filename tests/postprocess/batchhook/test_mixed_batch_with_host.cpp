#include "tests/support/gtest_native.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "framework/app/WinApp.h"
#include "postprocess/finishing/MagickHeaders.h"
#include "postprocess/options/PostParams.h"
#include "tests/support/ProgramBesideHost.h"
#include "tests/postprocess/PixelCompare.h"

#include <algorithm>
#include <string>
#include <vector>

// A whole batch of JPEG and TIFF files, from the click on "Execute Batch" to the finished files on disk:
// the simulated host converts, the program finishes each file once it is complete.

namespace {

// The program's own profile, which this test writes the finishing settings into.
CWinApp theApp(TEXT("Ostrawind"));
constexpr LPCTSTR kSettingsRoot = TEXT("Software\\Ostrawind");

constexpr int kRed = RGB(255, 0, 0);
constexpr int kGreen = RGB(0, 255, 0);
constexpr int kBlue = RGB(0, 0, 255);

// Border, canvas and frame only, each in a colour of its own. On the host's 400 x 300 images the size
// scale is 125 (a quarter of the diagonal), so: border 10 px, canvas 20 px on each side, frame 24 px
// of which 2 px bevel on either edge.
PostParams OutlineSettings()
{
    PostParams p = PostParams::Defaults();
    p.DateEnable = 0;
    p.LegendEnable = 0;
    p.WatermarkEnable = 0;
    p.ShadowEnable = 0;
    p.ResizeEnable = 0;
    p.BorderEnable = 1;
    p.BorderColor = kRed;
    p.BorderThickness = 80;
    p.CanevasEnable = 1;
    p.CanevasColor = kGreen;
    p.CanevasSameSize = 1;
    p.CanevasTop = p.CanevasBottom = p.CanevasLeft = p.CanevasRight = 160;
    p.FrameEnable = 1;
    p.FrameColor = kBlue;
    p.FrameSize = 160;
    p.FrameInnerSize = 16;
    p.FrameOuterSize = 16;
    return p;
}

constexpr int kFinishedWidth = 400 + 2 * (10 + 20 + 24);
constexpr int kFinishedHeight = 300 + 2 * (10 + 20 + 24);

struct Band
{
    const char* name;
    int inset; // distance from the image's edge, in the middle of the band
    int color;
};
const Band kBands[] = {{"frame", 12, kBlue}, {"canvas", 34, kGreen}, {"border", 49, kRed}};

int Channel(int color, int shift)
{
    return (color >> shift) & 0xFF;
}

// JPEG keeps a flat band's colour only approximately; TIFF keeps it exactly.
bool Near(int actual, int expected, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance)
            return false;
    return true;
}

class MixedBatch : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
        theApp.SetRegistryKey(TEXT("Ostrawind"));
        OutlineSettings().Save();
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot); }
};

} // namespace

TEST_F(MixedBatch, EveryJpegAndTiffIsFinishedOnDiskAndItsRowReadsOk)
{
    const std::u16string output = hostsim::FreshTempFolder(u"mixed-batch");
    // "TIFF + JPEG": the host writes both files for each source, the TIFF first.
    ProgramBesideHost run(BatchScenario({"C:\\raw\\IMG_0001.CR2", "C:\\raw\\IMG_0002.CR2"}, output, 3,
                                        "[image]\nout_w=400\nout_h=300\n"));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.ButtonReady());
    run.ClickExecuteBatch();

    const std::vector<std::u16string> names = {u"IMG_0001.TIF", u"IMG_0001.JPG", u"IMG_0002.TIF", u"IMG_0002.JPG"};
    std::vector<std::u16string> states;
    EXPECT_TRUE(WaitUntil(
        [&] {
            states = run.TaskStates();
            return states.size() == names.size() &&
                   std::all_of(states.begin(), states.end(), [](const std::u16string& s) { return s == u"OK"; });
        },
        60000))
        << testing::PrintToString(states.size()) << " rows";
    const std::vector<std::u16string> files = run.TaskFiles();
    for (const std::u16string& name : names)
        EXPECT_NE(std::find_if(files.begin(), files.end(),
                               [&](const std::u16string& row) { return row.find(name) != std::u16string::npos; }),
                  files.end())
            << ToUtf8(name) << " has a row";

    for (const std::u16string& name : names) {
        SCOPED_TRACE(ToUtf8(name));
        const bool tiff = name.ends_with(u".TIF");
        Magick::Image image;
        ASSERT_NO_THROW(image.read(ToNativePath(output + u"\\" + name)));
        EXPECT_EQ(image.magick(), tiff ? "TIFF" : "JPEG") << "written back in the host's format";
        ASSERT_EQ(image.columns(), size_t(kFinishedWidth));
        ASSERT_EQ(image.rows(), size_t(kFinishedHeight));

        const int tolerance = tiff ? 0 : 48;
        const int right = kFinishedWidth - 1;
        const int bottom = kFinishedHeight - 1;
        const int middleX = kFinishedWidth / 2;
        const int middleY = kFinishedHeight / 2;
        for (const Band& band : kBands) {
            SCOPED_TRACE(band.name);
            for (const auto& [x, y] : {std::pair{band.inset, middleY}, std::pair{right - band.inset, middleY},
                                       std::pair{middleX, band.inset}, std::pair{middleX, bottom - band.inset}}) {
                const int color = PixelColor(image, x, y);
                EXPECT_TRUE(Near(color, band.color, tolerance))
                    << "at " << x << "," << y << ": " << std::hex << color << " instead of " << band.color;
            }
        }
    }
}
