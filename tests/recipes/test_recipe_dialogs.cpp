#include "tests/support/gtest_native.h"

#include "framework/app/WinThread.h"
#include "recipes/ProgressDialog.h"
#include "recipes/RecipeNameDialog.h"
#include "resources/RecipeDialogsIds.h"
#include "settings/Language.h"
#include "tests/postprocess/options/Screenshot.h"
#include "tests/recipes/RecipeTestSupport.h"

#include <string>

namespace {

std::u16string TextOf(HWND window)
{
    TCHAR text[256] = {};
    GetWindowText(window, text, 256);
    return text;
}

std::vector<std::u16string> StaticTexts(HWND box)
{
    std::vector<std::u16string> texts;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        TCHAR className[16] = {};
        GetClassName(child, className, 16);
        if (std::u16string(className) == u"Static")
            texts.push_back(TextOf(child));
    }
    return texts;
}

TEST(RecipeNameDialog, ARenameShowsTheOldNameSelectedWithTheFocusSoThatTypingReplacesIt)
{
    CCreateRecipeDialog dialog(TEXT("Portrait soft"));
    INT_PTR result = 0;
    const auto boxes = RunAnswering(nullptr, [&] { result = dialog.DoModal(); }, {{BoxAnswer::Type, u"Landscape"}});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, BoxShown::NameDialog);
    EXPECT_EQ(boxes[0].caption, u"Recipe Name");
    EXPECT_EQ(boxes[0].text, u"Portrait soft");
    EXPECT_TRUE(boxes[0].initialTextSelected);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.m_strName, TEXT("Landscape"));
}

TEST(RecipeNameDialog, GivesTheTextAsTypedOnOkAndNothingOnCancel)
{
    const struct
    {
        BoxAnswer answer;
        INT_PTR result;
        const TCHAR* name;
    } cases[] = {
        {{BoxAnswer::Type, u""}, IDOK, TEXT("")},
        {{BoxAnswer::Type, u"  spaced  "}, IDOK, TEXT("  spaced  ")},
        {{BoxAnswer::Cancel, u""}, IDCANCEL, TEXT("")},
    };
    for (const auto& c : cases) {
        CCreateRecipeDialog dialog(TEXT("old"));
        INT_PTR result = 0;
        RunAnswering(nullptr, [&] { result = dialog.DoModal(); }, {c.answer});
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(dialog.m_strName, c.name);
    }
}

// The dialog reads the same in both languages; both pictures go to the documentation.
TEST(RecipeNameDialog, ScreenshotsInBothLanguages)
{
    for (const bool french : {false, true}) {
        g_bFrench = french;
        CCreateRecipeDialog dialog(TEXT("Portrait soft"));
        const DWORD thread = GetCurrentThreadId();
        std::vector<std::u16string> labels;
        WinThread shooter([&] {
            HWND box = nullptr;
            for (int i = 0; i < 500 && !box; ++i, Sleep(10)) {
                HWND candidate = FindWindow(TEXT("#32770"), TEXT("Recipe Name"));
                if (candidate && IsWindowVisible(candidate) && GetWindowThreadProcessId(candidate, nullptr) == thread)
                    box = candidate;
            }
            if (!box)
                return;
            Sleep(100);
            labels = StaticTexts(box);
            SaveWindowPicture(box, std::string(RECIPE_SCREENSHOT_DIR) +
                                       (french ? "/recipe-name-dialog-fr.png" : "/recipe-name-dialog-en.png"));
            PostMessage(box, WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
        shooter.Join();
        EXPECT_EQ(labels,
                  (std::vector<std::u16string>{u"Enter the name of the recipe", u"Entrez le nom de la recette"}));
    }
    g_bFrench = false;
}

TEST(ProgressDialog, ShowsBothTextsTopmostAtTheScreensCornerWithoutOwner)
{
    ProgressBoxScope progress;
    HWND box = progress.Window();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_TRUE(GetWindowLongPtr(box, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    RECT rect{};
    GetWindowRect(box, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(StaticTexts(box), (std::vector<std::u16string>{u"operation in progress...", u"opération en cours..."}));
}

// Esc or a close request ends the box before its operation does; the end of the operation must then
// leave alone the window and the object that are gone.
TEST(ProgressDialog, ClosedEarlyIsNeverUsedAgain)
{
    for (const bool closeRequest : {true, false}) {
        ProgressBoxScope progress;
        HWND box = progress.Window();
        ASSERT_NE(box, nullptr);
        if (closeRequest)
            SendMessage(box, WM_CLOSE, 0, 0);
        else
            SendMessage(box, WM_COMMAND, IDCANCEL, 0); // what Esc sends
        // The close request comes back as a posted cancel.
        for (int i = 0; i < 200 && IsWindow(box); ++i) {
            MSG msg;
            while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
            Sleep(5);
        }
        EXPECT_FALSE(IsWindow(box));
        EXPECT_EQ(progress.Window(), nullptr);
        // Another window may take the handle over: it is not the box.
        HWND other = CreateWindowEx(0, TEXT("#32770"), TEXT("other"), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                    nullptr);
        EXPECT_EQ(progress.Window(), nullptr);
        DestroyWindow(other);
    }
}

} // namespace
