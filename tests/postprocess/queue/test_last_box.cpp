#include "tests/postprocess/queue/QueueFixture.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "postprocess/finishing/MagickHeaders.h"

#include <fstream>
#include <sstream>

// The program's last box, from the rows as the queue left them: each file not finished with why, with
// its folder when the files are of several, and every one of them in a file when the box names only some.

namespace {

using Rows = std::vector<std::u16string>;
using LastBox = QueueTest;

const std::u16string kLastBoxStart = u"Larkspur is closing. These files were not finished:";

TEST_F(LastBox, NamesEachFileWithWhyAndWithItsFolderWhenTheFilesAreOfSeveral)
{
    TempFolder other(TEXT("queue_last_box_other"));
    m_folder.Grow(TEXT("IMG_0001.JPG"), 600); // the start of a JPEG: a failure of the library's own
    other.WriteImage(TEXT("IMG_0001.JPG"));
    AddTask({TEXT("IMG_0001.JPG")});
    AddTask({TEXT("IMG_0001.JPG"), TEXT("IMG_0002.JPG")}, &other);
    Step();
    Step();
    ASSERT_TRUE(PumpUntil([&] { return Statuses() == Rows{kFailed, kOK, kWaiting}; }));
    ASSERT_TRUE(PumpUntil([&] { return !m_boxes.Texts().empty(); }));
    const std::vector<std::u16string> failure = TakeBoxes();
    ASSERT_EQ(failure.size(), 1u);
    const std::u16string failed = m_folder.Path(TEXT("IMG_0001.JPG")).Str();
    const size_t said = failure[0].find(failed + u"\n");
    ASSERT_NE(said, std::u16string::npos) << ToUtf8(failure[0]);
    const std::u16string sentence = failure[0].substr(said + failed.size() + 1);
    EXPECT_FALSE(sentence.empty());
    EXPECT_EQ(sentence.find(u" @ "), std::u16string::npos) << ToUtf8(sentence);
    EXPECT_EQ(sentence.find(u"`'"), std::u16string::npos) << ToUtf8(sentence);
    EXPECT_NE(sentence.find(u"JPEG"), std::u16string::npos) << ToUtf8(sentence);
    EXPECT_FALSE(sentence.starts_with(FromUtf8(MagickCore::GetClientName()) + u":")) << ToUtf8(sentence);
    Click(IDC_TASKLIST_STOP);
    Step();

    Queue().ShowUnfinishedFiles(nullptr);
    const std::vector<std::u16string> last = TakeBoxes();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0], kLastBoxStart + u"\n" + failed + u": Failed (" + sentence + u")\n" +
                           other.Path(TEXT("IMG_0002.JPG")).Str() + u": Cancelled (STOP was pressed while it waited)");
}

TEST_F(LastBox, FilesBeyondThoseItNamesAreListedInAFileItNames)
{
    std::vector<CString> paths;
    for (int i = 1; i <= 12; ++i) {
        CString name;
        name.Format(TEXT("IMG_%04d.JPG"), i);
        paths.push_back(m_folder.Path(name));
    }
    Queue().AddTask(BatchTask(paths.data(), static_cast<int>(paths.size()), NoFinishingSteps()));
    Click(IDC_TASKLIST_STOP);
    Step();

    Queue().ShowUnfinishedFiles(nullptr);
    const std::vector<std::u16string> last = TakeBoxes();
    ASSERT_EQ(last.size(), 1u);
    const std::u16string listed = u"\n... and 2 more. Every file not finished is listed in:\n";
    const size_t at = last[0].find(listed);
    ASSERT_NE(at, std::u16string::npos) << ToUtf8(last[0]);
    const std::u16string list = last[0].substr(at + listed.size());
    EXPECT_NE(last[0].find(u"\nIMG_0010.JPG: Cancelled (STOP was pressed while it waited)"), std::u16string::npos);
    EXPECT_EQ(last[0].find(u"IMG_0011.JPG"), std::u16string::npos);

    std::ifstream file(ToNativePath(list), std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    const std::u16string text = FromUtf8(content.str());
    for (const CString& path : paths)
        EXPECT_NE(text.find(u"\r\n" + path.Str() + u": Cancelled (STOP was pressed while it waited)\r\n"),
                  std::u16string::npos)
            << ToUtf8(path.Str());
    DeleteFile(list.c_str());
}

} // namespace
