#include "tests/support/gtest_native.h"

#include "hostsim/RecipeFile.h"

namespace {

TEST(RecipeFile, RoundTripsEveryAdjustment)
{
    sim::Adjustments a;
    a.brightness = -7;
    a.style = 4;
    a.hue = 300;
    a.strength = 90;
    a.inBlack = 3, a.inWhite = 250, a.outBlack = 10, a.outWhite = 240;
    a.alertOver = true;
    std::string text = sim::FormatRecipe(a, u"Faithful", u"C:\\Pictures\\IMG 1.CR2");
    EXPECT_EQ(text.substr(0, 13), "DPPSIM-VRD 1\n");
    EXPECT_NE(text.find("source=C:\\Pictures\\IMG 1.CR2\n"), std::string::npos);
    EXPECT_EQ(sim::ParseRecipe(text), a);
}

TEST(RecipeFile, RefusesForeignFiles)
{
    EXPECT_FALSE(sim::ParseRecipe("brightness=3\n"));
    EXPECT_FALSE(sim::ParseRecipe(""));
}

TEST(PictureStyleFile, NameLineWinsOverTheFileTitle)
{
    EXPECT_EQ(sim::ParsePictureStyle("name=Warm evening\ntint=4,0,-4\n", u"C:\\s\\file.pf2").name, u"Warm evening");
    sim::PictureStyle untitled = sim::ParsePictureStyle("tint=1,2,3\n", u"C:\\s\\My style.pf2");
    EXPECT_EQ(untitled.name, u"My style");
    EXPECT_EQ(untitled.tint, (std::array<int, 3>{1, 2, 3}));
}

} // namespace
