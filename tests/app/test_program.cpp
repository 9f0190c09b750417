#include "tests/support/gtest_native.h"

#include "tests/support/ProgramUnderTest.h"

#include <set>
#include <vector>

// The program as its own process, against the real window system of the prefix.
namespace {

constexpr LPCTSTR kSettingsRoot = TEXT("Software\\Ostrawind");
constexpr LPCTSTR kSettings = TEXT("Software\\Ostrawind\\Ostrawind");
constexpr LPCTSTR kHostKey = TEXT("SOFTWARE\\Canon\\DPP");

// Six ticks of the heartbeat and some room: a check for the host has run in that time.
constexpr DWORD kHostCheckPeriod = 4000;

std::optional<DWORD> StoredInt(LPCTSTR section, LPCTSTR entry)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const CString key = CString(kSettings) + TEXT("\\") + section;
    if (RegGetValue(HKEY_CURRENT_USER, key, entry, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

std::set<std::u16string> Names(HKEY root, LPCTSTR key, bool subkeys)
{
    std::set<std::u16string> names;
    HKEY opened = nullptr;
    if (RegOpenKeyEx(root, key, 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return names;
    for (DWORD i = 0;; ++i) {
        TCHAR name[256];
        DWORD length = 256;
        const LSTATUS status = subkeys ? RegEnumKeyEx(opened, i, name, &length, nullptr, nullptr, nullptr, nullptr)
                                       : RegEnumValue(opened, i, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status != ERROR_SUCCESS)
            break;
        names.insert(name);
    }
    RegCloseKey(opened);
    return names;
}

// Icons in Wine's own system tray window, which stands in for the notification area here.
int TrayIconCount()
{
    HWND tray = FindWindow(TEXT("__winex11_standalone_tray"), nullptr);
    int count = 0;
    for (HWND icon = tray ? FindWindowEx(tray, nullptr, TEXT("__winex11_tray_icon"), nullptr) : nullptr; icon;
         icon = FindWindowEx(tray, icon, TEXT("__winex11_tray_icon"), nullptr))
        ++count;
    return count;
}

template <typename Condition>
bool Eventually(Condition condition)
{
    for (int i = 0; i < 300 && !condition(); ++i)
        Sleep(10);
    return condition();
}

// Runs without a host: no install folder is known and none runs.
class ProgramWithoutHost : public testing::Test
{
protected:
    void SetUp() override
    {
        EndHostProcesses();
        RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot);
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kSettingsRoot); }

    RegistryValueAside m_noInstallPath{HKEY_LOCAL_MACHINE, kHostKey, TEXT("InstallPath")};
};

TEST_F(ProgramWithoutHost, ACleanRegistryGivesTheDefaultsAndCountsTheStart)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    EXPECT_EQ(StoredInt(TEXT("Custom Ratios"), TEXT("NbUses")), 1u);
    // Reading a default writes nothing: the use counter is the only value a start creates.
    EXPECT_EQ(Names(HKEY_CURRENT_USER, kSettings, true), (std::set<std::u16string>{u"Custom Ratios"}));
    EXPECT_EQ(Names(HKEY_CURRENT_USER, CString(kSettings) + TEXT("\\Custom Ratios"), false),
              (std::set<std::u16string>{u"NbUses"}));
}

TEST_F(ProgramWithoutHost, EachStartCountsOneUse)
{
    const DWORD stored = 41;
    RegSetKeyValueW(HKEY_CURRENT_USER, CString(kSettings) + TEXT("\\Custom Ratios"), TEXT("NbUses"), REG_DWORD, &stored,
                    sizeof(stored));
    for (DWORD expected : {42u, 43u}) {
        ProgramUnderTest program;
        ASSERT_TRUE(program.Start());
        EXPECT_EQ(StoredInt(TEXT("Custom Ratios"), TEXT("NbUses")), expected);
        program.Quit();
        EXPECT_TRUE(program.WaitForExit(5000));
    }
}

TEST_F(ProgramWithoutHost, TheOverlayIsATransparentTopmostToolWindowOverTheVirtualScreen)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    HWND overlay = program.MainWindow();
    const LONG style = GetWindowLong(overlay, GWL_STYLE);
    const LONG exStyle = GetWindowLong(overlay, GWL_EXSTYLE);
    EXPECT_EQ(style & WS_CAPTION, 0);
    EXPECT_NE(style & WS_VISIBLE, 0);
    EXPECT_NE(exStyle & WS_EX_LAYERED, 0);
    EXPECT_NE(exStyle & WS_EX_TOOLWINDOW, 0);
    EXPECT_NE(exStyle & WS_EX_TOPMOST, 0);
    EXPECT_EQ(exStyle & WS_EX_APPWINDOW, 0);

    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(overlay, &key, &alpha, &flags));
    EXPECT_EQ(key, RGB(255, 255, 255));
    EXPECT_EQ(flags & LWA_COLORKEY, static_cast<DWORD>(LWA_COLORKEY));

    RECT window{};
    GetWindowRect(overlay, &window);
    const RECT screen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                      GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    EXPECT_TRUE(EqualRect(&window, &screen));
    POINT origin{0, 0};
    ClientToScreen(overlay, &origin);
    EXPECT_EQ(origin.x, screen.left);
    EXPECT_EQ(origin.y, screen.top);

    // All 97 controls exist and none is shown.
    int controls = 0, shown = 0;
    for (HWND child = GetWindow(overlay, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        ++controls;
        shown += (GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) != 0;
    }
    EXPECT_EQ(controls, 97);
    EXPECT_EQ(shown, 0);
}

TEST_F(ProgramWithoutHost, EnterEscAndCloseLeaveItRunningAndQuitEndsIt)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    HWND overlay = program.MainWindow();
    SetForegroundWindow(overlay);
    struct Input
    {
        UINT message;
        WPARAM wParam;
    };
    const Input inputs[] = {
        {WM_KEYDOWN, VK_RETURN}, {WM_KEYDOWN, VK_ESCAPE}, {WM_COMMAND, IDOK}, {WM_COMMAND, IDCANCEL}, {WM_CLOSE, 0},
    };
    for (const Input& input : inputs) {
        PostMessage(overlay, input.message, input.wParam, 0);
        if (input.message == WM_KEYDOWN)
            PostMessage(overlay, WM_KEYUP, input.wParam, 0);
    }
    EXPECT_FALSE(program.WaitForExit(1500));
    EXPECT_TRUE(IsWindow(overlay));

    program.Quit();
    EXPECT_TRUE(program.WaitForExit(5000));
}

TEST_F(ProgramWithoutHost, ShowsItsIconWhileItRuns)
{
    const int before = TrayIconCount();
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    EXPECT_TRUE(Eventually([&] { return TrayIconCount() == before + 1; }));
    program.Quit();
    ASSERT_TRUE(program.WaitForExit(5000));
    EXPECT_TRUE(Eventually([&] { return TrayIconCount() == before; }));
}

TEST_F(ProgramWithoutHost, NeverEndsForWantOfAHostItHasNeverSeen)
{
    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    EXPECT_FALSE(program.WaitForExit(kHostCheckPeriod));
    EXPECT_EQ(CountHostProcesses(), 0); // with no install folder nothing was started
}

} // namespace
