#include "tests/support/gtest_native.h"

#include "postprocess/queue/UnfinishedFiles.h"

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<CString, CString>> Rows(int count, LPCTSTR status)
{
    std::vector<std::pair<CString, CString>> rows;
    for (int i = 1; i <= count; ++i) {
        CString name;
        name.Format(TEXT("IMG_%04d.JPG"), i);
        rows.emplace_back(name, status);
    }
    return rows;
}

std::u16string Lines(int from, int to, const std::u16string& separator, const std::u16string& status)
{
    std::u16string lines;
    for (int i = from; i <= to; ++i) {
        const std::string digits = std::to_string(10000 + i).substr(1);
        lines += u"\nIMG_" + std::u16string(digits.begin(), digits.end()) + u".JPG" + separator + status;
    }
    return lines;
}

const std::u16string kEnglish = u"Larkspur is closing. These files were not finished:";
const std::u16string kFrench = u"Larkspur se ferme. Ces fichiers n'ont pas été terminés :";

TEST(UnfinishedFiles, TheBoxNamesTheFirstTenFilesWithTheirStatusAndCountsTheRest)
{
    const struct
    {
        int files;
        bool french;
        std::u16string expected;
    } cases[] = {
        {1, false, kEnglish + u"\nIMG_0001.JPG: Abandoned"},
        {10, false, kEnglish + Lines(1, 10, u": ", u"Abandoned")},
        {11, false, kEnglish + Lines(1, 10, u": ", u"Abandoned") + u"\n... and 1 more."},
        {250, false, kEnglish + Lines(1, 10, u": ", u"Abandoned") + u"\n... and 240 more."},
        {12, true, kFrench + Lines(1, 10, u" : ", u"Abandoned") + u"\n... et 2 autres."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        EXPECT_EQ(UnfinishedFilesText(Rows(c.files, TEXT("Abandoned")), c.french).Str(), c.expected);
    }
}

TEST(UnfinishedFiles, EachFileKeepsTheStatusOfItsRow)
{
    const std::vector<std::pair<CString, CString>> rows = {
        {TEXT("a.jpg"), TEXT("Failed")}, {TEXT("b.tif"), TEXT("Annulé")}, {TEXT("c.jpg"), TEXT("Abandonné")}};
    EXPECT_EQ(UnfinishedFilesText(rows, true).Str(), kFrench + u"\na.jpg : Failed\nb.tif : Annulé\nc.jpg : Abandonné");
}

} // namespace
