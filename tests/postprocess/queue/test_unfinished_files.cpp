#include "tests/support/gtest_native.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "postprocess/queue/UnfinishedFiles.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<UnfinishedRow> Rows(int count, LPCTSTR status, LPCTSTR reason = TEXT(""))
{
    std::vector<UnfinishedRow> rows;
    for (int i = 1; i <= count; ++i) {
        CString path;
        path.Format(TEXT("C:\\out\\IMG_%04d.JPG"), i);
        rows.push_back({path, status, reason});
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
const CString kList = TEXT("C:\\users\\me\\AppData\\Local\\Larkspur\\Unfinished files.txt");

TEST(UnfinishedFiles, TheBoxNamesTheFirstTenFilesWithTheirStatusAndCountsTheRestWhereTheListNamesThem)
{
    const struct
    {
        int files;
        bool french;
        CString list;
        std::u16string expected;
    } cases[] = {
        {1, false, {}, kEnglish + u"\nIMG_0001.JPG: Abandoned"},
        {10, false, {}, kEnglish + Lines(1, 10, u": ", u"Abandoned")},
        {11, false, kList,
         kEnglish + Lines(1, 10, u": ", u"Abandoned") + u"\n... and 1 more. Every file not finished is listed in:\n" +
             kList.Str()},
        {250, false, kList,
         kEnglish + Lines(1, 10, u": ", u"Abandoned") + u"\n... and 240 more. Every file not finished is listed in:\n" +
             kList.Str()},
        {11, false, {}, kEnglish + Lines(1, 10, u": ", u"Abandoned") + u"\n... and 1 more."}, // no list written
        {12, true, kList,
         kFrench + Lines(1, 10, u" : ", u"Abandoned") +
             u"\n... et 2 autres. Tous les fichiers non terminés sont listés dans :\n" + kList.Str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files);
        EXPECT_EQ(UnfinishedFilesText(Rows(c.files, TEXT("Abandoned")), c.french, c.list).Str(), c.expected);
    }
}

TEST(UnfinishedFiles, EachFileKeepsTheStatusOfItsRowAndWhyInAFewWords)
{
    const std::vector<UnfinishedRow> rows = {
        {TEXT("C:\\out\\a.jpg"), TEXT("Failed"), TEXT("Premature end of JPEG file")},
        {TEXT("C:\\out\\b.tif"), TEXT("Annulé"), TEXT("pas écrit : DPP s'est arrêté avant")},
        {TEXT("C:\\out\\c.jpg"), TEXT("Abandonné"), TEXT("")},
        {TEXT("C:\\out\\d.jpg"), TEXT("Failed"), TEXT("the system said\r\nno access\r\n")},
    };
    EXPECT_EQ(UnfinishedFilesText(rows, true).Str(),
              kFrench + u"\na.jpg : Failed (Premature end of JPEG file)\nb.tif : Annulé (pas écrit : DPP s'est arrêté "
                        u"avant)\nc.jpg : Abandonné\nd.jpg : Failed (the system said no access)");
}

TEST(UnfinishedFiles, FilesOfSeveralFoldersAreNamedWithTheirFolders)
{
    const struct
    {
        std::vector<UnfinishedRow> rows;
        std::u16string expected;
    } cases[] = {
        {{{TEXT("C:\\first\\IMG_0001.JPG"), TEXT("Failed"), TEXT("")},
          {TEXT("C:\\First\\IMG_0002.JPG"), TEXT("Failed"), TEXT("")}},
         kEnglish + u"\nIMG_0001.JPG: Failed\nIMG_0002.JPG: Failed"}, // one folder, whatever its case
        {{{TEXT("C:\\first\\IMG_0001.JPG"), TEXT("Failed"), TEXT("")},
          {TEXT("C:\\second\\IMG_0001.JPG"), TEXT("Cancelled"), TEXT("")}},
         kEnglish + u"\nC:\\first\\IMG_0001.JPG: Failed\nC:\\second\\IMG_0001.JPG: Cancelled"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnfinishedFilesText(c.rows, false).Str(), c.expected);
}

TEST(UnfinishedFiles, TheListFileNamesEveryFileWithItsFolderStatusAndWhy)
{
    std::vector<UnfinishedRow> rows = Rows(25, TEXT("Cancelled"), TEXT("not written: DPP ended first"));
    rows[3].statusText = TEXT("Échec");
    rows[3].reason = TEXT("Premature end of JPEG file");
    const std::optional<CString> list = WriteUnfinishedFilesList(rows, false);
    ASSERT_TRUE(list.has_value());
    EXPECT_NE(list->Find(TEXT("\\Larkspur\\Unfinished files ")), -1) << ToUtf8(list->Str());

    std::ifstream file(ToNativePath(list->Str()), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    std::string expected = "\xEF\xBB\xBF" + ToUtf8(kEnglish);
    for (int i = 0; i < 25; ++i) {
        const std::string name = "C:\\out\\IMG_" + std::to_string(10001 + i).substr(1) + ".JPG";
        expected += "\r\n" + name +
                    (i == 3 ? ": Échec (Premature end of JPEG file)" : ": Cancelled (not written: DPP ended first)");
    }
    EXPECT_EQ(content.str(), expected + "\r\n");
    DeleteFile(*list);
}

} // namespace
