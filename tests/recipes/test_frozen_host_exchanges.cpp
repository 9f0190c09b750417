#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "recipes/PictureStyleItems.h"
#include "settings/NumberedList.h"
#include "tests/recipes/RecipesWithHost.h"
#include "tests/support/AnswerWatch.h"

#include <cstdio>
#include <functional>
#include <string>

// A host whose window thread is busy when an exchange with its file dialogs begins: the program keeps
// answering other threads' messages all along, says the exchange failed, and nothing of the exchange
// reaches the host once it answers again.
namespace {

// Far beyond the exchange's bounds: an exchange that waited for the host could not end within it.
constexpr DWORD kFreezeMs = 15000;
// What a user, or the system's check for a hung window, would take for an answering window.
constexpr DWORD kAnsweredMs = 500;

struct FrozenExchange
{
    const char* what;
    std::function<void(RecipesWithHost&)> run;
    std::u16string message;
    std::vector<BoxAnswer> answers;
};

void SelectFirstRecipe(RecipesWithHost& setup)
{
    setup.Window().RecipeList().SetCurSel(0);
}

TEST(FrozenHostExchanges, EachIsGivenUpAnsweringAllAlongAndNothingReachesTheHostLate)
{
    const std::u16string folder = hostsim::FreshTempFolder(u"frozen exchanges");
    const std::u16string image = folder + u"\\IMG_0001.CR2";
    const std::u16string style = folder + u"\\warm.pf2";
    ASSERT_TRUE(WriteTextFile(style, "name=Warm\ntint=6,0,-6\n"));
    RecipesWithHost setup("[edit]\nimage=" + ToUtf8(image) + "\n");
    ASSERT_TRUE(WriteTextFile(setup.RecipesFolder() + u"Warm.vrd", "DPPSIM-VRD 1\nbrightness=3\n"));
    setup.Open();
    CustomPictureStyleList().SetCount(0);
    CustomPictureStyleList().Append(CString((u"Warm|§*§|" + style).c_str()));
    LoadCustomPictureStylesInto(setup.Window().PictureStyleList());

    const FrozenExchange exchanges[] = {
        {"recipe apply",
         [](RecipesWithHost& s) {
             SelectFirstRecipe(s);
             s.Window().OnCbnSelchangeRecipe();
         },
         u"Recipe could not be applied...\n Please try again.",
         {}},
        {"recipe create",
         [](RecipesWithHost& s) { s.Window().OnCreateRecipe(); },
         u"Recipe could not be created...\n Please try again.",
         {{BoxAnswer::Type, u"Cold"}}},
        {"snapshot save",
         [](RecipesWithHost& s) { s.Window().OnBnClickedSaveSnapshot1(); },
         u"SnapShot could not be created...\n Please try again.",
         {}},
        {"custom picture style",
         [](RecipesWithHost& s) {
             s.Window().PictureStyleList().SetCurSel(6);
             s.Window().OnCbnSelchangePictureStyle();
         },
         u"Picture style could not be applied...\n Please try again.",
         {}},
    };
    for (const FrozenExchange& exchange : exchanges) {
        SCOPED_TRACE(exchange.what);
        setup.m_host.Mark(exchange.what);
        ASSERT_TRUE(setup.m_host.Command("freeze " + std::to_string(kFreezeMs)).ok);
        ASSERT_TRUE(setup.m_host.WaitFor("host", "freeze"));
        AnswerWatch watch(setup.Handle());
        const auto boxes = RunAnswering(
            setup.Handle(), [&] { exchange.run(setup); }, exchange.answers);
        const DWORD longest = watch.Stop();
        std::printf("%s: longest unanswered WM_NULL %lu ms\n", exchange.what, static_cast<unsigned long>(longest));
        EXPECT_LT(longest, kAnsweredMs);
        EXPECT_EQ(MessagesOf(boxes), std::vector<std::u16string>{exchange.message});

        ASSERT_TRUE(setup.m_host.WaitFor("host", "thaw", kFreezeMs + 5000));
        ASSERT_TRUE(setup.m_host.Command("ping").ok);
        for (const hostsim::LogEvent& e : setup.m_host.EventsSince(exchange.what))
            EXPECT_TRUE(e.window != "filedlg" && !(e.window != "control" && e.event == "command") &&
                        e.event != "lbuttondown")
                << e.window << " " << e.event << " after the program gave up";
        EXPECT_EQ(setup.m_host.Dump("filedlg.open"), "0");
    }
}

} // namespace
