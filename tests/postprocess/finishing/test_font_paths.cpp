#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/FontFile.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "tests/postprocess/ListedFont.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/postprocess/TestImages.h"

#include "framework/text/TextConvert.h"

#include <windows.h>

#include <cstring>

// The font library opens font files by a narrow path; a user's own fonts may lie under a profile
// folder named in any script. The legend drawn with a font from such a path is the one drawn with the
// same font from a plain path.
TEST(FontFile, FontsUnderPathsOutsideTheAnsiCodePageAreDrawnWith)
{
    // As the program does at its start.
    ASSERT_TRUE(LoadImagePolicy());
    TempFolder folder;
    const TString image = folder.File(TEXT("photo.jpg"));
    // The photo finished with a legend in the face, or without a legend when there is none.
    auto finish = [&](const char* face) {
        WriteFileBytes(image, MakeJpeg(300, 200, ""));
        PostParams p = PostParams::Defaults();
        p.DateEnable = p.WatermarkEnable = p.ResizeEnable = 0;
        p.LegendEnable = face != nullptr;
        std::strcpy(p.LegendString, "Larkspur");
        if (face)
            std::strcpy(p.LegendFont.lfFaceName, face);
        const FinishResult result = FinishImageFile(image, p, false);
        EXPECT_TRUE(result.succeeded) << (face ? face : "no legend") << ": " << ToUtf8(result.errorMessage);
        return ReadFileBytes(image);
    };
    const TString font = FontsFolder() + TEXT("\\tahoma.ttf");
    const TString plainPath = folder.File(TEXT("plain.ttf"));
    const TString otherScripts = folder.File(TEXT("шрифт Ω 字体.ttf"));
    ASSERT_TRUE(CopyFile(font.c_str(), plainPath.c_str(), FALSE));
    ASSERT_TRUE(CopyFile(font.c_str(), otherScripts.c_str(), FALSE));
    const ListedFont plain(TEXT("Lks Plain Path Face (TrueType)"), plainPath);
    const ListedFont other(TEXT("Lks Other Scripts Face (TrueType)"), otherScripts);

    const std::string withPlainPath = finish("Lks Plain Path Face");
    EXPECT_TRUE(withPlainPath != finish(nullptr)) << "the legend is drawn";
    EXPECT_TRUE(finish("Lks Other Scripts Face") == withPlainPath);
}
