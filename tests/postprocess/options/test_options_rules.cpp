#include "tests/support/gtest_native.h"

#include "OptionsTestSupport.h"
#include "UserActions.h"
#include "resources/OptionsResource.h"

#include <commctrl.h>

#include <map>
#include <set>
#include <vector>

// The rules that tie the options dialog's controls together, driven as a user drives them.
namespace {
std::map<int, bool> EnabledStates(HWND dialog)
{
    std::map<int, bool> states;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        states[GetDlgCtrlID(child)] = IsWindowEnabled(child) != FALSE;
    return states;
}

std::set<int> Changed(const std::map<int, bool>& before, const std::map<int, bool>& after)
{
    std::set<int> changed;
    for (const auto& [id, enabled] : after)
        if (before.at(id) != enabled)
            changed.insert(id);
    return changed;
}

std::set<int> Range(int first, int last, std::set<int> more = {})
{
    for (int id = first; id <= last; ++id)
        more.insert(id);
    return more;
}

struct GroupCase
{
    const char* name;
    int checkBox;
    std::set<int> controls;
};

const GroupCase kGroups[] = {
    {"border", IDC_BORDER_ENABLE, {1115, 1147, 1167, 1070, 1208}},
    {"shadow", IDC_SHADOW_ENABLE, Range(1151, 1158, {1144, 1149, 1165, 1071, 1148, 1150, 1217, 1218, 1219, 1220})},
    // The canvas also takes the "On Canvas" choice away from the date, legend and watermark.
    {"canvas", IDC_CANEVAS_ENABLE, {1116, 1163, 1074, 1075, 1072, 1073, 1161, 1162, 1159, 1160, 1139, 1182, 1200}},
    {"frame", IDC_FRAME_ENABLE, {1122, 1169, 1164, 1166, 1078, 1076, 1077, 1222, 1223, 1224}},
    {"date", IDC_DATE_ENABLE,
     Range(1126, 1134, {1136, 1135, 1068, 1226, 1139, 1138, 1211, 1212, 1213, 1214, 1227, 1236, 1080, 1234})},
    {"legend", IDC_LEGEND_ENABLE,
     Range(1170, 1177, {1179, 1178, 1187, 1182, 1181, 1206, 1207, 1209, 1210, 1231, 1146, 1237, 1079, 1233})},
    {"watermark", IDC_WATERMARK_ENABLE,
     Range(1190, 1198, {1189, 1188, 1200, 1199, 1201, 1202, 1203, 1204, 1225, 1238, 1081, 1235, 1240, 1239})},
    {"resize", IDC_RESIZE_ENABLE, {1228, 1221, 1184, 1215, 1186, 1229, 1185, 1216, 1230, 1183}},
};
} // namespace

class GroupEnabling : public testing::TestWithParam<GroupCase>
{};

TEST_P(GroupEnabling, CheckBoxSwitchesExactlyItsControls)
{
    const GroupCase& group = GetParam();
    EditInDialog(AllStepsOn(), [&](HWND dialog) {
        const auto allOn = EnabledStates(dialog);
        for (const auto& [id, enabled] : allOn)
            EXPECT_TRUE(enabled) << "control " << id << " with every step on";

        Click(dialog, group.checkBox);
        const auto groupOff = EnabledStates(dialog);
        EXPECT_EQ(Changed(allOn, groupOff), group.controls) << "switching the " << group.name << " off";

        Click(dialog, group.checkBox);
        EXPECT_EQ(Changed(groupOff, EnabledStates(dialog)), group.controls) << "switching the " << group.name << " on";
    });
}

INSTANTIATE_TEST_SUITE_P(EachGroup, GroupEnabling, testing::ValuesIn(kGroups),
                         [](const testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

TEST(OptionsDialogRules, StepsSwitchedOffAtOpeningShowTheirControlsDisabled)
{
    PostParams settings = AllStepsOn();
    settings.FrameEnable = 0;
    settings.ResizeEnable = 0;
    EditInDialog(settings, [](HWND dialog) {
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_FRAME_INNER));
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_RESIZE_SHARPENING));
        EXPECT_TRUE(IsItemEnabled(dialog, IDC_FRAME_ENABLE));
        EXPECT_TRUE(IsItemEnabled(dialog, IDC_FRAME_SWATCH));
        EXPECT_TRUE(IsItemEnabled(dialog, IDC_BORDER_THICKNESS));
    });
}

namespace {
constexpr int kNumberEdits[] = {IDC_BORDER_THICKNESS, IDC_SHADOW_DISTANCE, IDC_FRAME_SIZE,   IDC_FRAME_INNER,
                                IDC_FRAME_OUTER,      IDC_DATE_SHIFT,      IDC_LEGEND_SHIFT, IDC_WATERMARK_SHIFT,
                                IDC_CANEVAS_TOP,      IDC_CANEVAS_BOTTOM,  IDC_CANEVAS_LEFT, IDC_CANEVAS_RIGHT};

void PressKey(HWND dialog, int controlId, WPARAM key)
{
    SendDlgItemMessage(dialog, controlId, WM_KEYDOWN, key, 0);
    SendDlgItemMessage(dialog, controlId, WM_KEYUP, key, 0);
}
} // namespace

TEST(OptionsDialogRules, UpDownArrowsCountWholeNumbersFrom0To999)
{
    PostParams settings = AllStepsOn();
    settings.CanevasSameSize = 0;
    EditInDialog(settings, [&](HWND dialog) {
        for (int edit : kNumberEdits) {
            TypeInto(dialog, edit, u"998");
            PressKey(dialog, edit, VK_UP);
            PressKey(dialog, edit, VK_UP);
            EXPECT_EQ(ItemText(dialog, edit), u"999") << "edit " << edit;
            TypeInto(dialog, edit, u"1");
            PressKey(dialog, edit, VK_DOWN);
            PressKey(dialog, edit, VK_DOWN);
            EXPECT_EQ(ItemText(dialog, edit), u"0") << "edit " << edit;
        }
    });
}

TEST(OptionsDialogRules, EveryNumberEditIsCappedAt999)
{
    PostParams settings = AllStepsOn();
    settings.CanevasSameSize = 0;
    EditInDialog(settings, [&](HWND dialog) {
        for (int edit : kNumberEdits) {
            TypeInto(dialog, edit, u"1234");
            EXPECT_EQ(ItemText(dialog, edit), u"999") << "edit " << edit;
            TypeInto(dialog, edit, u"998");
            EXPECT_EQ(ItemText(dialog, edit), u"998") << "edit " << edit;
        }
    });
}

TEST(OptionsDialogRules, SameSizeKeepsTheFourMarginsEqual)
{
    PostParams settings = AllStepsOn();
    settings.CanevasSameSize = 0;
    settings.CanevasLeft = 10;
    settings.CanevasRight = 20;
    settings.CanevasTop = 30;
    settings.CanevasBottom = 40;
    const int margins[] = {IDC_CANEVAS_LEFT, IDC_CANEVAS_RIGHT, IDC_CANEVAS_TOP, IDC_CANEVAS_BOTTOM};
    const PostParams result = EditInDialog(settings, [&](HWND dialog) {
        TypeInto(dialog, IDC_CANEVAS_TOP, u"35");
        EXPECT_EQ(ItemText(dialog, IDC_CANEVAS_LEFT), u"10") << "unlinked margins stay apart";

        Click(dialog, IDC_CANEVAS_SAME_SIZE);
        for (int margin : margins)
            EXPECT_EQ(ItemText(dialog, margin), u"20") << "checking the box copies the right margin";

        TypeInto(dialog, IDC_CANEVAS_TOP, u"25");
        for (int margin : margins)
            EXPECT_EQ(ItemText(dialog, margin), u"25") << "margin " << margin;

        TypeInto(dialog, IDC_CANEVAS_BOTTOM, u"4321");
        for (int margin : margins)
            EXPECT_EQ(ItemText(dialog, margin), u"999") << "the cap spreads too, margin " << margin;

        Click(dialog, IDC_CANEVAS_SAME_SIZE);
        TypeInto(dialog, IDC_CANEVAS_LEFT, u"7");
        EXPECT_EQ(ItemText(dialog, IDC_CANEVAS_RIGHT), u"999") << "unchecking unlinks them again";
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result.CanevasLeft, 7);
    EXPECT_EQ(result.CanevasRight, 999);
    EXPECT_EQ(result.CanevasSameSize, 0);
}

TEST(OptionsDialogRules, KeepRatioLeavesOnlyTheDimensionLastEntered)
{
    PostParams settings = AllStepsOn();
    settings.ResizeKeepRatio = 1;
    settings.ResizeWidth = 0;
    settings.ResizeHeight = 500;
    EditInDialog(settings, [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"500") << "a stored pair is shown as stored";
        TypeInto(dialog, IDC_RESIZE_WIDTH, u"800");
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"0");
        TypeInto(dialog, IDC_RESIZE_HEIGHT, u"600");
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_WIDTH), u"0");
        TypeInto(dialog, IDC_RESIZE_WIDTH, u"0");
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"600") << "a width of 0 leaves the height alone";

        Click(dialog, IDC_RESIZE_KEEP_RATIO);
        TypeInto(dialog, IDC_RESIZE_WIDTH, u"640");
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"600") << "without the ratio both dimensions stay";
        Click(dialog, IDC_RESIZE_KEEP_RATIO);
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"0") << "checking the ratio with a width clears the height";
    });
}

TEST(OptionsDialogRules, ResizeLimitFollowsTheUnit)
{
    PostParams settings = AllStepsOn();
    settings.ResizeKeepRatio = 0;
    settings.ResizeWidth = 250;
    settings.ResizeHeight = 3000;
    EditInDialog(settings, [](HWND dialog) {
        TypeInto(dialog, IDC_RESIZE_WIDTH, u"12345");
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_WIDTH), u"9999") << "pixels";
        Click(dialog, IDC_RESIZE_UNIT);
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_WIDTH), u"100") << "switching to per cent caps both at once";
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"100");
        TypeInto(dialog, IDC_RESIZE_HEIGHT, u"250");
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"100");
        Click(dialog, IDC_RESIZE_UNIT);
        TypeInto(dialog, IDC_RESIZE_HEIGHT, u"5000");
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"5000") << "back in pixels up to 9999";
    });
}

TEST(OptionsDialogRules, StoredSizeAboveThePerCentLimitIsCappedAtOpening)
{
    PostParams settings = AllStepsOn();
    settings.ResizeUnit = 1;
    settings.ResizeKeepRatio = 0;
    settings.ResizeWidth = 250;
    settings.ResizeHeight = 40;
    const PostParams result = EditInDialog(settings, [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_WIDTH), u"100");
        EXPECT_EQ(ItemText(dialog, IDC_RESIZE_HEIGHT), u"40");
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result.ResizeWidth, 100);
}

TEST(OptionsDialogRules, WithoutCanvasTextsAndMarkGoOnThePhoto)
{
    PostParams settings = AllStepsOn();
    settings.DateOnPicture = 1;
    settings.LegendOnPicture = 1;
    settings.WatermarkOnPicture = 1;
    settings.LegendEnable = 0;
    struct Choice
    {
        int onPhoto, onCanvas;
    };
    const Choice choices[] = {{IDC_DATE_ON_PHOTO, IDC_DATE_ON_CANVAS},
                              {IDC_LEGEND_ON_PHOTO, IDC_LEGEND_ON_CANVAS},
                              {IDC_WATERMARK_ON_PHOTO, IDC_WATERMARK_ON_CANVAS}};
    const PostParams result = EditInDialog(settings, [&](HWND dialog) {
        Click(dialog, IDC_CANEVAS_ENABLE);
        for (const Choice& c : choices) {
            EXPECT_TRUE(IsItemChecked(dialog, c.onPhoto)) << "radio " << c.onPhoto;
            EXPECT_FALSE(IsItemChecked(dialog, c.onCanvas)) << "radio " << c.onCanvas;
            EXPECT_FALSE(IsItemEnabled(dialog, c.onCanvas)) << "radio " << c.onCanvas;
        }

        Click(dialog, IDC_CANEVAS_ENABLE);
        EXPECT_TRUE(IsItemEnabled(dialog, IDC_DATE_ON_CANVAS));
        EXPECT_TRUE(IsItemEnabled(dialog, IDC_WATERMARK_ON_CANVAS));
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_LEGEND_ON_CANVAS)) << "the legend is off";
        EXPECT_FALSE(IsItemChecked(dialog, IDC_DATE_ON_CANVAS)) << "enabled again, not chosen again";

        Click(dialog, IDC_CANEVAS_ENABLE);
        Click(dialog, IDC_DATE_ENABLE);
        Click(dialog, IDC_DATE_ENABLE);
        EXPECT_TRUE(IsItemEnabled(dialog, IDC_DATE_ON_CANVAS)) << "the date group enables its own radio";
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result.DateOnPicture, 0);
    EXPECT_EQ(result.LegendOnPicture, 0);
    EXPECT_EQ(result.WatermarkOnPicture, 0);
}

TEST(OptionsDialogRules, CanvasOffAtOpeningAlreadyPutsEverythingOnThePhoto)
{
    PostParams settings = AllStepsOn();
    settings.CanevasEnable = 0;
    settings.DateOnPicture = 1;
    EditInDialog(settings, [](HWND dialog) {
        EXPECT_TRUE(IsItemChecked(dialog, IDC_DATE_ON_PHOTO));
        EXPECT_FALSE(IsItemEnabled(dialog, IDC_DATE_ON_CANVAS));
    });
}

TEST(OptionsDialogRules, ValueLabelsFollowTheirTrackbars)
{
    struct Slide
    {
        int trackbar, label, position;
        std::u16string text;
    };
    const Slide slides[] = {
        {IDC_SHADOW_TRANSPARENCY, IDC_SHADOW_TRANSPARENCY_LABEL, 0, u"Transparency (00%)"},
        {IDC_SHADOW_TRANSPARENCY, IDC_SHADOW_TRANSPARENCY_LABEL, 10, u"Transparency (100%)"},
        {IDC_SHADOW_BLUR, IDC_SHADOW_BLUR_LABEL, 3, u"Blur (30%)"},
        {IDC_RESIZE_SHARPENING, IDC_RESIZE_SHARPENING_LABEL, 10, u"Sharpening Level (10)"},
        {IDC_WATERMARK_SIZE, IDC_WATERMARK_SIZE_LABEL, 0, u"Size (0)"},
    };
    EditInDialog(AllStepsOn(), [&](HWND dialog) {
        for (const Slide& s : slides) {
            SlideTo(dialog, s.trackbar, s.position);
            EXPECT_EQ(ItemText(dialog, s.label), s.text);
        }
        SendDlgItemMessage(dialog, IDC_RESIZE_SHARPENING, TBM_SETPOS, TRUE, 20);
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_RESIZE_SHARPENING, TBM_GETPOS, 0, 0), 10) << "trackbars stop at 10";
    });
}

TEST(OptionsDialogRules, AngleLabelAndDateSampleFollowTheChoice)
{
    PostParams settings = AllStepsOn();
    settings.ShadowAngle = 7;
    settings.DateFormat = 0;
    EditInDialog(settings, [](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_SHADOW_ANGLE_LABEL), u"Angle (-45°)");
        Click(dialog, 1156);
        EXPECT_EQ(ItemText(dialog, IDC_SHADOW_ANGLE_LABEL), u"Angle (-135°)");
        Click(dialog, 1151);
        EXPECT_EQ(ItemText(dialog, IDC_SHADOW_ANGLE_LABEL), u"Angle (0°)");

        EXPECT_EQ(ItemText(dialog, IDC_DATE_SAMPLE), u"31/12/1999");
        ChooseListItem(dialog, IDC_DATE_FORMAT, 7);
        EXPECT_EQ(ItemText(dialog, IDC_DATE_SAMPLE), u"12-31-99");
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_DATE_SAMPLE)));
    });
}
