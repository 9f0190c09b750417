#include "tests/support/gtest_native.h"

#include "app/CorvaleApp.h"
#include "hostsim/HostSimSession.h"
#include "resources/MainWindowIds.h"
#include "settings/NumberedList.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/support/MessageBoxAnswerer.h"

#include <string>
#include <vector>

// The composition-guide toggles and the custom crop ratios beside the simulated host's crop window.
namespace {

const char* const kBuiltInRatios = "Free|1 : 1|3 : 2|2 : 3|4 : 3|3 : 4|16 : 9|9 : 16|5 : 4|4 : 5|7 : 5|5 : 7|Custom";

class CropWindowTools : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(host.Started()); }

    void Click(int id)
    {
        CWnd* control = window->GetDlgItem(id);
        control->ShowWindow(SW_SHOW);
        control->SendMessage(BM_CLICK);
    }

    int CropViewErases() { return std::stoi(host.Dump("cropview.erase_count")); }

    // The host erases its view when it repaints after the request; no request leaves the count.
    bool ErasesGrowBy(int before, int by)
    {
        PumpUntil([&] { return CropViewErases() >= before + by; });
        return CropViewErases() == before + by;
    }

    void Set(const std::string& key, const std::string& value)
    {
        ASSERT_TRUE(host.Command("set " + key + " " + value).ok) << key;
    }

    std::vector<std::string> StoredRatios()
    {
        std::vector<std::string> ratios;
        for (int n = 1; n <= window->GetNbCustomRatios(); ++n) {
            const CString text = window->ReadCustomRatio(n);
            ratios.emplace_back(text.Str().begin(), text.Str().end());
        }
        return ratios;
    }

    hostsim::Session host{"[crop]\nopen=1\n"};
    MainWindowUnderTest window;
};

TEST_F(CropWindowTools, AGuideTurnedOffAsksTheCropViewToRepaintAndOneTurnedOnDoesNot)
{
    struct Guide
    {
        int id;
        bool CompositionGuides::*flag;
    };
    const Guide guides[] = {
        {IDC_GUIDE_DIAGS, &CompositionGuides::m_bGuideDiags},
        {IDC_GUIDE_THIRDS, &CompositionGuides::m_bGuideThirds},
        {IDC_GUIDE_GOLDEN, &CompositionGuides::m_bGuideGolden},
        {IDC_GUIDE_SPIRAL, &CompositionGuides::m_bGuideSpiral},
        {IDC_GUIDE_TRIANGLE, &CompositionGuides::m_bGuideTriangle},
        {IDC_GUIDE_RECT, &CompositionGuides::m_bGuideRect},
    };
    for (const Guide& guide : guides) {
        CButton* box = static_cast<CButton*>(window->GetDlgItem(guide.id));
        for (bool on : {true, false}) {
            const int erases = CropViewErases();
            Click(guide.id);
            EXPECT_EQ(window->Guides().*guide.flag, on) << guide.id;
            EXPECT_EQ(box->GetCheck(), on ? BST_CHECKED : BST_UNCHECKED) << guide.id;
            EXPECT_TRUE(ErasesGrowBy(erases, on ? 0 : 1)) << guide.id << " on " << on;
        }
    }
    for (int orientation = 4; orientation >= 1; --orientation) {
        const int erases = CropViewErases();
        Click(IDC_ORIENTATION1 + orientation - 1);
        EXPECT_EQ(window->Guides().m_nGuideOrientation, orientation);
        EXPECT_TRUE(ErasesGrowBy(erases, 1)) << orientation;
    }
}

TEST_F(CropWindowTools, RatiosAreAddedAndDeletedByTheirExactTextInTheHostAndTheRegistry)
{
    EXPECT_EQ(host.Dump("crop.250.items"), kBuiltInRatios);

    // Only while the host's typed-ratio entry is selected.
    Set("crop.sel", "2");
    Click(IDC_ADD_RATIO);
    EXPECT_EQ(host.Dump("crop.250.items"), kBuiltInRatios);
    EXPECT_TRUE(StoredRatios().empty());

    const std::string items = kBuiltInRatios;
    for (const char* height : {"25", "2", "25"}) {
        Set("crop.sel", "12");
        Set("crop.w", "3");
        Set("crop.h", height);
        Click(IDC_ADD_RATIO);
    }
    EXPECT_EQ(host.Dump("crop.250.items"), items + "|3 : 25|3 : 2|3 : 25");
    EXPECT_EQ(host.Dump("crop.250.sel"), "15");
    EXPECT_EQ(StoredRatios(), (std::vector<std::string>{"3 : 25", "3 : 2", "3 : 25"}));

    struct Step
    {
        const char* height;
        const char* itemsAfter;
        const char* selectionAfter;
        std::vector<std::string> storedAfter;
    };
    const Step steps[] = {
        // Not "3 : 25", which begins with the same text: the one entry that is exactly it, and the
        // entry that moves into its place is selected.
        {"2", "|3 : 25|3 : 25", "14", {"3 : 25", "3 : 25"}},
        // None left after the host's typed-ratio entry; the host's own "3 : 2" stays.
        {"2", "|3 : 25|3 : 25", "14", {"3 : 25", "3 : 25"}},
        {"25", "|3 : 25", "13", {"3 : 25"}},
        // The last one: the new last item is selected.
        {"25", "", "12", {}},
        // A ratio that was never added.
        {"7", "", "12", {}},
    };
    for (const Step& step : steps) {
        Set("crop.h", step.height);
        Click(IDC_DEL_RATIO);
        EXPECT_EQ(host.Dump("crop.250.items"), items + step.itemsAfter) << step.height;
        EXPECT_EQ(host.Dump("crop.250.sel"), step.selectionAfter) << step.height;
        EXPECT_EQ(StoredRatios(), step.storedAfter) << step.height;
    }
}

// A stored count beyond the cap is read as the cap: "Add" refuses and says so, "Del" still removes its
// entry from the store, and the entries are read once, so neither holds the main window.
TEST_F(CropWindowTools, AtTheCapAddRefusesAndDelStillRemovesTheStoredEntryAtOnce)
{
    constexpr DWORD kAnsweringMs = 1000;
    const std::string items = kBuiltInRatios;
    for (const DWORD stored : {DWORD(2000000000), DWORD(0x7FFFFFFF)}) {
        SCOPED_TRACE(stored);
        theApp.WriteProfileInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), 0);
        Set("crop.sel", "12");
        Set("crop.w", "3");
        Set("crop.h", "2");
        Click(IDC_ADD_RATIO);
        ASSERT_EQ(host.Dump("crop.250.items"), items + "|3 : 2");
        theApp.WriteProfileInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), static_cast<int>(stored));

        Set("crop.sel", "12");
        Set("crop.w", "4");
        Set("crop.h", "1");
        {
            MessageBoxAnswerer answerer;
            const DWORD start = GetTickCount();
            Click(IDC_ADD_RATIO);
            EXPECT_LT(GetTickCount() - start, kAnsweringMs);
            EXPECT_EQ(answerer.Texts(), std::vector<std::u16string>{u"Sorry, no more custom ratios can be added !"});
        }
        EXPECT_EQ(host.Dump("crop.250.items"), items + "|3 : 2");
        EXPECT_EQ(theApp.GetProfileInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), 0), stored);

        Set("crop.w", "3");
        Set("crop.h", "2");
        const DWORD start = GetTickCount();
        Click(IDC_DEL_RATIO);
        EXPECT_LT(GetTickCount() - start, kAnsweringMs);
        EXPECT_EQ(host.Dump("crop.250.items"), items);
        EXPECT_EQ(static_cast<int>(theApp.GetProfileInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), 0)),
                  kMaxCustomRatios - 1);
        EXPECT_NE(window->ReadCustomRatio(1).Str(), u"3 : 2");
        Set("crop.sel", "0");
    }
}

// A stored count below zero is read as none: an append starts the list again.
TEST_F(CropWindowTools, RatiosOfACountBelowZeroStartTheListAgain)
{
    const std::string items = kBuiltInRatios;
    theApp.WriteProfileInt(TEXT("Custom Ratios"), TEXT("NbCustomRatios"), -5);
    Set("crop.sel", "12");
    Set("crop.w", "3");
    Set("crop.h", "2");
    Click(IDC_ADD_RATIO);
    EXPECT_EQ(host.Dump("crop.250.items"), items + "|3 : 2");
    EXPECT_EQ(StoredRatios(), std::vector<std::string>{"3 : 2"});
    Click(IDC_DEL_RATIO);
    EXPECT_EQ(host.Dump("crop.250.items"), items);
    EXPECT_TRUE(StoredRatios().empty());
}

} // namespace
