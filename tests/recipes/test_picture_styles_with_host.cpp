#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "recipes/PictureStyleItems.h"
#include "settings/NumberedList.h"
#include "tests/recipes/RecipesWithHost.h"

#include <algorithm>
#include <string>

// The picture-style list applied in the simulated host's edit window, custom styles added, moved and
// removed, with their stored entries.
namespace {

using Names = std::vector<std::u16string>;

Names Items(CComboBox& list)
{
    Names names;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        names.push_back(text.Str());
    }
    return names;
}

std::vector<std::u16string> StoredEntries()
{
    std::vector<std::u16string> entries;
    const NumberedList list = CustomPictureStyleList();
    for (int k = 1; k <= list.GetCount(); ++k)
        entries.push_back(list.Read(k).Str());
    return entries;
}

std::u16string Entry(const std::u16string& name, const std::u16string& path)
{
    return name + u"|§*§|" + path;
}

const Names kBuiltIn = {u"Standard", u"Portrait", u"Landscape", u"Neutral", u"Faithful", u"Monochrome"};

Names With(Names names)
{
    Names all = kBuiltIn;
    all.insert(all.end(), names.begin(), names.end());
    return all;
}

void Choose(RecipesWithHost& setup, int index)
{
    setup.Window().PictureStyleList().SetCurSel(index);
    RunAnswering(setup.Handle(), [&] { setup.Window().OnCbnSelchangePictureStyle(); });
}

TEST(PictureStylesWithHost, ABuiltInStyleIsKeyedIntoTheHostsList)
{
    RecipesWithHost setup;
    setup.Open();
    ASSERT_TRUE(setup.m_host.Command("set style 1").ok);
    setup.m_host.Mark("faithful");
    Choose(setup, 4);
    std::vector<std::string> keys;
    for (const hostsim::LogEvent& e : setup.m_host.EventsSince("faithful"))
        if (e.event == "key" && e.Field("id") == "2201")
            keys.push_back(e.Field("key"));
    EXPECT_EQ(keys, (std::vector<std::string>{"VK_LEFT", "VK_LEFT", "VK_RIGHT", "VK_RIGHT", "VK_RIGHT", "VK_RIGHT"}));
    EXPECT_EQ(setup.m_host.Dump("style.index"), "4");
}

TEST(PictureStylesWithHost, AddedStylesAreNamedByTheHostStoredAndTheHostReturnsToItsStyle)
{
    RecipesWithHost setup;
    setup.Open();
    const std::u16string folder = hostsim::FreshTempFolder(u"styles-add");
    ASSERT_TRUE(WriteTextFile(folder + u"\\warm.pf2", "name=Warm evening\ntint=6,0,-6\n"));
    ASSERT_TRUE(WriteTextFile(folder + u"\\plain.pf2", "tint=0,0,9\n"));
    ASSERT_TRUE(setup.m_host.Command("set style 2").ok);
    setup.m_host.Mark("add");
    const auto boxes = RunAnswering(setup.Handle(), [&] { setup.Window().OnBnClickedAddPictureStyle(); },
                                    {{BoxAnswer::Type, folder + u"\n\"warm.pf2\" \"plain.pf2\""}});
    EXPECT_TRUE(MessagesOf(boxes).empty());
    EXPECT_EQ(setup.Window().Focus().m_nFocusMode, 7);
    CComboBox& list = setup.Window().PictureStyleList();
    EXPECT_EQ(Items(list), With({u"Warm evening", u"plain"}));
    EXPECT_EQ(StoredEntries(), (std::vector<std::u16string>{Entry(u"Warm evening", folder + u"\\warm.pf2"),
                                                            Entry(u"plain", folder + u"\\plain.pf2")}));
    EXPECT_EQ(setup.m_host.Dump("style.index"), "2");
    int loads = 0;
    for (const hostsim::LogEvent& e : setup.m_host.EventsSince("add"))
        loads += e.event == "style-loaded";
    EXPECT_EQ(loads, 2);

    // Applying a custom style again selects the host's entry for it; nothing more is listed there.
    const std::string hostList = setup.m_host.Dump("style.list.2201");
    setup.m_host.Mark("apply");
    Choose(setup, 6);
    EXPECT_EQ(setup.m_host.Dump("style.index"), "6");
    EXPECT_EQ(setup.m_host.Dump("style.list.2201"), hostList);
}

// The host never shows its dialog: each style keeps its file's title once the wait for the host's name
// has run out, and is stored all the same.
TEST(PictureStylesWithHost, AStyleTheHostDoesNotNameKeepsItsFileTitle)
{
    RecipesWithHost setup("[filedlg]\nappear_ms=never\n");
    setup.Open();
    const std::u16string folder = hostsim::FreshTempFolder(u"styles-unnamed");
    ASSERT_TRUE(WriteTextFile(folder + u"\\Cool morning.pf2", "name=Not read\n"));
    const auto boxes = RunAnswering(setup.Handle(), [&] { setup.Window().OnBnClickedAddPictureStyle(); },
                                    {{BoxAnswer::Type, folder + u"\n\"Cool morning.pf2\""}});
    EXPECT_EQ(MessagesOf(boxes),
              (std::vector<std::u16string>{u"Picture style could not be applied...\n Please try again."}));
    EXPECT_EQ(Items(setup.Window().PictureStyleList()), With({u"Cool morning"}));
    EXPECT_EQ(StoredEntries(), (std::vector<std::u16string>{Entry(u"Cool morning", folder + u"\\Cool morning.pf2")}));
}

TEST(PictureStylesWithHost, AStylePathThatIsNotAPlainExistingFileIsNotTypedIntoTheHost)
{
    RecipesWithHost setup;
    setup.Open();
    const std::u16string folder = hostsim::FreshTempFolder(u"styles-bad");
    const std::u16string paths[] = {
        u"relative.pf2", folder + u"\\*.pf2", folder + u"\\missing.pf2", folder + u"\\say \"hi\".pf2",
        folder,          u"\\\\.\\CON"};
    CustomPictureStyleList().SetCount(0);
    for (const std::u16string& path : paths)
        CustomPictureStyleList().Append(CString(Entry(u"bad", path).c_str()));
    LoadCustomPictureStylesInto(setup.Window().PictureStyleList());
    for (int i = 0; i < static_cast<int>(std::size(paths)); ++i) {
        setup.m_host.Mark("bad " + std::to_string(i));
        setup.Window().PictureStyleList().SetCurSel(6 + i);
        const auto boxes = RunAnswering(setup.Handle(), [&] { setup.Window().OnCbnSelchangePictureStyle(); });
        EXPECT_EQ(MessagesOf(boxes),
                  (std::vector<std::u16string>{u"Picture style could not be applied...\n Please try again."}))
            << i;
        for (const hostsim::LogEvent& e : setup.m_host.EventsSince("bad " + std::to_string(i)))
            EXPECT_NE(e.window, "filedlg") << i;
    }
}

// An unreadable entry makes no item, yet the items after it keep addressing their own entries.
TEST(PictureStylesWithHost, MovesAndDeletionsRewriteTheirOwnEntries)
{
    RecipesWithHost setup;
    setup.Open();
    const std::u16string folder = hostsim::FreshTempFolder(u"styles-move");
    const std::u16string a = folder + u"\\a.pf2", b = folder + u"\\b.pf2", c = folder + u"\\c.pf2";
    for (const std::u16string& path : {a, b, c})
        ASSERT_TRUE(WriteTextFile(path, "tint=1,1,1\n"));
    const NumberedList stored = CustomPictureStyleList();
    stored.SetCount(0);
    for (const std::u16string& entry : {Entry(u"A", a), std::u16string(u"broken"), Entry(u"B", b), Entry(u"C", c)})
        stored.Append(CString(entry.c_str()));
    CComboBox& list = setup.Window().PictureStyleList();
    LoadCustomPictureStylesInto(list);
    ASSERT_EQ(Items(list), With({u"A", u"B", u"C"}));

    list.SetCurSel(7);
    setup.Window().MovePictureStyleUp();
    EXPECT_EQ(Items(list), With({u"B", u"A", u"C"}));
    EXPECT_EQ(list.GetCurSel(), 6);
    EXPECT_EQ(StoredEntries(),
              (std::vector<std::u16string>{Entry(u"B", b), u"broken", Entry(u"A", a), Entry(u"C", c)}));
    setup.Window().MovePictureStyleUp(); // the first custom style goes no higher
    EXPECT_EQ(Items(list), With({u"B", u"A", u"C"}));

    list.SetCurSel(7);
    setup.Window().MovePictureStyleDown();
    EXPECT_EQ(Items(list), With({u"B", u"C", u"A"}));
    EXPECT_EQ(StoredEntries(),
              (std::vector<std::u16string>{Entry(u"B", b), u"broken", Entry(u"C", c), Entry(u"A", a)}));
    setup.Window().MovePictureStyleDown(); // the last goes no lower
    EXPECT_EQ(Items(list), With({u"B", u"C", u"A"}));

    // Deleting the first custom style applies the last built-in one.
    list.SetCurSel(6);
    RunAnswering(setup.Handle(), [&] { setup.Window().OnBnClickedDelPictureStyle(); });
    EXPECT_EQ(setup.Window().Focus().m_nFocusMode, 8);
    EXPECT_EQ(Items(list), With({u"C", u"A"}));
    EXPECT_EQ(list.GetCurSel(), 5);
    EXPECT_EQ(setup.m_host.Dump("style.index"), "5");
    EXPECT_EQ(StoredEntries(), (std::vector<std::u16string>{u"broken", Entry(u"C", c), Entry(u"A", a)}));

    list.SetCurSel(7);
    setup.Window().MovePictureStyleUp();
    EXPECT_EQ(StoredEntries(), (std::vector<std::u16string>{u"broken", Entry(u"A", a), Entry(u"C", c)}));
    // A built-in style is never deleted.
    list.SetCurSel(3);
    setup.Window().OnBnClickedDelPictureStyle();
    EXPECT_EQ(Items(list), With({u"A", u"C"}));
}

} // namespace
