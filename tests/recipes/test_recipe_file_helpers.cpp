#include "tests/support/gtest_native.h"

#include "recipes/FileTitle.h"
#include "recipes/LastErrorBox.h"
#include "recipes/RecycleBin.h"
#include "framework/app/WinThread.h"

#include <atomic>

namespace {

struct TitleCase
{
    const TCHAR* path;
    const TCHAR* title;
};

TEST(GetFileTitleNoExt, DropsFolderAndLastFourCharacters)
{
    const TitleCase cases[] = {
        {TEXT("C:\\Recipes\\Portrait.vrd"), TEXT("Portrait")},
        {TEXT("C:\\Styles\\a.tiff"), TEXT("a.")}, // four characters go, whatever they are
        {TEXT("Portrait.vrd"), TEXT("")}, // no backslash at all
        {TEXT("C:\\Recipes\\.vrd"), TEXT("")}, // four characters or fewer
        {TEXT("C:\\Recipes\\x.vrd"), TEXT("x")},
        {TEXT("C:\\Recipes\\"), TEXT("")},
        {TEXT("\\\\server\\share\\Été 2024.pf2"), TEXT("Été 2024")},
        {TEXT("C:\\a.b\\Name.vrd"), TEXT("Name")}, // dots in folders do not count
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFileTitleNoExt(c.path).Str(), std::u16string(c.title));
}

// Answers the first message box titled "Error" of this process and keeps its text.
class ErrorBoxReader
{
public:
    ErrorBoxReader()
        : m_thread([this] {
              for (int i = 0; i < 500 && !m_found; ++i) {
                  HWND box = FindWindow(TEXT("#32770"), TEXT("Error"));
                  if (box && IsWindowVisible(box)) {
                      readBox(box);
                      m_found = true;
                      PostMessage(box, WM_COMMAND, IDOK, 0);
                  } else
                      Sleep(10);
              }
          })
    {}
    void join() { m_thread.Join(); }
    std::atomic<bool> m_found{false};
    CString m_text;
    bool m_hasIcon = true;
    bool m_hasCancel = true;

private:
    // The text is the box's visible text static; an icon is a visible icon static that holds one.
    void readBox(HWND box)
    {
        m_hasIcon = false;
        m_hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
        EnumChildWindows(box, &ErrorBoxReader::readChild, reinterpret_cast<LPARAM>(this));
    }
    static BOOL CALLBACK readChild(HWND child, LPARAM self)
    {
        auto* reader = reinterpret_cast<ErrorBoxReader*>(self);
        TCHAR className[32] = {};
        GetClassName(child, className, 32);
        if (CString(className).CompareNoCase(TEXT("Static")) != 0 || !IsWindowVisible(child))
            return TRUE;
        if ((GetWindowLong(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            reader->m_hasIcon = reader->m_hasIcon || SendMessage(child, STM_GETICON, 0, 0) != 0;
        else {
            TCHAR text[512] = {};
            if (GetWindowText(child, text, 512) > 0)
                reader->m_text = text;
        }
        return TRUE;
    }

    WinThread m_thread;
};

TEST(ShowLastErrorBox, NamesTheOperationTheCodeAndTheSystemText)
{
    ErrorBoxReader reader;
    SetLastError(ERROR_FILE_NOT_FOUND);
    ShowLastErrorBox(TEXT("FindFirstFile : Could not scan the recipes directory !"));
    reader.join();
    ASSERT_TRUE(reader.m_found);
    const CString prefix = TEXT("FindFirstFile : Could not scan the recipes directory ! failed with error 2: ");
    EXPECT_EQ(reader.m_text.Left(prefix.GetLength()).Str(), prefix.Str());
    EXPECT_GT(reader.m_text.GetLength(), prefix.GetLength()); // the system's own text follows
    EXPECT_FALSE(reader.m_hasIcon);
    EXPECT_FALSE(reader.m_hasCancel);
}

TEST(ShowLastErrorBox, ShowsTheBoxWhenTheSystemHasNoText)
{
    ErrorBoxReader reader;
    SetLastError(0x20001234); // a customer code: the system has no text for it
    ShowLastErrorBox(TEXT("Scan"));
    reader.join();
    ASSERT_TRUE(reader.m_found);
    EXPECT_EQ(reader.m_text.Str(), std::u16string(u"Scan failed with error 536875572: "));
}

TEST(DeleteToRecycleBin, RemovesTheFileQuietly)
{
    TCHAR folder[MAX_PATH];
    GetTempPath(MAX_PATH, folder);
    const CString path = CString(folder) + TEXT("recycle me é.vrd");
    HANDLE file = CreateFile(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "recipe", 6, &written, nullptr);
    CloseHandle(file);

    DeleteToRecycleBin(path);
    EXPECT_EQ(GetFileAttributes(path), INVALID_FILE_ATTRIBUTES);

    // A file that is not there raises no window and no fault.
    DeleteToRecycleBin(path);
    EXPECT_EQ(GetFileAttributes(path), INVALID_FILE_ATTRIBUTES);
}

} // namespace
