#include "tests/support/gtest_native.h"

#include "OptionsTestSupport.h"
#include "UserActions.h"
#include "settings/Language.h"
#include "postprocess/options/PostParamsOptions.h"
#include "resources/OptionsResource.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/TestImages.h"

#include <commctrl.h>

#include <string>
#include <vector>

// The "Options..." cycle: the dialog on a working copy, the copy put back, the two plausibility
// checks and the save to the registry.
namespace {
using Texts = std::vector<std::u16string>;

void RunCycle(PostParams& settings, const std::function<void(HWND dialog)>& user)
{
    WithUser([&] { EditPostParamsInOptionsDialog(settings); }, user);
}

HWND FocusOf(HWND dialog)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info);
    return info.hwndFocus;
}

// The dialog's thread moves the focus once its message box has returned, a moment after the box has
// gone: the focus within a bound, the control's when it gets there.
HWND FocusAfterBox(HWND dialog, HWND awaited)
{
    for (int attempt = 0; attempt < 100 && FocusOf(dialog) != awaited; ++attempt)
        Sleep(20);
    return FocusOf(dialog);
}
} // namespace

class OptionsCycle : public testing::Test
{
protected:
    void TearDown() override { g_bFrench = false; }
    CleanSettingsRegistry m_registry;
};

TEST_F(OptionsCycle, OkSavesWhatTheControlsShowAndTheNextOpeningShowsIt)
{
    PostParams settings;
    RunCycle(settings, [](HWND dialog) {
        Click(dialog, IDC_FRAME_ENABLE);
        Click(dialog, 1130);
        TypeInto(dialog, IDC_BORDER_THICKNESS, u"42");
        TypeInto(dialog, IDC_LEGEND_TEXT, u"Vacances d'été");
        Click(dialog, IDC_LEGEND_ORIENT_90);
        ChooseListItem(dialog, IDC_RESIZE_METHOD, 3);
        SlideTo(dialog, IDC_SHADOW_BLUR, 7);
        Click(dialog, IDOK);
    });
    const PostParams saved;
    for (const PostParams* p : {static_cast<const PostParams*>(&settings), &saved}) {
        EXPECT_EQ(p->FrameEnable, 0);
        EXPECT_EQ(p->DatePosition, 4);
        EXPECT_EQ(p->BorderThickness, 42);
        EXPECT_EQ(PostParams::GetText(p->LegendString), u"Vacances d'été");
        EXPECT_EQ(p->LegendOrientation, 1);
        EXPECT_EQ(p->ResizeMethod, 3);
        EXPECT_EQ(p->ShadowBlur, 7);
    }

    PostParams reloaded;
    RunCycle(reloaded, [](HWND dialog) {
        EXPECT_FALSE(IsItemChecked(dialog, IDC_FRAME_ENABLE));
        EXPECT_TRUE(IsItemChecked(dialog, 1130));
        EXPECT_EQ(ItemText(dialog, IDC_BORDER_THICKNESS), u"42");
        EXPECT_EQ(ItemText(dialog, IDC_LEGEND_TEXT), u"Vacances d'été");
        EXPECT_TRUE(IsItemChecked(dialog, IDC_LEGEND_ORIENT_90));
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_RESIZE_METHOD, CB_GETCURSEL, 0, 0), 3);
        EXPECT_EQ(SendDlgItemMessage(dialog, IDC_SHADOW_BLUR, TBM_GETPOS, 0, 0), 7);
        EXPECT_EQ(ItemText(dialog, IDC_SHADOW_BLUR_LABEL), u"Blur (70%)");
        Click(dialog, IDCANCEL);
    });
}

TEST_F(OptionsCycle, CancelDropsTypedValuesButKeepsAPickedColour)
{
    PostParams settings;
    const int thickness = settings.BorderThickness;
    RunCycle(settings, [](HWND dialog) {
        TypeInto(dialog, IDC_BORDER_THICKNESS, u"77");
        ClickLater(dialog, IDC_BORDER_COLOR);
        AnswerColorDialog(RGB(10, 200, 30));
        Click(dialog, IDCANCEL);
    });
    const PostParams saved;
    EXPECT_EQ(saved.BorderThickness, thickness);
    EXPECT_EQ(saved.BorderColor, static_cast<int>(RGB(10, 200, 30)));
    EXPECT_EQ(settings.BorderColor, saved.BorderColor);
}

class RefusedNumber : public OptionsCycle, public testing::WithParamInterface<bool>
{};

TEST_P(RefusedNumber, KeepsTheDialogOpenWithTheLibraryMessageInBothLanguages)
{
    g_bFrench = GetParam();
    PostParams settings;
    const int width = settings.ResizeWidth;
    RunCycle(settings, [](HWND dialog) {
        TypeInto(dialog, IDC_BORDER_THICKNESS, u"33");
        TypeInto(dialog, IDC_FRAME_SIZE, u"");
        TypeInto(dialog, IDC_RESIZE_WIDTH, u"640");
        ClickLater(dialog, IDOK);
        EXPECT_EQ(AnswerMessageBox(), u"Tapez un nombre entier.");
        EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays open";
        EXPECT_EQ(FocusAfterBox(dialog, GetDlgItem(dialog, IDC_FRAME_SIZE)), GetDlgItem(dialog, IDC_FRAME_SIZE));
        Click(dialog, IDCANCEL);
    });
    // The fields exchanged before the refused edit were taken; Cancel keeps them.
    EXPECT_EQ(settings.BorderThickness, 33);
    EXPECT_EQ(settings.ResizeWidth, width);
    EXPECT_EQ(PostParams().BorderThickness, 33);
}

INSTANTIATE_TEST_SUITE_P(Language, RefusedNumber, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });

namespace {
constexpr char16_t kWatermarkMessage[] =
    u"Sorry, watermark file was not found or can not be read. Watermarking will be disabled.";
constexpr char16_t kWatermarkMessageFr[] =
    u"Désolé le fichier signature n'a pas été trouvé ou ne peut pas être lu. L'ajout de signature sera desactivé.";
constexpr char16_t kResizeMessage[] = u"Sorry, resize width and height are both 0. Resize will be disabled.";
constexpr char16_t kResizeMessageFr[] =
    u"Désolé la hauteur et la largeur du redimensionnement sont toutes deux à 0. Le redimmensionnement sera desactivé.";

enum class Mark
{
    None,
    Empty,
    Missing,
    Readable
};

struct CheckCase
{
    const char* name;
    bool french;
    Mark mark;
    int width, height;
    Texts messages;
    int watermarkAfter, resizeAfter;
};

const CheckCase kChecks[] = {
    {"NothingToSay", false, Mark::Readable, 800, 0, {}, 1, 1},
    {"NoFileChosen", false, Mark::None, 800, 0, {kWatermarkMessage}, 0, 1},
    {"MissingFile", false, Mark::Missing, 0, 600, {kWatermarkMessage}, 0, 1},
    {"EmptyFile", true, Mark::Empty, 800, 0, {kWatermarkMessageFr}, 0, 1},
    {"ZeroByZero", false, Mark::Readable, 0, 0, {kResizeMessage}, 1, 0},
    {"BothInFrench", true, Mark::None, 0, 0, {kWatermarkMessageFr, kResizeMessageFr}, 0, 0},
};
} // namespace

class PlausibilityCheck : public OptionsCycle, public testing::WithParamInterface<CheckCase>
{};

TEST_P(PlausibilityCheck, SwitchesOffWhatCannotWorkAndSavesTheRest)
{
    const CheckCase& c = GetParam();
    g_bFrench = c.french;
    TempFolder folder;
    const std::u16string file = folder.File(u"mark.png");
    if (c.mark == Mark::Readable)
        WriteFileBytes(file, MakeWatermarkPng(16, 16));
    if (c.mark == Mark::Empty)
        WriteFileBytes(file, "");

    PostParams settings = AllStepsOn();
    settings.ResizeKeepRatio = 0;
    settings.ResizeWidth = c.width;
    settings.ResizeHeight = c.height;
    PostParams::SetText(settings.WatermarkFilename, c.mark == Mark::None ? u"" : file);
    settings.BorderThickness = 12;
    Texts messages;
    {
        MessageBoxAnswerer watcher(u"Larkspur");
        RunCycle(settings, [](HWND dialog) { Click(dialog, IDOK); });
        messages = watcher.Texts();
    }
    EXPECT_EQ(messages, c.messages);
    const PostParams saved;
    EXPECT_EQ(saved.WatermarkEnable, c.watermarkAfter);
    EXPECT_EQ(saved.ResizeEnable, c.resizeAfter);
    EXPECT_EQ(saved.BorderThickness, 12) << "the rest is saved as chosen";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlausibilityCheck, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

TEST_F(OptionsCycle, TextsLongerThanTheRecordHoldsAreCutTo253Characters)
{
    PostParams settings;
    const std::u16string legend(300, u'é');
    RunCycle(settings, [&](HWND dialog) {
        SetDlgItemText(dialog, IDC_LEGEND_TEXT, legend.c_str());
        Click(dialog, IDOK);
    });
    EXPECT_EQ(PostParams::GetText(PostParams().LegendString), legend.substr(0, 253));
}

TEST_F(OptionsCycle, EnterInTheLegendPressesOkAndCtrlEnterStartsALine)
{
    PostParams settings;
    RunCycle(settings, [](HWND dialog) {
        HWND legend = GetDlgItem(dialog, IDC_LEGEND_TEXT);
        TypeInto(dialog, IDC_LEGEND_TEXT, u"one");
        SendMessage(legend, WM_CHAR, '\n', 0); // Ctrl+Enter
        SendMessage(legend, WM_CHAR, 't', 0);
        SendMessage(legend, WM_CHAR, 'w', 0);
        SendMessage(legend, WM_CHAR, 'o', 0);
        SetForegroundWindow(dialog);
        SetFocus(legend);
        INPUT enter[2] = {};
        enter[0].type = enter[1].type = INPUT_KEYBOARD;
        enter[0].ki.wVk = enter[1].ki.wVk = VK_RETURN;
        enter[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, enter, sizeof(INPUT));
        EXPECT_TRUE(WaitUntilClosed(dialog)) << "Enter ends the dialog with OK";
    });
    EXPECT_EQ(PostParams::GetText(PostParams().LegendString), u"one\r\ntwo");
}
