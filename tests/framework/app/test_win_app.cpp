#include "tests/support/gtest_native.h"

#include "tests/support/MessageBoxAnswerer.h"
#include "framework/app/WinApp.h"
#include "framework/app/WinThread.h"

#include <windows.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr LPCTSTR kCompany = TEXT("FrameworkProfileTest");
constexpr LPCTSTR kKeyRoot = TEXT("Software\\FrameworkProfileTest");

class WinAppProfile : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kKeyRoot);
        app.SetAppName(TEXT("Profile"));
        app.SetRegistryKey(kCompany);
        app.SetAppName(TEXT("Shown Title"));
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kKeyRoot); }

    // The stored value as the registry holds it, read without the application object.
    static std::vector<BYTE> StoredValue(LPCTSTR subKey, LPCTSTR entry, DWORD* type)
    {
        DWORD bytes = 0;
        if (RegGetValue(HKEY_CURRENT_USER, subKey, entry, RRF_RT_ANY | RRF_NOEXPAND, type, nullptr, &bytes) !=
            ERROR_SUCCESS)
            return {};
        std::vector<BYTE> data(bytes);
        RegGetValue(HKEY_CURRENT_USER, subKey, entry, RRF_RT_ANY | RRF_NOEXPAND, type, data.data(), &bytes);
        data.resize(bytes);
        return data;
    }

    CWinApp app{TEXT("Test App")};
};
} // namespace

TEST_F(WinAppProfile, IntegersRoundTripAsDwords)
{
    const struct
    {
        int written;
        DWORD stored;
    } cases[] = {{0, 0}, {1, 1}, {32765, 32765}, {-1, 0xFFFFFFFF}, {-255, 0xFFFFFF01}};
    for (const auto& c : cases) {
        ASSERT_TRUE(app.WriteProfileInt(TEXT("General"), TEXT("Value"), c.written));
        EXPECT_EQ(static_cast<int>(app.GetProfileInt(TEXT("General"), TEXT("Value"), 7)), c.written);
        DWORD type = 0;
        const auto raw = StoredValue(TEXT("Software\\FrameworkProfileTest\\Profile\\General"), TEXT("Value"), &type);
        ASSERT_EQ(raw.size(), sizeof(DWORD));
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
        EXPECT_EQ(*reinterpret_cast<const DWORD*>(raw.data()), c.stored);
    }
}

TEST_F(WinAppProfile, StringsKeepTheirCharactersAndAreStoredAsRegSz)
{
    for (LPCTSTR text : {TEXT("Style|§*§|C:\\styles\\a.pf2"), TEXT("Légende"), TEXT("")}) {
        ASSERT_TRUE(app.WriteProfileString(TEXT("Lists"), TEXT("1"), text));
        EXPECT_EQ(app.GetProfileString(TEXT("Lists"), TEXT("1"), TEXT("default")), text);
        DWORD type = 0;
        const auto raw = StoredValue(TEXT("Software\\FrameworkProfileTest\\Profile\\Lists"), TEXT("1"), &type);
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        // UTF-16 with its terminator: "§" is the one code unit 0x00A7.
        ASSERT_EQ(raw.size(), (std::u16string(text).size() + 1) * sizeof(TCHAR));
        const auto* stored = reinterpret_cast<const char16_t*>(raw.data());
        EXPECT_EQ(std::u16string(stored, raw.size() / sizeof(TCHAR) - 1), text);
        EXPECT_EQ(stored[raw.size() / sizeof(TCHAR) - 1], u'\0');
    }
}

TEST_F(WinAppProfile, SixtyByteBinaryReadsBackExactly)
{
    static_assert(sizeof(LOGFONTA) == 60);
    LOGFONTA font{};
    font.lfHeight = -11;
    font.lfWeight = FW_BOLD;
    lstrcpyA(font.lfFaceName, "Tahoma");
    ASSERT_TRUE(
        app.WriteProfileBinary(TEXT("Fonts"), TEXT("Font"), reinterpret_cast<const BYTE*>(&font), sizeof(font)));

    LPBYTE data = nullptr;
    UINT bytes = 0;
    ASSERT_TRUE(app.GetProfileBinary(TEXT("Fonts"), TEXT("Font"), &data, &bytes));
    const std::unique_ptr<BYTE[]> owned(data);
    ASSERT_EQ(bytes, 60u);
    EXPECT_EQ(std::memcmp(data, &font, 60), 0);
    DWORD type = 0;
    EXPECT_EQ(StoredValue(TEXT("Software\\FrameworkProfileTest\\Profile\\Fonts"), TEXT("Font"), &type).size(), 60u);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
}

TEST_F(WinAppProfile, ShorterStoredBinaryGivesOnlyTheStoredBytes)
{
    const BYTE three[] = {1, 2, 3};
    ASSERT_TRUE(app.WriteProfileBinary(TEXT("Fonts"), TEXT("Font"), three, 3));
    LPBYTE data = nullptr;
    UINT bytes = 99;
    ASSERT_TRUE(app.GetProfileBinary(TEXT("Fonts"), TEXT("Font"), &data, &bytes));
    const std::unique_ptr<BYTE[]> owned(data);
    EXPECT_EQ(bytes, 3u);
    EXPECT_EQ(std::memcmp(data, three, 3), 0);
}

TEST_F(WinAppProfile, MissingOrMistypedValuesGiveTheDefault)
{
    EXPECT_EQ(app.GetProfileInt(TEXT("Nowhere"), TEXT("Value"), 6), 6u);
    EXPECT_EQ(app.GetProfileString(TEXT("Nowhere"), TEXT("1"), TEXT("none")), TEXT("none"));
    EXPECT_EQ(app.GetProfileString(TEXT("Nowhere"), TEXT("1")), TEXT(""));

    ASSERT_TRUE(app.WriteProfileString(TEXT("General"), TEXT("Text"), TEXT("12")));
    ASSERT_TRUE(app.WriteProfileInt(TEXT("General"), TEXT("Number"), 12));
    EXPECT_EQ(app.GetProfileInt(TEXT("General"), TEXT("Text"), 1), 1u);
    EXPECT_EQ(app.GetProfileString(TEXT("General"), TEXT("Number"), TEXT("d")), TEXT("d"));

    LPBYTE data = reinterpret_cast<LPBYTE>(1);
    UINT bytes = 5;
    EXPECT_FALSE(app.GetProfileBinary(TEXT("General"), TEXT("Text"), &data, &bytes));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(bytes, 0u);
}

TEST_F(WinAppProfile, ProfileNameIsTheAppNameAtTheTimeTheKeyIsSet)
{
    EXPECT_EQ(app.GetProfileName(), TEXT("Profile"));
    app.SetAppName(TEXT("Renamed"));
    ASSERT_TRUE(app.WriteProfileInt(TEXT("General"), TEXT("Starts"), 3));

    DWORD type = 0;
    EXPECT_EQ(StoredValue(TEXT("Software\\FrameworkProfileTest\\Profile\\General"), TEXT("Starts"), &type).size(),
              sizeof(DWORD));
    EXPECT_TRUE(StoredValue(TEXT("Software\\FrameworkProfileTest\\Renamed\\General"), TEXT("Starts"), &type).empty());
    EXPECT_EQ(app.GetProfileName(), TEXT("Profile"));
}

TEST(WinAppWithoutRegistryKey, ProfileCallsGiveDefaultsAndWritesFail)
{
    CWinApp app(TEXT("No Key"));
    EXPECT_FALSE(app.WriteProfileInt(TEXT("General"), TEXT("Value"), 1));
    EXPECT_EQ(app.GetProfileInt(TEXT("General"), TEXT("Value"), 4), 4u);
    EXPECT_EQ(app.GetProfileString(TEXT("General"), TEXT("Value"), TEXT("x")), TEXT("x"));
}

TEST(WinAppObject, IsReachableWhileItLives)
{
    {
        CWinApp app(TEXT("Reachable"));
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(AfxGetApp()->GetAppName(), TEXT("Reachable"));
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

TEST(WinAppObject, UnnamedAppTakesTheExecutableName)
{
    CWinApp app;
    EXPECT_EQ(app.GetAppName(), TEXT("framework_app_test"));
}

TEST(AppMessageBox, TitleIsTheAppNameOfTheMomentAlsoOnAWorkerThread)
{
    CWinApp app(TEXT("First"));
    const struct
    {
        LPCTSTR name;
        bool onWorker;
    } cases[] = {{TEXT("Produit"), false}, {TEXT("Société"), true}};
    for (const auto& c : cases) {
        app.SetAppName(c.name);
        int result = 0;
        if (c.onWorker) {
            WinThread worker;
            worker.Start([&] { result = AfxMessageBox(TEXT("From a worker"), MB_OK | MB_ICONEXCLAMATION); });
            MessageBoxAnswerer watcher(FirstBoxOf{worker.Id()});
            watcher.Wait();
            worker.Join();
            EXPECT_TRUE(watcher.Answered());
            EXPECT_EQ(watcher.Title(), c.name);
            EXPECT_EQ(watcher.Text(), u"From a worker");
        } else {
            MessageBoxAnswerer watcher(FirstBoxOf{GetCurrentThreadId()});
            result = AfxMessageBox(TEXT("On the interface thread"), MB_OK | MB_ICONEXCLAMATION);
            watcher.Wait();
            EXPECT_TRUE(watcher.Answered());
            EXPECT_EQ(watcher.Title(), c.name);
        }
        EXPECT_EQ(result, IDOK);
    }
}

TEST(AppName, ReadersOnOtherThreadsAlwaysSeeAWholeName)
{
    CWinApp app(TEXT("Société"));
    std::atomic<int> torn{0};
    std::vector<std::unique_ptr<WinThread>> readers;
    for (int i = 0; i < 3; ++i)
        readers.push_back(std::make_unique<WinThread>([&] {
            for (int read = 0; read < 20000; ++read) {
                const CString name = app.GetAppName();
                if (name != TEXT("Société") && name != TEXT("Produit, un nom bien plus long que l’autre"))
                    ++torn;
            }
        }));
    for (int write = 0; write < 20000; ++write)
        app.SetAppName(write % 2 ? TEXT("Société") : TEXT("Produit, un nom bien plus long que l’autre"));
    readers.clear();
    EXPECT_EQ(torn, 0);
}
