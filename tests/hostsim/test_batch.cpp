#include "tests/support/gtest_native.h"

#include "framework/native/native_begin.h"
#include <Magick++.h>
#include "framework/native/native_end.h"

#include "tests/hostsim/HostLookups.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kFastBatch = "[batch]\nclose_ms=100\nchunk_ms=5\nchunk_bytes=4096\n[image]\nout_w=48\nout_h=32\n";

HWND BatchDialog()
{
    return FindTopLevelDialogHolding({1751, 1753, 1757, 1780, 1781, 1782, 1783});
}

// The program's way of pressing the start button: two posted down/up pairs at (3, 3).
void PressStart(HWND dialog)
{
    HWND start = GetDlgItem(dialog, 1);
    for (int pair = 0; pair < 2; ++pair) {
        PostMessageW(start, WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3));
        PostMessageW(start, WM_LBUTTONUP, 0, 0);
    }
}

// Milliseconds until the batch dialog is gone, or nothing within the bound the program waits.
std::optional<DWORD> WaitUntilClosed(DWORD bound)
{
    DWORD start = GetTickCount();
    while (BatchDialog()) {
        if (GetTickCount() - start >= bound)
            return std::nullopt;
        Sleep(5);
    }
    return GetTickCount() - start;
}

std::vector<std::u16string> FilesIn(const std::u16string& folder)
{
    std::vector<std::u16string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + u"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.emplace_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<char> ReadBytes(const std::u16string& path)
{
    std::vector<char> bytes;
    HANDLE file =
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[65536];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        bytes.insert(bytes.end(), buffer, buffer + read);
    CloseHandle(file);
    return bytes;
}

struct BatchCase
{
    const char* what;
    std::vector<std::string> sources;
    int format; // -1: none selected
    bool rename;
    std::string name, start, suffix;
    bool trailingBackslash;
    std::vector<std::string> expected; // in writing order
};

std::string Join(const std::vector<std::string>& parts)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : "|") + part;
    return joined;
}

const BatchCase kCases[] = {
    {"rename 0001, JPEG",
     {"C:\\raw\\A.CR2", "C:\\raw\\B.CR2", "C:\\raw\\C.CR2"},
     0,
     true,
     "name",
     "0001",
     "",
     false,
     {"name0001.JPG", "name0002.JPG", "name0003.JPG"}},
    {"rename 9, twelve sources",
     {"a1.CR2", "a2.CR2", "a3.CR2", "a4.CR2", "a5.CR2", "a6.CR2", "a7.CR2", "a8.CR2", "a9.CR2", "a10.CR2", "a11.CR2",
      "a12.CR2"},
     1,
     true,
     "n",
     "9",
     "",
     false,
     {"n9.TIF", "n10.TIF", "n11.TIF", "n12.TIF", "n13.TIF", "n14.TIF", "n15.TIF", "n16.TIF", "n17.TIF", "n18.TIF",
      "n19.TIF", "n20.TIF"}},
    {"rename without digits", {"A.CR2", "B.CR2"}, 0, true, "x", "abc", "", false, {"x000.JPG", "x001.JPG"}},
    {"TIFF + JPEG, TIF first",
     {"IMG_1.CR2", "IMG_2.CR2"},
     3,
     false,
     "",
     "",
     "",
     false,
     {"IMG_1.TIF", "IMG_1.JPG", "IMG_2.TIF", "IMG_2.JPG"}},
    {"TIFF 16-bit + JPEG renamed",
     {"A.CR2", "B.CR2"},
     4,
     true,
     "r",
     "07",
     "",
     false,
     {"r07.TIF", "r07.JPG", "r08.TIF", "r08.JPG"}},
    {"no rename: several dots and none",
     {"a.b.c.CR2", "NODOT"},
     2,
     false,
     "",
     "",
     "_s",
     false,
     {"a.b.c_s.TIF", "_s.TIF"}},
    {"no format selected", {"IMG_5.CR2"}, -1, false, "", "", "", false, {"IMG_5"}},
    {"folder with a final backslash", {"IMG_7.CR2"}, 0, false, "", "", "", true, {"IMG_7.JPG"}},
};

class HostSimBatch : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_session = new HostSimSession(kFastBatch); }
    static void TearDownTestSuite()
    {
        delete s_session;
        s_session = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_session && s_session->Started()); }
    static HostSimSession* s_session;
};
HostSimSession* HostSimBatch::s_session = nullptr;

TEST_F(HostSimBatch, WritesExactlyThePredictedNamesAndClosesWithinTheBound)
{
    int index = 0;
    for (const BatchCase& c : kCases) {
        SCOPED_TRACE(c.what);
        std::u16string folder = s_session->Folder() + u"\\case" + Utf16Of(std::to_string(++index));
        CreateDirectoryW(folder.c_str(), nullptr);
        std::string folderText = Utf8Of(folder) + (c.trailingBackslash ? "\\" : "");
        for (const std::string& set :
             {"set batch.sources " + Join(c.sources), "set batch.folder " + folderText,
              "set batch.format " + std::to_string(c.format), std::string("set batch.rename ") + (c.rename ? "1" : "0"),
              "set batch.name " + c.name, "set batch.start " + c.start, "set batch.suffix " + c.suffix})
            ASSERT_TRUE(s_session->Command(set).ok) << set;
        s_session->Mark(c.what);
        ASSERT_TRUE(s_session->Command("open batch").ok);
        HWND dialog = BatchDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 1)));
        PressStart(dialog);
        EXPECT_TRUE(WaitUntilClosed(3000)) << "the batch dialog must close within 3000 ms";
        ASSERT_TRUE(s_session->WaitFor("batch", "batch-done", 20000));

        std::vector<std::string> wrote;
        int starts = 0, ignored = 0;
        for (const hostsim::LogEvent& event : s_session->EventsSince(c.what)) {
            if (event.event == "batch-wrote")
                wrote.push_back(event.Field("path"));
            starts += event.event == "batch-start";
            ignored += event.event == "click-ignored";
        }
        std::vector<std::string> expectedPaths;
        for (const std::string& name : c.expected)
            expectedPaths.push_back(folderText + "\\" + name);
        EXPECT_EQ(wrote, expectedPaths);
        EXPECT_EQ(starts, 1) << "the second press of the pair starts nothing";
        EXPECT_EQ(ignored, 1);
        std::vector<std::u16string> expectedFiles;
        for (const std::string& name : c.expected)
            expectedFiles.push_back(Utf16Of(name));
        std::sort(expectedFiles.begin(), expectedFiles.end());
        EXPECT_EQ(FilesIn(folder), expectedFiles);
    }
}

TEST_F(HostSimBatch, StartButtonDisabledWithoutFolderIgnoresClicks)
{
    for (const std::string& set : {std::string("set batch.sources A.CR2"), std::string("set batch.folder ")})
        ASSERT_TRUE(s_session->Command(set).ok);
    s_session->Mark("disabled");
    ASSERT_TRUE(s_session->Command("open batch").ok);
    HWND dialog = BatchDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 1)));
    PressStart(dialog);
    ASSERT_TRUE(s_session->WaitFor("batch", "click-ignored", 3000,
                                   [](const hostsim::LogEvent& e) { return e.Field("reason") == "disabled"; }));
    int starts = 0;
    for (const hostsim::LogEvent& event : s_session->EventsSince("disabled"))
        starts += event.event == "batch-start";
    EXPECT_EQ(starts, 0);
    EXPECT_NE(BatchDialog(), nullptr);
    s_session->Command("close batch");
}

struct HandOffCase
{
    bool untickFirst;
    const char* startEditor; // batch-start editor=
    int handOffs;
    const char* tickAtNextOpening;
};

TEST_F(HostSimBatch, RemembersTheEditorHandOffBetweenOpenings)
{
    const HandOffCase cases[] = {{true, "0", 0, "0"}, {false, "1", 2, "1"}};
    int index = 0;
    for (const HandOffCase& c : cases) {
        std::string mark = "handoff" + std::to_string(++index);
        std::u16string folder = s_session->Folder() + u"\\" + Utf16Of(mark);
        CreateDirectoryW(folder.c_str(), nullptr);
        for (const std::string& set :
             {std::string("set batch.sources A.CR2|B.CR2"), "set batch.folder " + Utf8Of(folder),
              std::string("set batch.format 0"), std::string("set batch.rename 0"), std::string("set batch.suffix "),
              std::string("set batch.editor 1"), std::string("set batch.editor_path C:\\Tools\\My Editor\\edit.exe")})
            ASSERT_TRUE(s_session->Command(set).ok);
        s_session->Mark(mark);
        ASSERT_TRUE(s_session->Command("open batch").ok);
        HWND dialog = BatchDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(SendMessageW(GetDlgItem(dialog, 1790), BM_GETCHECK, 0, 0), BST_CHECKED);
        if (c.untickFirst)
            SendMessageW(GetDlgItem(dialog, 1790), BM_SETCHECK, BST_UNCHECKED, 0);
        PressStart(dialog);
        ASSERT_TRUE(WaitUntilClosed(3000));
        ASSERT_TRUE(s_session->WaitFor("batch", "batch-done", 20000));
        int handOffs = 0;
        std::string startEditor;
        for (const hostsim::LogEvent& event : s_session->EventsSince(mark)) {
            if (event.event == "batch-start")
                startEditor = event.Field("editor");
            if (event.event == "host-editor-handoff") {
                ++handOffs;
                EXPECT_EQ(event.Field("editor"), "C:\\Tools\\My Editor\\edit.exe");
            }
        }
        EXPECT_EQ(startEditor, c.startEditor);
        EXPECT_EQ(handOffs, c.handOffs);
        ASSERT_TRUE(s_session->Command("open batch").ok);
        EXPECT_EQ(s_session->Dump("batch.fields.1790"), c.tickAtNextOpening);
        s_session->Command("close batch");
    }
}

TEST_F(HostSimBatch, OutputGrowsInChunksAndCarriesItsDate)
{
    std::u16string folder = s_session->Folder() + u"\\chunks";
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const std::string& set :
         {std::string("set batch.sources IMG_1.CR2|IMG_2.CR2"), "set batch.folder " + Utf8Of(folder),
          std::string("set batch.format 0"), std::string("set batch.rename 0"), std::string("set batch.suffix "),
          std::string("set batch.editor 0"), std::string("set batch.chunk_bytes 2048"),
          std::string("set batch.chunk_ms 40"), std::string("set image.out_w 400"), std::string("set image.out_h 300"),
          std::string("set batch.date.1 2020:02:29 12:34:56"), std::string("set batch.date.2 none")})
        ASSERT_TRUE(s_session->Command(set).ok) << set;
    s_session->Mark("chunks");
    ASSERT_TRUE(s_session->Command("open batch").ok);
    PressStart(BatchDialog());
    std::u16string first = folder + u"\\IMG_1.JPG";
    std::set<DWORD> seen;
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 20000) {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (GetFileAttributesExW(first.c_str(), GetFileExInfoStandard, &data))
            seen.insert(data.nFileSizeLow);
        if (s_session->Dump("batch.written").find("IMG_1.JPG") != std::string::npos)
            break;
        Sleep(5);
    }
    ASSERT_TRUE(s_session->WaitFor("batch", "batch-done", 20000));
    std::vector<char> bytes = ReadBytes(first);
    ASSERT_FALSE(bytes.empty());
    seen.erase(DWORD(bytes.size()));
    EXPECT_GE(seen.size(), 3u) << "the file must be seen growing";
    for (DWORD size : seen)
        EXPECT_EQ(size % 2048, 0u) << size;

    s_session->Command("set image.out_w 48");
    s_session->Command("set image.out_h 32");
    s_session->Command("set batch.chunk_ms 5");
    Magick::InitializeMagick(nullptr);
    const std::pair<std::u16string, std::string> dates[] = {{first, "2020:02:29 12:34:56"},
                                                            {folder + u"\\IMG_2.JPG", ""}};
    for (const auto& [path, date] : dates) {
        std::vector<char> jpeg = ReadBytes(path);
        Magick::Image image;
        image.read(Magick::Blob(jpeg.data(), jpeg.size()));
        EXPECT_EQ(image.columns(), 400u);
        EXPECT_EQ(image.attribute("EXIF:DateTimeOriginal"), date);
    }
}

TEST_F(HostSimBatch, APausedWriterHoldsItsFileOpenAndAnUnwrittenOutputIsOnlyLogged)
{
    std::u16string folder = s_session->Folder() + u"\\pauses";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::string settings[][2] = {
        {"batch.sources", "IMG_1.CR2|IMG_2.CR2|IMG_3.CR2"},
        {"batch.folder", Utf8Of(folder)},
        {"batch.format", "0"},
        {"batch.rename", "0"},
        {"batch.editor", "0"},
        {"batch.chunk_bytes", "256"},
        {"batch.chunk_ms", "5"},
        {"batch.pause.1", "1500"},
        {"batch.damage.2", "unwritten"},
    };
    for (const auto& [key, value] : settings)
        ASSERT_TRUE(s_session->Command("set " + key + " " + value).ok) << key;
    s_session->Mark("pauses");
    ASSERT_TRUE(s_session->Command("open batch").ok);
    PressStart(BatchDialog());
    const auto paused = s_session->WaitFor("batch", "batch-paused", 20000);
    ASSERT_TRUE(paused.has_value());
    EXPECT_EQ(paused->Field("ms"), "1500");

    // Held for writing: an open that denies writers is refused, whatever the size says.
    const std::u16string first = folder + u"\\IMG_1.JPG";
    HANDLE reader = CreateFileW(first.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(reader, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_SHARING_VIOLATION));
    EXPECT_EQ(std::to_string(ReadBytes(first).size()), paused->Field("bytes")) << "half the file, for the pause";

    ASSERT_TRUE(s_session->WaitFor("batch", "batch-done", 20000));
    const auto failed = s_session->WaitFor("batch", "batch-failed", 1000);
    ASSERT_TRUE(failed.has_value());
    EXPECT_TRUE(failed->Field("path").ends_with("IMG_2.JPG")) << failed->Field("path");
    EXPECT_EQ(FilesIn(folder), (std::vector<std::u16string>{u"IMG_1.JPG", u"IMG_3.JPG"}));
    reader = CreateFileW(first.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE) << "let go once written";
    CloseHandle(reader);

    s_session->Command("set batch.pause.1 0");
    s_session->Command("set batch.damage.2 none");
}

} // namespace

// A test asks for one value; the whole dump of a batch this large is over 100 KB in one message.
TEST(HostSimDump, NamedKeysAloneAreAnsweredHoweverLargeTheBatch)
{
    std::string sources;
    for (int i = 1; i <= 10000; ++i)
        sources += (i > 1 ? "|C:\\raw\\IMG_" : "C:\\raw\\IMG_") + std::to_string(i) + ".CR2";
    hostsim::Session host("[batch]\nopen=1\nsources=" + sources + "\nfolder=C:\\out\n");
    ASSERT_TRUE(host.Started());
    const std::string pid = std::to_string(GetProcessId(host.Process()));
    EXPECT_EQ(host.Command("dump pid").text, "pid=" + pid + "\n");
    EXPECT_EQ(host.Command("dump lang pid").text, "lang=en\npid=" + pid + "\n");
    EXPECT_EQ(host.Dump("pid"), pid);
}
