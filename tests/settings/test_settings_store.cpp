#include "tests/support/gtest_native.h"

#include "framework/app/WinApp.h"
#include "settings/NumberedList.h"
#include "settings/Profile.h"

#include <climits>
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

// Within the range that the menus offer a value is taken as stored; beyond it, at the nearer limit.
// The stored value itself is left as it was.
TEST_F(SettingsStore, ValuesAreLoadedWithinTheRangeTheirMenusOffer)
{
    struct
    {
        IntSetting setting;
        int stored;
        int loaded;
    } cases[] = {
        {ShellSetting::ShowStats, 0, 0},
        {ShellSetting::UseCount, 41, 41},
        {ShellSetting::UseCount, INT_MAX, INT_MAX - 1}, // one more start is still a number
        {ShellSetting::SquareSize, 5, 5}, // between the menu's items
        {ShellSetting::SquareSize, 8, 8},
        {ShellSetting::SquareSize, 2000000000, 8},
        {ShellSetting::SquareSize, 0, 4},
        {ShellSetting::SquareSize, -3, 4},
        {ShellSetting::RuleThickness, 3, 3},
        {ShellSetting::RuleThickness, 5000, 4},
        {ShellSetting::RuleThickness, -3, 1},
    };
    for (const auto& c : cases) {
        SaveSetting(c.setting, c.stored);
        EXPECT_EQ(LoadSetting(c.setting), c.loaded) << c.stored;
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

// Only the stored entries are read and moved, however far the count stands beyond them: a missing
// entry reads as empty before and after.
TEST_F(SettingsStore, RemoveAndFindReadOnlyTheStoredEntries)
{
    const NumberedList list = CustomRatioList();
    Fill(list, {TEXT("A"), TEXT("B"), TEXT("C")});
    list.Write(TEXT("E"), 5);
    StoreInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), 2000000000);
    EXPECT_EQ(list.FindNoCase(TEXT("c")), std::optional<int>(3));
    EXPECT_EQ(list.FindNoCase(TEXT("D")), std::nullopt);
    EXPECT_EQ(list.ReadStored().size(), 4u);
    list.Remove(2);
    EXPECT_EQ(list.GetCount(), kMaxCustomRatios - 1);
    const std::vector<std::u16string> moved{u"A", u"C", u"", u"E", u""};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(list.Read(n).Str(), moved[size_t(n - 1)]) << n;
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

TEST_F(SettingsStore, BothCountsAreReadWithinZeroAndTheCap)
{
    struct
    {
        DWORD stored;
        int loaded;
    } cases[] = {
        {0, 0},          {32764, 32764},      {32765, 32765},      {32766, 32765},
        {40000, 32765},  {2000000000, 32765}, {0x7FFFFFFF, 32765}, {static_cast<DWORD>(-5), 0},
        {0x80000000, 0},
    };
    for (const auto& c : cases) {
        StoreInt(TEXT("Picture Styles"), TEXT("NbCustomPictureStyles"), c.stored);
        StoreInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), c.stored);
        EXPECT_EQ(CustomPictureStyleList().GetCount(), c.loaded) << c.stored;
        EXPECT_EQ(CustomRatioList().GetCount(), c.loaded) << c.stored;
    }
}

// An append never wraps the count and never leaves entries that the count does not reach.
TEST_F(SettingsStore, AppendingToAListOfAnAbsurdCountStoresASaneOne)
{
    struct
    {
        DWORD stored;
        int appended;
    } cases[] = {
        {0x7FFFFFFF, 32766},
        {2000000000, 32766},
        {static_cast<DWORD>(-5), 1},
    };
    for (const auto& c : cases) {
        RegDeleteTree(HKEY_CURRENT_USER, kRoot);
        StoreInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), c.stored);
        const NumberedList list = CustomRatioList();
        EXPECT_EQ(list.Append(TEXT("3 : 2")), c.appended) << c.stored;
        EXPECT_EQ(StoredInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios")), static_cast<DWORD>(c.appended));
        EXPECT_EQ(list.Read(c.appended).Str(), u"3 : 2");
    }
    Fill(CustomRatioList(), {TEXT("4 : 3")});
    CustomRatioList().Remove(1);
    EXPECT_EQ(Entries(CustomRatioList()), std::vector<std::u16string>{u"4 : 3"});
}

TEST_F(SettingsStore, AppendingToAnOverfullStyleListStoresTheEntryAfterTheCap)
{
    StoreInt(TEXT("Picture Styles"), TEXT("NbCustomPictureStyles"), 40000);
    EXPECT_EQ(CustomPictureStyleList().Append(TEXT("Mine|§*§|C:\\Styles\\mine.pf2")), 32766);
    EXPECT_EQ(StoredInt(TEXT("Picture Styles"), TEXT("NbCustomPictureStyles")), 32766u);
    EXPECT_EQ(CustomPictureStyleList().Read(32766).Str(), u"Mine|§*§|C:\\Styles\\mine.pf2");
}

} // namespace
