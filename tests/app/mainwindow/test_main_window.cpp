#include "tests/support/gtest_native.h"

#include "app/CorvaleApp.h"
#include "app/mainwindow/CorvaleDlg.h"
#include "edittools/pixels/OverlayColours.h"
#include "resources/MainWindowIds.h"
#include "settings/NumberedList.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/support/PopupMenuReader.h"

#include <array>
#include <memory>
#include <vector>

// The main window inside this test process. The process runs as a module of the host's name, so the
// host lookups accept the host windows that the tests create here.
namespace {

constexpr LPCTSTR kSettingsRoot = TEXT("Software\\Ostrawind");

// Runs the thread's messages until the condition holds or about five seconds have passed.
template <typename Condition>
bool PumpUntil(Condition condition)
{
    for (int i = 0; i < 500 && !condition(); ++i) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        Sleep(10);
    }
    return condition();
}

// A stand-in for one of the host's top-level windows, with a menu bar whose first item is given.
class FakeHostWindow
{
public:
    FakeHostWindow(LPCTSTR className, LPCTSTR title, LPCTSTR firstMenuItem)
    {
        RegisterOnce(className);
        if (firstMenuItem) {
            m_menu = CreateMenu();
            HMENU popup = CreatePopupMenu();
            AppendMenu(popup, MF_STRING, 100, TEXT("Item"));
            AppendMenu(m_menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), firstMenuItem);
        }
        m_window = CreateWindowEx(0, className, title, WS_OVERLAPPEDWINDOW, 10, 10, 300, 200, nullptr, m_menu,
                                  GetModuleHandle(nullptr), nullptr);
    }
    ~FakeHostWindow() { DestroyWindow(m_window); }
    HWND get() const { return m_window; }

private:
    static void RegisterOnce(LPCTSTR className)
    {
        WNDCLASSEX windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        if (GetClassInfoEx(GetModuleHandle(nullptr), className, &windowClass))
            return;
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.hInstance = GetModuleHandle(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassEx(&windowClass);
    }
    HMENU m_menu = nullptr;
    HWND m_window = nullptr;
};

constexpr LPCTSTR kMainWindowClass = TEXT("#32770");
constexpr LPCTSTR kEditWindowClass = TEXT("ATL:00461908");
constexpr LPCTSTR kMainWindowTitle = TEXT("Digital Photo Professional");

CString ControlText(HWND dialog, int id)
{
    TCHAR text[64] = {};
    GetDlgItemText(dialog, id, text, 64);
    return text;
}

// Reads the items of the popup menu that the message opens, while it is shown, then closes it.
std::vector<PopupItem> ReadPopupOpenedBy(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ReadPopupMenu([&] { SendMessage(window, message, wParam, lParam); }).items;
}

// The tray menu as the icon's right click opens it.
std::vector<PopupItem> OpenTrayMenu(HWND mainWindow)
{
    return ReadPopupOpenedBy(mainWindow, WM_TRAY_NOTIFY, 1, WM_RBUTTONDOWN);
}

class MainWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
        theApp.SetupRegistryKey();
        g_bFrench = false;
        g_bHostMenuRead = false;
    }
    void TearDown() override
    {
        if (TheMainWindow().m_hWnd)
            TheMainWindow().DestroyWindow();
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
    }
    // The window is made afresh for every test; the object lives for the whole test program, since
    // the process may build its one batch queue only once.
    CCorvaleDlg& Open()
    {
        CCorvaleDlg& dialog = TheMainWindow();
        if (dialog.m_hWnd)
            dialog.DestroyWindow();
        EXPECT_TRUE(dialog.Create(IDD_CORVALE_DIALOG, nullptr));
        return dialog;
    }
    static CCorvaleDlg& TheMainWindow()
    {
        static CCorvaleDlg* dialog = new CCorvaleDlg(nullptr);
        return *dialog;
    }
    // The first paint decides the language once a host menu could be read.
    void WaitForLanguageDecision()
    {
        EXPECT_TRUE(PumpUntil([] { return g_bHostMenuRead; }));
    }
};

struct CaptionCase
{
    int control;
    const char16_t* english;
    const char16_t* french;
};
const CaptionCase kCaptions[] = {
    {IDC_GUIDE_THIRDS, u"Thirds", u"Tiers"},
    {IDC_RULE, u"Rule", u"Règle"},
    {IDC_O, u"O", u"B"},
    {IDC_RGB, u"RGB", u"RVB"},
    {IDC_GUIDE_GOLDEN, u"Golden", u"Or"},
    {IDC_GREEN, u"G", u"V"},
    {IDC_DEL_RATIO, u"Del", u"Supp"},
    {IDC_DEL_PICTURE_STYLE, u"Del", u"Sup"},
    {IDC_ADD_RATIO, u"Add", u"Ajou"},
    {IDC_ADD_PICTURE_STYLE, u"Add", u"Ajo"},
    {IDC_U, u"U", u"N"},
    {IDC_LABEL_YELLOW, u"Yellow", u"Jaune"},
    {IDC_LABEL_RED, u"Red", u"Rouge"},
    {IDC_LABEL_GREEN, u"Green", u"Vert"},
    {IDC_LABEL_BLUE, u"Blue", u"Bleu"},
    {IDC_LABEL_EDIT_RED, u"Red", u"Rouge"},
    {IDC_LABEL_EDIT_GREEN, u"Green", u"Vert"},
    {IDC_LABEL_EDIT_BLUE, u"Blue", u"Bleu"},
    // Controls outside the table keep their captions in both languages.
    {IDC_GUIDE_DIAGS, u"Diags", u"Diags"},
    {IDC_RED, u"R", u"R"},
    {IDC_LABEL_CYAN, u"Cyan", u"Cyan"},
    {IDC_LABEL_MAGENTA, u"Magenta", u"Magenta"},
    {IDC_EXECUTE_BATCH, u"Execute Batch", u"Execute Batch"},
    {IDCANCEL, u"Annuler", u"Annuler"},
};

// The first host menu text that is read decides the language of the captions and the tray menu.
TEST_F(MainWindow, TheHostMenuLanguageDecidesCaptionsAndTrayMenu)
{
    struct Case
    {
        const TCHAR* hostMenu;
        bool french;
        std::array<const char16_t*, 5> tray; // the separator reads as ""
    };
    const Case cases[] = {
        {TEXT("&Fichier"), true, {u"A Propos de Larkspur", u"Montrer Liste des tâches", u"Aide", u"", u"Quitter"}},
        {TEXT("&File"), false, {u"About Larkspur", u"Show Batch", u"Help", u"", u"Quit"}},
    };
    for (const Case& c : cases) {
        g_bFrench = false;
        g_bHostMenuRead = false;
        FakeHostWindow host(kMainWindowClass, kMainWindowTitle, c.hostMenu);
        CCorvaleDlg& dialog = Open();
        WaitForLanguageDecision();
        EXPECT_EQ(g_bFrench, c.french);
        for (const CaptionCase& caption : kCaptions)
            EXPECT_EQ(ControlText(dialog, caption.control).Str(), c.french ? caption.french : caption.english)
                << caption.control;

        const auto items = OpenTrayMenu(dialog);
        ASSERT_EQ(items.size(), c.tray.size());
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].text, c.tray[i]) << i;
            EXPECT_EQ(items[i].isDefault, i == 4) << i; // "Quit" in bold
        }
        dialog.DestroyWindow();
    }
}

TEST_F(MainWindow, OnlyTheExactFirstMenuTextSwitchesToFrench)
{
    CCorvaleDlg& dialog = Open();
    struct Case
    {
        const TCHAR* mainMenu; // first item of the main window's menu bar, null for no window
        const TCHAR* editMenu; // the edit window's, null for no window, "" for one without menu bar
        bool read;
        bool french;
    };
    const Case cases[] = {
        {TEXT("&Fichier"), nullptr, true, true},
        {TEXT("&fichier"), nullptr, true, false}, // letter case counts
        {TEXT("Fichier"), nullptr, true, false}, // so does the ampersand
        {TEXT("&Fichier "), nullptr, true, false},
        {TEXT("&File"), nullptr, true, false},
        {nullptr, nullptr, false, false}, // no host window at all
        {TEXT("&Fichier"), TEXT(""), false, false}, // the edit window's missing menu bar wins
        {TEXT("&File"), TEXT("&Fichier"), true, true},
    };
    int index = 0;
    for (const Case& c : cases) {
        g_bFrench = false;
        std::unique_ptr<FakeHostWindow> main, edit;
        if (c.mainMenu)
            main = std::make_unique<FakeHostWindow>(kMainWindowClass, kMainWindowTitle, c.mainMenu);
        if (c.editMenu)
            edit = std::make_unique<FakeHostWindow>(kEditWindowClass, TEXT("Edit image"),
                                                    *c.editMenu ? c.editMenu : nullptr);
        EXPECT_EQ(dialog.DetectHostLanguage(), c.read) << index;
        EXPECT_EQ(g_bFrench, c.french) << index;
        ++index;
    }
}

TEST_F(MainWindow, SwitchingBackToEnglishOnlyStoresTheFlag)
{
    CCorvaleDlg& dialog = Open();
    dialog.SetLanguage(true);
    dialog.SetLanguage(false);
    EXPECT_FALSE(g_bFrench);
    EXPECT_EQ(ControlText(dialog, IDC_GUIDE_THIRDS).Str(), u"Tiers");
}

TEST_F(MainWindow, ThePictureStyleAddButtonIsDisabledAtTheCap)
{
    CCorvaleDlg& dialog = Open();
    struct Case
    {
        int countBefore;
        bool enabledAfter;
    };
    const Case cases[] = {{0, true}, {32763, true}, {32764, false}, {40000, false}};
    for (const Case& c : cases) {
        dialog.AddPictureStyleButton().EnableWindow(TRUE);
        CustomPictureStyleList().SetCount(c.countBefore);
        dialog.AddCustomPictureStyle(TEXT("Style|§*§|C:\\style.pf2"));
        EXPECT_EQ(dialog.AddPictureStyleButton().IsWindowEnabled() != FALSE, c.enabledAfter) << c.countBefore;
    }
}

TEST_F(MainWindow, TheLeftButtonOpensTheSameTrayMenu)
{
    CCorvaleDlg& dialog = Open();
    const auto items = ReadPopupOpenedBy(dialog, WM_TRAY_NOTIFY, 1, WM_LBUTTONDOWN);
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, u"About Larkspur");
    EXPECT_TRUE(items[4].isDefault);
    // Notifications of another icon, double clicks and button releases open nothing.
    for (const auto& [iconId, mouse] :
         {std::pair<WPARAM, LPARAM>{2, WM_RBUTTONDOWN}, {1, WM_LBUTTONDBLCLK}, {1, WM_RBUTTONUP}, {1, WM_LBUTTONUP}}) {
        EXPECT_EQ(SendMessage(dialog, WM_TRAY_NOTIFY, iconId, mouse), 0);
        EXPECT_EQ(FindWindow(TEXT("#32768"), nullptr) && IsWindowVisible(FindWindow(TEXT("#32768"), nullptr)), false);
    }
}

TEST_F(MainWindow, ARightClickOnTheOverlayOpensTheOptionsPopup)
{
    CCorvaleDlg& dialog = Open();
    const auto items = ReadPopupOpenedBy(dialog, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(300, 200));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, u"Squares Size / Taille des poignées");
    EXPECT_EQ(items[1].text, u"Rule Thickness / Epaisseur de la règle");
    EXPECT_TRUE(items[0].isSubmenu && items[1].isSubmenu);
}

TEST_F(MainWindow, ClosingRemovesTheTrayIcon)
{
    CCorvaleDlg& dialog = Open();
    ASSERT_TRUE(dialog.IsTrayIconShown());
    EXPECT_EQ(theApp.m_hwndKeyFilter, dialog.m_hWnd);
    dialog.DestroyWindow();
    EXPECT_FALSE(dialog.IsTrayIconShown());
    EXPECT_EQ(theApp.m_hwndKeyFilter, nullptr);
}

TEST_F(MainWindow, TheDropDownListsTakingTheFocusChooseTheFocusMode)
{
    CCorvaleDlg& dialog = Open();
    struct Case
    {
        CComboBox* list;
        int focusMode;
    };
    const Case cases[] = {{&dialog.PictureStyleList(), 6}, {&dialog.RecipeList(), 49}};
    for (const Case& c : cases) {
        dialog.Focus().m_nFocusMode = 0;
        dialog.Focus().m_nWheelSnapshot = 3;
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(c.list->GetDlgCtrlID(), CBN_SETFOCUS),
                           reinterpret_cast<LPARAM>(c.list->m_hWnd));
        EXPECT_EQ(dialog.Focus().m_nFocusMode, c.focusMode);
        EXPECT_EQ(dialog.Focus().m_nWheelSnapshot, 0);
    }
}

TEST_F(MainWindow, StartStatesOfTheInitialisation)
{
    theApp.WriteProfileInt(TEXT("General"), TEXT("ShowStats"), 0);
    theApp.WriteProfileInt(TEXT("Custom Ratios"), TEXT("SquareSize"), 5);
    CCorvaleDlg& dialog = Open();
    EXPECT_FALSE(dialog.Channels().m_bShowStats);
    EXPECT_EQ(dialog.Channels().m_chkStats.GetCheck(), BST_UNCHECKED);
    EXPECT_TRUE(dialog.Channels().m_bXToggle);
    EXPECT_EQ(dialog.Channels().m_chkX.GetCheck(), BST_CHECKED);
    EXPECT_EQ(dialog.Rule().m_nHandleHalfSize, 5); // taken as stored
    EXPECT_EQ(dialog.Rule().m_nHandleSize, 11);
    EXPECT_EQ(dialog.Rule().m_nRuleThickness, 1);
    EXPECT_EQ(dialog.LoadUseCount(), 1);
    const std::pair<CButton*, int> checks[] = {
        {&dialog.Channels().m_chkRed, BST_CHECKED},  {&dialog.Channels().m_chkGreen, BST_CHECKED},
        {&dialog.Channels().m_chkBlue, BST_CHECKED}, {&dialog.Channels().m_chkLuminance, BST_UNCHECKED},
        {&dialog.Channels().m_chkRgb, BST_CHECKED},
    };
    for (const auto& [box, state] : checks)
        EXPECT_EQ(box->GetCheck(), state) << box->GetDlgCtrlID();
    const std::pair<int, UINT> previewChecks[] = {
        {IDC_ALL_CHANNELS, BST_CHECKED}, {IDC_LOUPE, BST_UNCHECKED}, {IDC_PREVIEW_GRAY, BST_UNCHECKED}};
    for (const auto& [id, state] : previewChecks)
        EXPECT_EQ(IsDlgButtonChecked(dialog, id), state) << id;
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_ORIENTATION1), BST_CHECKED);
    EXPECT_EQ(dialog.PictureStyleList().GetCount(), 6);
    EXPECT_EQ(dialog.PictureStyleList().GetCurSel(), 0);
    EXPECT_NE(SendDlgItemMessage(dialog, IDC_CAM_TO, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    EXPECT_EQ(dialog.RecipeSlots()[4].m_values[3], 5);
    CString title;
    dialog.GetWindowText(title);
    EXPECT_EQ(title.Str(), u"Orvik");
    EXPECT_TRUE(dialog.IsTrayIconShown());
}

// Sizes beyond the menus' items would paint the rule over the whole screen: they are loaded at the
// nearer item, and the rule shown leaves the overlay's far corner transparent.
TEST_F(MainWindow, StoredRuleSizesAreLoadedWithinTheMenusItems)
{
    const struct
    {
        DWORD squareSize, ruleThickness;
        int halfSize, markerOffset, thickness;
    } cases[] = {
        {2000000000, 5000, 8, 17, 4},
        {0x7FFFFFFF, 0x7FFFFFFF, 8, 17, 4},
        {static_cast<DWORD>(-40), 0, 4, 9, 1},
        {5, 3, 5, 11, 3},
    };
    for (const auto& c : cases) {
        theApp.WriteProfileInt(TEXT("Custom Ratios"), TEXT("SquareSize"), static_cast<int>(c.squareSize));
        theApp.WriteProfileInt(TEXT("Custom Ratios"), TEXT("RuleThickness"), static_cast<int>(c.ruleThickness));
        CCorvaleDlg& dialog = Open();
        EXPECT_EQ(dialog.Rule().m_nHandleHalfSize, c.halfSize) << c.squareSize;
        EXPECT_EQ(dialog.Rule().m_nMarkerOffset, c.markerOffset) << c.squareSize;
        EXPECT_EQ(dialog.Rule().m_nRuleThickness, c.thickness) << c.ruleThickness;
        dialog.OnShowRule();
        CDC* dc = dialog.GetDC();
        EXPECT_EQ(dc->GetPixel(5, 5), RGB(255, 255, 255)) << c.squareSize << " " << c.ruleThickness;
        EXPECT_EQ(dc->GetPixel(dialog.Rule().m_ptRuleA.x, dialog.Rule().m_ptRuleA.y), kVisibleWhite);
        dialog.ReleaseDC(dc);
    }
}

TEST_F(MainWindow, RefreshWipesTheOverlay)
{
    CCorvaleDlg& dialog = Open();
    CDC* dc = dialog.GetDC();
    dc->FillSolidRect(CRect(100, 100, 200, 200), RGB(200, 0, 0));
    ASSERT_EQ(dc->GetPixel(150, 150), RGB(200, 0, 0));
    dialog.OnRefresh();
    EXPECT_EQ(dc->GetPixel(150, 150), RGB(255, 255, 255));
    EXPECT_EQ(dc->GetPixel(5, 5), RGB(255, 255, 255));
    dialog.ReleaseDC(dc);
}

// Every box of the program is titled with the product word, the settings live under the company key.
TEST(ApplicationObject, SettingsLocationAndMessageBoxTitle)
{
    theApp.SetupRegistryKey();
    EXPECT_EQ(theApp.GetRegistryKey().Str(), u"Ostrawind");
    EXPECT_EQ(theApp.GetProfileName().Str(), u"Ostrawind");
    EXPECT_EQ(theApp.GetAppName().Str(), u"Larkspur");

    MessageBoxAnswerer answer(FirstBoxOf{GetCurrentThreadId()});
    AfxMessageBox(TEXT("Timer not successfully created ! Please close some programs and retry."),
                  MB_OK | MB_ICONEXCLAMATION);
    answer.Wait();
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(answer.Title(), u"Larkspur");
}

} // namespace
