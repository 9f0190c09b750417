#include "tests/support/gtest_native.h"

#include "LayoutCheck.h"
#include "OptionsTestSupport.h"
#include "Screenshot.h"
#include "UserActions.h"
#include "settings/Language.h"
#include "resources/OptionsResource.h"

#include <string>

// The options dialog as the user sees it, in both languages: nothing clipped or overlapping, at
// opening and with the widest texts its labels take; a picture of each for the record.
namespace {
std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}
} // namespace

// Runs with the language flag set (French) and cleared (English).
class InEachLanguage : public testing::TestWithParam<bool>
{
protected:
    void SetUp() override { g_bFrench = GetParam(); }
    void TearDown() override { g_bFrench = false; }
};

TEST_P(InEachLanguage, NothingIsClippedOrOverlapping)
{
    const bool french = GetParam();
    PostParams settings = PostParams::Defaults();
    settings.WatermarkEnable = 1;
    EditInDialog(settings, [&](HWND dialog) {
        BringToFront(dialog);
        ScreenColorOf(GetDlgItem(dialog, IDC_FRAME_SWATCH), settings.FrameColor);
        SaveWindowPicture(dialog,
                          std::string(OPTIONS_SCREENSHOT_DIR) + (french ? "/options-fr.png" : "/options-en.png"));
        EXPECT_EQ(Joined(FindLayoutFaults(dialog)), "") << "at opening";

        for (int trackbar : {IDC_SHADOW_TRANSPARENCY, IDC_SHADOW_BLUR, IDC_RESIZE_SHARPENING, IDC_WATERMARK_SIZE})
            SlideTo(dialog, trackbar, 10);
        Click(dialog, 1156);
        EXPECT_EQ(ItemText(dialog, IDC_SHADOW_ANGLE_LABEL), u"Angle (-135°)");
        EXPECT_EQ(Joined(FindLayoutFaults(dialog)), "") << "with the widest values";
    });
}

namespace {
struct Caption
{
    int id;
    std::u16string english, french;
};
const Caption kCaptions[] = {
    {IDC_BORDER_GROUP, u"Border", u"Bordure"},
    {IDC_BORDER_THICKNESS_LABEL, u"Thickness", u"Epaisseur"},
    {IDC_SHADOW_GROUP, u"Shadow ( *WARNING* : this function can be very slow : several minutes if Blur is high)",
     u"Ombre ( *ATTENTION* : cette fonction peut être très lente : plusieurs minutes si la valeur du flou est élevée)"},
    {IDC_LEGEND_COLOR, u"Color", u"Couleur"},
    {IDC_CANEVAS_SAME_SIZE, u"Same size in all directions", u"Taille identique dans toutes les directions"},
    {IDC_FRAME_INNER_LABEL, u"Inner Bevel", u"Biseau interne"},
    {IDC_DATE_FONT, u"Font", u"Police"},
    {IDC_WATERMARK_SHIFT_LABEL, u"Shift", u"Décalage"},
    {IDC_LEGEND_ON_CANVAS, u"On Canvas", u"Sur le canevas"},
    {IDC_WATERMARK_GROUP, u"Watermark", u"Signature"},
    {IDC_WATERMARK_BROWSE, u"Browse...", u"Ouvrir..."},
    {IDC_RESIZE_GROUP, u"Resize and Sharpen", u"Redimensionnement et Accentuation"},
    {IDC_RESIZE_FIRST, u"Resize First", u"Redim. d'abord"},
    {IDC_RESIZE_UNIT, u"Unit %", u"Unité %"},
    {IDC_RESIZE_SIZE_LABEL, u"Width     x    Height", u"Largeur  x  Hauteur"},
    // Labels that show a value
    {IDC_SHADOW_TRANSPARENCY_LABEL, u"Transparency (30%)", u"Transparence (30%)"},
    {IDC_SHADOW_BLUR_LABEL, u"Blur (20%)", u"Flou (20%)"},
    {IDC_RESIZE_SHARPENING_LABEL, u"Sharpening Level (5)", u"Accentuation (5)"},
    {IDC_WATERMARK_SIZE_LABEL, u"Size (1)", u"Taille (1)"},
    // The same in both languages
    {IDOK, u"OK", u"OK"},
    {IDCANCEL, u"Annuler", u"Annuler"},
    {IDC_SHADOW_DISTANCE_LABEL, u"Distance", u"Distance"},
    {IDC_DATE_POSITION_LABEL, u"Position", u"Position"},
    {IDC_DATE_ORIENT_180, u"180°", u"180°"},
    {IDC_SHADOW_ANGLE_LABEL, u"Angle (-45°)", u"Angle (-45°)"},
};
} // namespace

TEST_P(InEachLanguage, CaptionsFollowTheLanguageFlag)
{
    const bool french = GetParam();
    PostParams settings = PostParams::Defaults();
    settings.ShadowTransparency = 3;
    settings.ShadowBlur = 2;
    settings.ResizeSharpeningLevel = 5;
    settings.WatermarkSize = 1;
    settings.ShadowAngle = 7;
    EditInDialog(settings, [&](HWND dialog) {
        EXPECT_EQ(TextOf(dialog), u"Larkspur Options");
        for (const Caption& c : kCaptions)
            EXPECT_EQ(ItemText(dialog, c.id), french ? c.french : c.english) << "control " << c.id;
        SlideTo(dialog, IDC_SHADOW_TRANSPARENCY, 10);
        EXPECT_EQ(ItemText(dialog, IDC_SHADOW_TRANSPARENCY_LABEL),
                  french ? u"Transparence (100%)" : u"Transparency (100%)");
    });
}

INSTANTIATE_TEST_SUITE_P(Options, InEachLanguage, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });
