#include "tests/support/gtest_native.h"

#include "tests/framework/fixture_resource.h"
#include "framework/text/TString.h"

#include <windows.h>

#include <string>

namespace {
TString TextOf(HWND window)
{
    TCHAR buffer[256] = {};
    GetWindowText(window, buffer, 256);
    return buffer;
}

INT_PTR CALLBACK FixtureProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    if (message == WM_INITDIALOG) {
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        *reinterpret_cast<TString*>(GetWindowLongPtr(dialog, DWLP_USER)) =
            TextOf(dialog) + TEXT("|") + TextOf(GetDlgItem(dialog, IDC_FIXTURE_TEXT));
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK CapturingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        SetWindowLongPtr(dialog, DWLP_USER, lParam);
    return FixtureProc(dialog, message, wParam, lParam);
}
} // namespace

TEST(ResourceDialog, AccentedTemplateTextArrivesIntact)
{
    TString seen;
    const INT_PTR result = DialogBoxParam(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDD_FIXTURE), nullptr,
                                          CapturingProc, reinterpret_cast<LPARAM>(&seen));
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(seen, TEXT("Réglages – épreuve|Qualité de l’image : élevée"));

    TCHAR text[64] = {};
    LoadString(GetModuleHandle(nullptr), IDS_FIXTURE, text, 64);
    EXPECT_EQ(TString(text), TEXT("Montrer Liste des tâches"));
}
