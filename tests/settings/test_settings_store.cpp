#include "tests/support/gtest_native.h"

#include "framework/WinApp.h"
#include "settings/NumberedList.h"
#include "settings/Profile.h"

#include <optional>
#include <vector>

namespace {

// A key of its own, so that this test never meets the program's settings in the shared prefix.
constexpr LPCTSTR kCompany = TEXT("Ostrawind Store Test");
constexpr LPCTSTR kProfile = TEXT("Ostrawind");
constexpr LPCTSTR kRoot = TEXT("Software\\Ostrawind Store Test");

CWinApp theTestApp(kProfile);

CString SectionPath(LPCTSTR section)
{
    return CString(kRoot) + TEXT("\\") + kProfile + TEXT("\\") + section;
}

std::optional<DWORD> StoredInt(LPCTSTR section, LPCTSTR entry)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegGetValue(HKEY_CURRENT_USER, SectionPath(section), entry, RRF_RT_REG_DWORD, nullptr, &value, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

void StoreInt(LPCTSTR section, LPCTSTR entry, DWORD value)
{
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, SectionPath(section), entry, REG_DWORD, &value, sizeof(value)),
              ERROR_SUCCESS);
}

bool SectionExists(LPCTSTR section)
{
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, SectionPath(section), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

class SettingsStore : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kRoot);
        theTestApp.SetRegistryKey(kCompany);
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kRoot); }

    static std::vector<std::u16string> Entries(const NumberedList& list)
    {
        std::vector<std::u16string> entries;
        for (int n = 1; n <= list.GetCount(); ++n)
            entries.push_back(list.Read(n).Str());
        return entries;
    }
    static void Fill(const NumberedList& list, std::initializer_list<LPCTSTR> texts)
    {
        for (LPCTSTR text : texts)
            list.Append(text);
    }
};

TEST_F(SettingsStore, ACleanRegistryGivesEveryDefaultAndCreatesNothing)
{
    struct
    {
        IntSetting setting;
        int expected;
    } cases[] = {
        {ShellSetting::ShowStats, 1},
        {ShellSetting::UseCount, 0},
        {ShellSetting::SquareSize, 6},
        {ShellSetting::RuleThickness, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadSetting(c.setting), c.expected) << CString(c.setting.entry).Str().size();
    EXPECT_EQ(CustomRatioList().GetCount(), 0);
    EXPECT_EQ(CustomPictureStyleList().GetCount(), 0);
    EXPECT_EQ(CustomPictureStyleList().Read(1).Str(), u"");
    for (LPCTSTR section : {TEXT("General"), TEXT("Custom Ratios"), TEXT("Picture Styles")})
        EXPECT_FALSE(SectionExists(section));
}

TEST_F(SettingsStore, ValuesAreTakenAsStored)
{
    struct
    {
        IntSetting setting;
        int stored;
    } cases[] = {
        {ShellSetting::ShowStats, 0},
        {ShellSetting::UseCount, 41},
        {ShellSetting::SquareSize, 5}, // no range check
        {ShellSetting::RuleThickness, -3}, // nor here
    };
    for (const auto& c : cases) {
        SaveSetting(c.setting, c.stored);
        EXPECT_EQ(LoadSetting(c.setting), c.stored);
        EXPECT_EQ(StoredInt(c.setting.section, c.setting.entry), static_cast<DWORD>(c.stored));
    }
}

TEST_F(SettingsStore, AppendNumbersFromOne)
{
    const NumberedList list = CustomRatioList();
    EXPECT_EQ(list.Append(TEXT("4 : 3")), 1);
    EXPECT_EQ(list.Append(TEXT("16 : 9")), 2);
    EXPECT_EQ(StoredInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios")), 2u);
    EXPECT_EQ(Entries(list), (std::vector<std::u16string>{u"4 : 3", u"16 : 9"}));
}

TEST_F(SettingsStore, RemoveClosesTheGap)
{
    struct Case
    {
        int remove;
        std::vector<std::u16string> left;
    };
    const Case cases[] = {
        {1, {u"B", u"C"}},       {2, {u"A", u"C"}},
        {3, {u"A", u"B"}},       {0, {u"A", u"B", u"C"}}, // outside 1..n: unchanged
        {4, {u"A", u"B", u"C"}}, {-1, {u"A", u"B", u"C"}},
    };
    for (const auto& c : cases) {
        RegDeleteTree(HKEY_CURRENT_USER, kRoot);
        const NumberedList list = CustomPictureStyleList();
        Fill(list, {TEXT("A"), TEXT("B"), TEXT("C")});
        list.Remove(c.remove);
        EXPECT_EQ(Entries(list), c.left) << "remove " << c.remove;
    }
}

TEST_F(SettingsStore, RemovingTheLastEntryLeavesItsValueBeyondTheCount)
{
    const NumberedList list = CustomRatioList();
    Fill(list, {TEXT("A"), TEXT("B"), TEXT("C")});
    list.Remove(3);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Read(3).Str(), u"C"); // stale, past the count
    EXPECT_EQ(list.Append(TEXT("D")), 3); // and overwritten by the next append
    EXPECT_EQ(Entries(list), (std::vector<std::u16string>{u"A", u"B", u"D"}));
}

TEST_F(SettingsStore, PictureStyleCountIsCappedAndRatioCountIsNot)
{
    struct
    {
        DWORD stored;
        int styles;
        int ratios;
    } cases[] = {
        {0, 0, 0}, {32764, 32764, 32764}, {32765, 32765, 32765}, {32766, 32765, 32766}, {40000, 32765, 40000},
    };
    for (const auto& c : cases) {
        StoreInt(TEXT("Picture Styles"), TEXT("NbCustomPictureStyles"), c.stored);
        StoreInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), c.stored);
        EXPECT_EQ(CustomPictureStyleList().GetCount(), c.styles) << c.stored;
        EXPECT_EQ(CustomRatioList().GetCount(), c.ratios) << c.stored;
    }
}

TEST_F(SettingsStore, AppendingToAnOverfullStyleListStoresTheEntryAfterTheCap)
{
    StoreInt(TEXT("Picture Styles"), TEXT("NbCustomPictureStyles"), 40000);
    EXPECT_EQ(CustomPictureStyleList().Append(TEXT("Mine|§*§|C:\\Styles\\mine.pf2")), 32766);
    EXPECT_EQ(StoredInt(TEXT("Picture Styles"), TEXT("NbCustomPictureStyles")), 32766u);
    EXPECT_EQ(CustomPictureStyleList().Read(32766).Str(), u"Mine|§*§|C:\\Styles\\mine.pf2");
}

} // namespace
