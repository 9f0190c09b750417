#include "tests/support/gtest_native.h"

#include "tests/framework/DemoDialog.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "framework/Framework.h"

#include <climits>
#include <string>

namespace {
HWND Item(const CWnd& dialog, int id)
{
    return ::GetDlgItem(dialog.m_hWnd, id);
}

int CheckOf(const CWnd& dialog, int id)
{
    return static_cast<int>(::SendMessage(Item(dialog, id), BM_GETCHECK, 0, 0));
}

std::u16string TextOf(HWND window)
{
    TCHAR text[128] = {};
    ::GetWindowText(window, text, 128);
    return text;
}

constexpr int kRadios[] = {IDC_DEMO_RADIO1, IDC_DEMO_RADIO2, IDC_DEMO_RADIO3};
} // namespace

TEST(DialogInt, ParsesWhatAUserTypesAndNothingElse)
{
    const struct
    {
        LPCTSTR text;
        bool accepted;
        int value;
    } cases[] = {
        {TEXT(""), false, 0},
        {TEXT("12"), true, 12},
        {TEXT(" 12"), true, 12},
        {TEXT("12 "), true, 12},
        {TEXT("-3"), true, -3},
        {TEXT("+7"), true, 7},
        {TEXT("1x"), false, 0},
        {TEXT("x1"), false, 0},
        {TEXT("-"), false, 0},
        {TEXT("1 2"), false, 0},
        {TEXT("2147483647"), true, INT_MAX},
        {TEXT("-2147483648"), true, INT_MIN},
        {TEXT("2147483648"), false, 0},
        {TEXT("999999999999"), false, 0},
        {TEXT("12,5"), false, 0},
    };
    for (const auto& c : cases) {
        int value = -99;
        EXPECT_EQ(ParseDialogInt(c.text, value), c.accepted) << std::string(c.text, c.text + lstrlen(c.text));
        EXPECT_EQ(value, c.accepted ? c.value : -99);
    }
}

TEST(DataExchange, LoadsEveryKindOfFieldIntoItsControl)
{
    DemoDialog dialog;
    dialog.m_shadow = BST_CHECKED;
    dialog.m_position = 1;
    dialog.m_margin = -40;
    dialog.m_legend = TEXT("Été |§*§| 2026");
    dialog.m_style = 3;
    dialog.m_opacity = 8;
    dialog.m_onInit = [](DemoDialog& self) {
        EXPECT_EQ(CheckOf(self, IDC_DEMO_CHECK), BST_CHECKED);
        EXPECT_EQ(CheckOf(self, IDC_DEMO_RADIO1), BST_UNCHECKED);
        EXPECT_EQ(CheckOf(self, IDC_DEMO_RADIO2), BST_CHECKED);
        EXPECT_EQ(CheckOf(self, IDC_DEMO_RADIO3), BST_UNCHECKED);
        EXPECT_EQ(TextOf(Item(self, IDC_DEMO_NUMBER)), u"-40");
        EXPECT_EQ(TextOf(Item(self, IDC_DEMO_NAME)), u"Été |§*§| 2026");
        EXPECT_EQ(self.m_combo.GetCurSel(), 3);
        EXPECT_EQ(self.m_slider.GetPos(), 8);
        self.EndDialog(IDCANCEL);
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(DataExchange, SavesEveryKindOfFieldFromItsControl)
{
    DemoDialog dialog;
    BOOL saved = FALSE;
    dialog.m_onInit = [&](DemoDialog& self) {
        ::SendMessage(Item(self, IDC_DEMO_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessage(Item(self, IDC_DEMO_RADIO3), BM_SETCHECK, BST_CHECKED, 0);
        ::SetWindowText(Item(self, IDC_DEMO_NUMBER), TEXT(" 250 "));
        ::SetWindowText(Item(self, IDC_DEMO_NAME), TEXT("Légende sans limite de longueur"));
        self.m_combo.SetCurSel(-1);
        self.m_slider.SetPos(10);
        saved = self.UpdateData(TRUE);
        self.EndDialog(IDCANCEL);
    };
    dialog.DoModal();
    EXPECT_TRUE(saved);
    EXPECT_EQ(dialog.m_shadow, BST_UNCHECKED);
    EXPECT_EQ(dialog.m_position, 2);
    EXPECT_EQ(dialog.m_margin, 250);
    EXPECT_EQ(std::u16string(dialog.m_legend), u"Légende sans limite de longueur");
    EXPECT_EQ(dialog.m_style, -1);
    EXPECT_EQ(dialog.m_opacity, 10);
}

TEST(DataExchange, RadioGroupIndexWithMinusOneForNone)
{
    const struct
    {
        int loaded;
        int checkedRadio; // 0 for none
    } cases[] = {{-1, 0}, {0, IDC_DEMO_RADIO1}, {2, IDC_DEMO_RADIO3}, {3, 0}};
    for (const auto& c : cases) {
        DemoDialog dialog;
        dialog.m_position = c.loaded;
        int savedBack = -7;
        dialog.m_onInit = [&](DemoDialog& self) {
            for (int radio : kRadios)
                EXPECT_EQ(CheckOf(self, radio), radio == c.checkedRadio ? BST_CHECKED : BST_UNCHECKED)
                    << c.loaded << " " << radio;
            self.UpdateData(TRUE);
            savedBack = self.m_position;
            // Loading -1 after a radio was checked clears the whole group.
            ::SendMessage(Item(self, IDC_DEMO_RADIO2), BM_SETCHECK, BST_CHECKED, 0);
            self.m_position = -1;
            self.UpdateData(FALSE);
            for (int radio : kRadios)
                EXPECT_EQ(CheckOf(self, radio), BST_UNCHECKED);
            self.EndDialog(IDCANCEL);
        };
        dialog.DoModal();
        EXPECT_EQ(savedBack, c.checkedRadio ? c.loaded : -1);
    }
}

TEST(DataExchange, RefusedIntegerKeepsTheDialogOpenWithTheFocusOnTheEdit)
{
    CWinApp app(TEXT("Produit"));
    MessageBoxAnswerer watcher(FirstBoxOf{GetCurrentThreadId()});
    DemoDialog dialog;
    int attempts = 0;
    int focusAfterRefusal = 0;
    int shadowAfterRefusal = -1;
    int positionAfterRefusal = -2;
    std::u16string legendAfterRefusal;
    dialog.m_onInit = [](DemoDialog& self) {
        ::SendMessage(Item(self, IDC_DEMO_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
        ::SendMessage(Item(self, IDC_DEMO_RADIO1), BM_SETCHECK, BST_CHECKED, 0);
        ::SetWindowText(Item(self, IDC_DEMO_NUMBER), TEXT(""));
        ::SetWindowText(Item(self, IDC_DEMO_NAME), TEXT("not taken yet"));
        self.PostMessage(WM_COMMAND, IDOK);
    };
    dialog.m_afterOK = [&](DemoDialog& self) {
        if (++attempts > 1)
            return;
        focusAfterRefusal = ::GetDlgCtrlID(::GetFocus());
        shadowAfterRefusal = self.m_shadow;
        positionAfterRefusal = self.m_position;
        legendAfterRefusal = self.m_legend;
        // The dialog is still running: mend the field and press OK again.
        ::SetWindowText(Item(self, IDC_DEMO_NUMBER), TEXT("5"));
        self.PostMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    watcher.Wait();

    EXPECT_TRUE(watcher.Answered());
    EXPECT_EQ(watcher.Text(), u"Tapez un nombre entier.");
    EXPECT_EQ(watcher.Title(), u"Produit");
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(focusAfterRefusal, IDC_DEMO_NUMBER);
    // Fields before the refused one were taken, the ones after it were not.
    EXPECT_EQ(shadowAfterRefusal, BST_UNCHECKED);
    EXPECT_EQ(positionAfterRefusal, 0);
    EXPECT_EQ(legendAfterRefusal, u"Légende");
    EXPECT_EQ(dialog.m_margin, 5);
    EXPECT_EQ(std::u16string(dialog.m_legend), u"not taken yet");
}

TEST(DataExchange, RangeCheckRefusesAnOutOfRangeSlider)
{
    CWinApp app(TEXT("Produit"));
    MessageBoxAnswerer watcher(FirstBoxOf{GetCurrentThreadId()});
    DemoDialog dialog;
    BOOL saved = TRUE;
    int focus = 0;
    dialog.m_onInit = [&](DemoDialog& self) {
        self.m_slider.SetRange(0, 100, FALSE);
        self.m_slider.SetPos(11);
        saved = self.UpdateData(TRUE);
        focus = ::GetDlgCtrlID(::GetFocus());
        self.EndDialog(IDCANCEL);
    };
    dialog.DoModal();
    watcher.Wait();
    EXPECT_FALSE(saved);
    EXPECT_EQ(watcher.Text(), u"Tapez un nombre entier compris entre 0 et 10.");
    EXPECT_EQ(focus, IDC_DEMO_SLIDER);
}
