#include "tests/support/gtest_native.h"

#include "framework/app/WinApp.h"
#include "recipes/PictureStyleItems.h"
#include "recipes/RecipeFolder.h"
#include "recipes/RecipeSlot.h"

#include <algorithm>
#include <vector>

// The start-up's calls into the edit-window functions: memory slots, the recipe list and the
// picture-style list.
namespace {

constexpr LPCTSTR kRoot = TEXT("Software\\Ostrawind Init Test");
CWinApp theTestApp(TEXT("Ostrawind"));

class StartUpOperations : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kRoot);
        theTestApp.SetRegistryKey(TEXT("Ostrawind Init Test"));
        m_parent = CreateWindowEx(0, TEXT("STATIC"), TEXT(""), WS_POPUP, 0, 0, 300, 300, nullptr, nullptr,
                                  GetModuleHandle(nullptr), nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(m_parent);
        RegDeleteTree(HKEY_CURRENT_USER, kRoot);
    }

    HWND MakeList(DWORD style) const
    {
        return CreateWindowEx(0, TEXT("ComboBox"), TEXT(""), WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | style, 0, 0,
                              200, 200, m_parent, nullptr, GetModuleHandle(nullptr), nullptr);
    }
    static std::vector<std::u16string> Items(HWND list)
    {
        std::vector<std::u16string> items;
        const int count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            TCHAR text[256] = {};
            SendMessage(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }
    static void StoreStyle(int n, LPCTSTR entry)
    {
        TCHAR name[16];
        wsprintf(name, TEXT("%d"), n);
        theTestApp.WriteProfileString(TEXT("Picture Styles"), name, entry);
    }

    HWND m_parent = nullptr;
};

TEST_F(StartUpOperations, MemorySlotsTakeTheirDefaultsFromACleanRegistry)
{
    const int styles[RecipeSlot::kSlotCount] = {0, 1, 2, 3, 5};
    for (int n = 1; n <= RecipeSlot::kSlotCount; ++n) {
        RecipeSlot slot;
        slot.Load(n);
        const std::array<int, RecipeSlot::kFieldCount> expected = {
            0, 0, 0, styles[n - 1], -1, 0, 0, 0, 0, 2, -2, -2, 0, 5, 0, 0, 0};
        EXPECT_EQ(slot.m_values, expected) << "slot " << n;
    }
}

TEST_F(StartUpOperations, MemorySlotsReadTheirOwnSection)
{
    theTestApp.WriteProfileInt(TEXT("Recipe4"), TEXT("usm_thRNeshold"), 7);
    theTestApp.WriteProfileInt(TEXT("Recipe4"), TEXT("contrast"), 3);
    theTestApp.WriteProfileInt(TEXT("Recipe2"), TEXT("usm_threshold"), 9); // not the name the slot reads
    RecipeSlot fourth, second;
    fourth.Load(4);
    second.Load(2);
    EXPECT_EQ(fourth.m_values[16], 7);
    EXPECT_EQ(fourth.m_values[4], 3);
    EXPECT_EQ(fourth.m_values[3], 3); // style default of slot 4
    EXPECT_EQ(second.m_values[16], 0);
    fourth.Clear();
    EXPECT_EQ(fourth.m_values, (std::array<int, RecipeSlot::kFieldCount>{}));
}

TEST_F(StartUpOperations, CustomPictureStylesFollowTheBuiltInOnes)
{
    HWND list = MakeList(0);
    AddBuiltInPictureStyles(list);
    theTestApp.WriteProfileInt(TEXT("Picture Styles"), TEXT("NbCustomPictureStyles"), 4);
    StoreStyle(1, TEXT("Velvia|§*§|C:\\Styles\\velvia.pf2"));
    StoreStyle(2, TEXT("no separator here")); // skipped
    StoreStyle(3, TEXT("Split|§*§|C:\\a|§*§|b.pf2")); // split at the first separator
    StoreStyle(4, TEXT("|§*§|C:\\Styles\\unnamed.pf2"));
    StoreStyle(5, TEXT("Beyond|§*§|C:\\Styles\\beyond.pf2")); // past the count

    LoadCustomPictureStylesInto(list);
    LoadCustomPictureStylesInto(list); // a second fill replaces the custom items
    EXPECT_EQ(Items(list), (std::vector<std::u16string>{u"Standard", u"Portrait", u"Landscape", u"Neutral", u"Faithful",
                                                        u"Monochrome", u"Velvia", u"Split", u""}));
    const std::u16string paths[] = {
        u"", u"", u"", u"", u"", u"", u"C:\\Styles\\velvia.pf2", u"C:\\a|§*§|b.pf2", u"C:\\Styles\\unnamed.pf2"};
    // The items after the unreadable entry keep their own entries' numbers.
    const int entries[] = {0, 0, 0, 0, 0, 0, 1, 3, 4};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(PictureStylePath(list, i).Str(), paths[i]) << i;
        EXPECT_EQ(PictureStyleEntry(list, i), entries[i]) << i;
    }

    DeleteCustomPictureStyleItems(list);
    EXPECT_EQ(SendMessage(list, CB_GETCOUNT, 0, 0), kBuiltInPictureStyles);
}

TEST_F(StartUpOperations, RecipeScanListsVrdFilesByName)
{
    const CString folder = GetRecipesFolder();
    EXPECT_EQ(folder.Right(15).Str(), u"\\Orvik\\Recipes\\");
    const LPCTSTR files[] = {TEXT("scan test Portrait.vrd"), TEXT("scan test été.vrd"), TEXT("scan test upper.VRD"),
                             TEXT("scan test note.vrd.txt"), TEXT("scan test.vrdx")};
    for (LPCTSTR name : files) {
        HANDLE file = CreateFile(folder + name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }
    CreateDirectory(folder + TEXT("scan test folder.vrd"), nullptr);

    HWND list = MakeList(CBS_SORT);
    SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TEXT("scan test selected")));
    SendMessage(list, CB_SETCURSEL, 0, 0);
    ScanRecipesInto(list);

    std::vector<std::u16string> found;
    for (const auto& item : Items(list))
        if (item.rfind(u"scan test", 0) == 0)
            found.push_back(item);
    std::sort(found.begin(), found.end()); // the list's own order follows the locale
    EXPECT_EQ(found, (std::vector<std::u16string>{u"scan test Portrait", u"scan test selected", u"scan test été"}));
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), CB_ERR);

    for (LPCTSTR name : files)
        DeleteFile(folder + name);
    RemoveDirectory(folder + TEXT("scan test folder.vrd"));
}

} // namespace
