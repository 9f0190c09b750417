#include "tests/support/gtest_native.h"

#include "hostsim/Scenario.h"

namespace {

TEST(Scenario, FlattensSectionsAndIgnoresCase)
{
    sim::Scenario scenario;
    EXPECT_TRUE(scenario.LoadText("\xEF\xBB\xBF; comment\n[Batch]\nClose_ms = 250\r\nfolder=C:\\Out Dir\\\n"
                                  "[map]\n30200=open-edit\n[palette]\nids=twin\n[main]\nmenu0=\"&Fichier \"\n"));
    EXPECT_EQ(scenario.GetInt("batch.close_ms", 0), 250);
    EXPECT_EQ(scenario.Get("BATCH.FOLDER"), "C:\\Out Dir\\");
    EXPECT_EQ(scenario.Get("map.30200"), "open-edit");
    EXPECT_EQ(scenario.Get("palette.ids"), "twin");
    EXPECT_EQ(scenario.Get("main.menu0"), "&Fichier ") << "quotes keep the blank";
}

TEST(Scenario, BadValuesFallBack)
{
    sim::Scenario scenario;
    EXPECT_FALSE(scenario.LoadText("[batch]\nclose_ms=never\njunk line\n"));
    EXPECT_EQ(scenario.GetInt("batch.close_ms", 200), 200);
    EXPECT_EQ(scenario.Get("batch.close_ms"), "never");
    EXPECT_FALSE(scenario.Has("junk line"));
    EXPECT_EQ(scenario.Get("missing", "fallback"), "fallback");
}

TEST(Scenario, RelativePathsAreTakenFromTheModuleFolder)
{
    EXPECT_EQ(sim::ResolveBesideModule(u"x.scn"), sim::ModuleFolder() + u"x.scn");
    EXPECT_EQ(sim::ResolveBesideModule(u"C:\\a\\x.scn"), u"C:\\a\\x.scn");
    EXPECT_EQ(sim::ResolveBesideModule(u"\\\\server\\x.scn"), u"\\\\server\\x.scn");
}

} // namespace
