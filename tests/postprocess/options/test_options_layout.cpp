#include "tests/support/gtest_native.h"

#include "LayoutCheck.h"
#include "Screenshot.h"
#include "postprocess/PostParamsConfigCaptions.h"
#include "resources/OptionsResource.h"

#include <windows.h>

#include <string>

namespace {
INT_PTR CALLBACK PassiveProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

// The widest texts the value labels take while the dialog is open.
struct LabelText {
    int id;
    const TCHAR* english;
    const TCHAR* french;
};
constexpr LabelText kWidestValueLabels[] = {
    {IDC_SHADOW_TRANSPARENCY_LABEL, TEXT("Transparency (100%)"), TEXT("Transparence (100%)")},
    {IDC_SHADOW_BLUR_LABEL, TEXT("Blur (100%)"), TEXT("Flou (100%)")},
    {IDC_SHADOW_ANGLE_LABEL, TEXT("Angle (-135°)"), TEXT("Angle (-135°)")},
    {IDC_RESIZE_SHARPENING_LABEL, TEXT("Sharpening Level (10)"), TEXT("Accentuation (10)")},
    {IDC_WATERMARK_SIZE_LABEL, TEXT("Size (10)"), TEXT("Taille (10)")},
};

void PumpPendingMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}
}

class OptionsTemplateLayout : public testing::TestWithParam<bool> {};

TEST_P(OptionsTemplateLayout, NothingIsClippedOrOverlapping)
{
    const bool french = GetParam();
    HWND dialog = CreateDialogParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDD_POSTPARAMS_CONFIG), nullptr,
                                    PassiveProc, 0);
    ASSERT_NE(dialog, nullptr);
    if (french)
        for (const DialogCaption& caption : PostParamsConfigFrenchCaptions())
            SetDlgItemText(dialog, caption.controlId, caption.text);
    for (const LabelText& label : kWidestValueLabels)
        SetDlgItemText(dialog, label.id, french ? label.french : label.english);
    SetWindowPos(dialog, HWND_TOPMOST, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    PumpPendingMessages();

    EXPECT_EQ(Joined(FindLayoutFaults(dialog)), "");
    SaveWindowPicture(dialog, std::string(OPTIONS_SCREENSHOT_DIR) + (french ? "/options-fr.png" : "/options-en.png"));
    DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, OptionsTemplateLayout, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "French" : "English"; });
