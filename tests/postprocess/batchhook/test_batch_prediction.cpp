#include "tests/support/gtest_native.h"

#include "hostlink/HostBatchControls.h"
#include "framework/app/WinApp.h"
#include "postprocess/batchhook/BatchPrediction.h"
#include "tests/postprocess/batchhook/HostLikeBatchDialog.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"

#include <string>
#include <vector>

namespace {

std::vector<std::u16string> Sources(const TCHAR* stem, int count, const TCHAR* extension = TEXT(".CR2"))
{
    std::vector<std::u16string> sources;
    for (int i = 1; i <= count; ++i)
        sources.push_back(std::u16string(stem) + std::u16string(1, u'0' + i % 10) + extension);
    return sources;
}

std::vector<std::u16string> Predict(const HostLikeBatchFields& fields, int& count)
{
    HostLikeBatchDialog dialog(fields);
    std::vector<std::u16string> names;
    for (const CString& name : PredictBatchOutputFiles(dialog.Handle(), count))
        names.emplace_back(static_cast<LPCTSTR>(name));
    return names;
}

} // namespace

TEST(PredictBatchOutputFiles, NamesFollowRenamingFormatAndFolder)
{
    const struct
    {
        const char* what;
        HostLikeBatchFields fields;
        std::vector<std::u16string> expected;
    } cases[] = {
        {"rename from 0001, JPEG",
         {.sources = Sources(TEXT("IMG_"), 3),
          .format = 0,
          .rename = true,
          .renameName = u"name",
          .renameStart = u"0001"},
         {u"C:\\out\\name0001.JPG", u"C:\\out\\name0002.JPG", u"C:\\out\\name0003.JPG"}},
        {"start text without digits pads zero to its length",
         {.sources = Sources(TEXT("IMG_"), 2), .format = 1, .rename = true, .renameName = u"x", .renameStart = u"abc"},
         {u"C:\\out\\x000.TIF", u"C:\\out\\x001.TIF"}},
        {"blanks and sign before the start number",
         {.sources = Sources(TEXT("IMG_"), 2), .format = 2, .rename = true, .renameName = u"p", .renameStart = u" +7"},
         {u"C:\\out\\p007.TIF", u"C:\\out\\p008.TIF"}},
        {"TIFF + JPEG: both names of a source carry its number",
         {.sources = Sources(TEXT("IMG_"), 2), .format = 4, .rename = true, .renameName = u"n", .renameStart = u"1"},
         {u"C:\\out\\n1.TIF", u"C:\\out\\n1.JPG", u"C:\\out\\n2.TIF", u"C:\\out\\n2.JPG"}},
        {"no renaming: before the last dot, plus the suffix",
         {.sources = {u"IMG.0001.CR2", u"NODOT", u"a.b"}, .format = 3, .suffix = u"_s"},
         {u"C:\\out\\IMG.0001_s.TIF", u"C:\\out\\IMG.0001_s.JPG", u"C:\\out\\_s.TIF", u"C:\\out\\_s.JPG",
          u"C:\\out\\a_s.TIF", u"C:\\out\\a_s.JPG"}},
        {"folder ending with a backslash gets a second one",
         {.sources = {u"IMG_1.CR2"}, .folder = u"C:\\out\\", .format = 0},
         {u"C:\\out\\\\IMG_1.JPG"}},
        {"no format selected: the stem alone", {.sources = {u"IMG_1.CR2"}, .format = -1}, {u"C:\\out\\IMG_1"}},
        {"renaming needs no suffix edit",
         {.sources = {u"IMG_1.CR2"},
          .format = 0,
          .rename = true,
          .renameName = u"r",
          .renameStart = u"5",
          .omit = {kHostBatchSuffix}},
         {u"C:\\out\\r5.JPG"}},
    };
    for (const auto& c : cases) {
        int count = -1;
        EXPECT_EQ(Predict(c.fields, count), c.expected) << c.what;
        EXPECT_EQ(count, static_cast<int>(c.expected.size())) << c.what;
    }
}

TEST(PredictBatchOutputFiles, NumberWidthIsAMinimum)
{
    int count = 0;
    const auto names = Predict(
        {.sources = Sources(TEXT("IMG_"), 12), .format = 0, .rename = true, .renameName = u"n", .renameStart = u"9"},
        count);
    ASSERT_EQ(count, 12);
    EXPECT_EQ(names.front(), u"C:\\out\\n9.JPG");
    EXPECT_EQ(names[1], u"C:\\out\\n10.JPG");
    EXPECT_EQ(names.back(), u"C:\\out\\n20.JPG");
}

TEST(PredictBatchOutputFiles, NothingWithoutAFieldOrASource)
{
    const struct
    {
        const char* what;
        HostLikeBatchFields fields;
    } cases[] = {
        {"empty list", {.sources = {}}},
        {"no same-folder check box", {.sources = {u"a.CR2"}, .omit = {kHostBatchSameFolder}}},
        {"no output folder", {.sources = {u"a.CR2"}, .omit = {kHostBatchOutputFolder}}},
        {"no format combo", {.sources = {u"a.CR2"}, .omit = {kHostBatchFormat}}},
        {"no rename start", {.sources = {u"a.CR2"}, .omit = {kHostBatchRenameStart}}},
        {"no suffix edit while not renaming", {.sources = {u"a.CR2"}, .omit = {kHostBatchSuffix}}},
    };
    for (const auto& c : cases) {
        int count = -1;
        EXPECT_TRUE(Predict(c.fields, count).empty()) << c.what;
        EXPECT_EQ(count, 0) << c.what;
    }
    int count = -1;
    EXPECT_TRUE(PredictBatchOutputFiles(nullptr, count).empty());
    EXPECT_EQ(count, 0);
}

TEST(PredictBatchOutputFiles, MoreThanTenThousandNamesAreRefusedWithAMessage)
{
    CWinApp app(TEXT("Larkspur"));
    std::vector<std::u16string> sources(5001, u"IMG.CR2");
    int count = -1;
    std::vector<std::u16string> names;
    std::vector<std::u16string> shown;
    {
        MessageBoxAnswerer watcher(u"Larkspur");
        names = Predict({.sources = sources, .format = 3}, count);
        shown = watcher.Texts();
    }
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(shown, std::vector<std::u16string>{u"Sorry, too much files for the batch !"});

    // 5000 sources in a two-file format are exactly at the limit.
    sources.resize(5000);
    EXPECT_EQ(Predict({.sources = sources, .format = 4}, count).size(), 10000u);
}
