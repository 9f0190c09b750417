#include "tests/support/gtest_native.h"

#include "OptionsTestSupport.h"
#include "UserActions.h"
#include "postprocess/options/PostParamsConfigDialog.h"
#include "resources/OptionsResource.h"
#include "framework/text/TextConvert.h"
#include "tests/postprocess/TestImages.h"

#include <colordlg.h>
#include <commdlg.h>
#include <dlgs.h>

#include <algorithm>
#include <string>

// The colour, font and watermark pickers, answered as a user answers the system's dialogs.
namespace {
struct ColorCase
{
    int button, swatch;
    int PostParams::*field;
    COLORREF chosen;
};
const ColorCase kColorCases[] = {
    {IDC_BORDER_COLOR, IDC_BORDER_SWATCH, &PostParams::BorderColor, RGB(200, 10, 10)},
    {IDC_SHADOW_COLOR, IDC_SHADOW_SWATCH, &PostParams::ShadowColor, RGB(10, 200, 10)},
    {IDC_CANEVAS_COLOR, IDC_CANEVAS_SWATCH, &PostParams::CanevasColor, RGB(10, 10, 200)},
    {IDC_FRAME_COLOR, IDC_FRAME_SWATCH, &PostParams::FrameColor, RGB(200, 200, 10)},
    {IDC_DATE_COLOR, IDC_DATE_SWATCH, &PostParams::DateColor, RGB(10, 200, 200)},
    {IDC_LEGEND_COLOR, IDC_LEGEND_SWATCH, &PostParams::LegendColor, RGB(200, 10, 200)},
};

std::u16string FaceOf(const LOGFONTA& font)
{
    return std::u16string(font.lfFaceName, font.lfFaceName + strlen(font.lfFaceName));
}
} // namespace

TEST(OptionsPickers, EachColourButtonPaintsItsSwatchAndSetsItsColour)
{
    PostParams settings = AllStepsOn();
    for (const ColorCase& c : kColorCases)
        settings.*c.field = 0x808080;
    const PostParams result = EditInDialog(settings, [](HWND dialog) {
        BringToFront(dialog);
        for (const ColorCase& c : kColorCases) {
            EXPECT_EQ(ScreenColorOf(GetDlgItem(dialog, c.swatch), 0x808080), 0x808080u) << "swatch " << c.swatch;
            ClickLater(dialog, c.button);
            AnswerColorDialog(c.chosen);
            EXPECT_EQ(ScreenColorOf(GetDlgItem(dialog, c.swatch), c.chosen), c.chosen) << "swatch " << c.swatch;
        }
        Click(dialog, IDOK);
    });
    for (const ColorCase& c : kColorCases)
        EXPECT_EQ(result.*c.field, static_cast<int>(c.chosen)) << "button " << c.button;
}

TEST(OptionsPickers, CustomColoursAreSharedByAllPickersAndOutliveTheDialog)
{
    std::fill(std::begin(g_customColors), std::end(g_customColors), 0xFFFFFF);
    const COLORREF custom = RGB(12, 34, 56);
    EditInDialog(AllStepsOn(), [&](HWND dialog) {
        ClickLater(dialog, IDC_BORDER_COLOR);
        AnswerColorDialogAddingCustom(custom);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(g_customColors[0], custom);

    const PostParams result = EditInDialog(AllStepsOn(), [](HWND dialog) {
        ClickLater(dialog, IDC_LEGEND_COLOR);
        AnswerColorDialogWithFirstCustom();
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result.LegendColor, static_cast<int>(custom)) << "another picker, another opening";
}

TEST(OptionsPickers, FontButtonsWriteTheChosenFontIntoTheirField)
{
    const PostParams result = EditInDialog(AllStepsOn(), [](HWND dialog) {
        ClickLater(dialog, IDC_DATE_FONT);
        AnswerFontDialog(u"Tahoma", 20);
        ClickLater(dialog, IDC_LEGEND_FONT);
        AnswerFontDialog(u"Tahoma", 36);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(FaceOf(result.DateFont), u"Tahoma");
    EXPECT_EQ(result.DateFont.lfHeight, -MulDiv(20, 96, 72));
    EXPECT_EQ(FaceOf(result.LegendFont), u"Tahoma");
    EXPECT_EQ(result.LegendFont.lfHeight, -MulDiv(36, 96, 72));
}

TEST(OptionsPickers, BrowseShowsAndKeepsTheChosenWatermark)
{
    TempFolder folder;
    const std::u16string mark = folder.File(u"signature é.png");
    WriteFileBytes(mark, MakeWatermarkPng(16, 16));
    const PostParams result = EditInDialog(AllStepsOn(), [&](HWND dialog) {
        ClickLater(dialog, IDC_WATERMARK_BROWSE);
        AnswerOpenFileDialog(mark);
        EXPECT_EQ(ItemText(dialog, IDC_WATERMARK_FILE), mark);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(PostParams::GetText(result.WatermarkFilename), mark);
}

// The settings keep the path in the system's code page (1252 here): a path with other letters is
// refused when it is chosen, since it would not read back.
TEST(OptionsPickers, BrowseRefusesAWatermarkWhosePathTheSettingsCannotKeep)
{
    TempFolder folder;
    const std::u16string mark = folder.File(u"подпись.png");
    WriteFileBytes(mark, MakeWatermarkPng(16, 16));
    PostParams settings = AllStepsOn();
    PostParams::SetText(settings.WatermarkFilename, u"C:\\marks\\old.png");
    std::u16string said;
    const PostParams result = EditInDialog(settings, [&](HWND dialog) {
        ClickLater(dialog, IDC_WATERMARK_BROWSE);
        AnswerOpenFileDialog(mark);
        said = AnswerMessageBox();
        EXPECT_EQ(ItemText(dialog, IDC_WATERMARK_FILE), u"C:\\marks\\old.png");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(said.rfind(u"Sorry, this watermark file can not be chosen:\n" + mark + u"\n", 0), 0u) << ToUtf8(said);
    EXPECT_NE(said.find(u"code page"), std::u16string::npos);
    EXPECT_EQ(PostParams::GetText(result.WatermarkFilename), u"C:\\marks\\old.png");
}

TEST(OptionsPickers, APickerClosedWithCancelChangesNothing)
{
    PostParams settings = AllStepsOn();
    settings.FrameColor = 0x123456;
    PostParams::SetText(settings.WatermarkFilename, u"C:\\marks\\old.png");
    const PostParams result = EditInDialog(settings, [](HWND dialog) {
        ClickLater(dialog, IDC_FRAME_COLOR);
        CancelDialogWithControl(COLOR_RED, u"Edit");
        ClickLater(dialog, IDC_DATE_FONT);
        CancelDialogWithControl(cmb1, u"ComboBox");
        ClickLater(dialog, IDC_WATERMARK_BROWSE);
        CancelDialogWithControl(cmb13, u"ComboBoxEx32");
        EXPECT_EQ(ItemText(dialog, IDC_WATERMARK_FILE), u"C:\\marks\\old.png");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result.FrameColor, 0x123456);
    EXPECT_EQ(memcmp(&result.DateFont, &settings.DateFont, sizeof(LOGFONTA)), 0);
    EXPECT_EQ(PostParams::GetText(result.WatermarkFilename), u"C:\\marks\\old.png");
}
