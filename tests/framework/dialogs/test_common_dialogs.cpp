#include "tests/support/gtest_native.h"

#include "framework/dialogs/CommonDialogs.h"
#include "framework/text/TextConvert.h"
#include "framework/app/WinThread.h"
#include "framework/windows/Wnd.h"
#include "tests/framework/tahoma.h"

#include <colordlg.h>
#include <dlgs.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string Show(const CString& text)
{
    return ToUtf8(text.Str());
}

// Answers the next dialog the test's thread opens, from a second thread, as a user would: it waits for the
// dialog to show, runs the answer on it, and cancels it when the answer did not close it.
class DialogAnswerer
{
public:
    explicit DialogAnswerer(std::function<void(HWND)> answer)
        : m_ownerThread(GetCurrentThreadId()), m_thread([this, answer = std::move(answer)] {
              m_dialog = WaitForDialog();
              if (!m_dialog)
                  return;
              m_owner = GetWindow(m_dialog, GW_OWNER);
              answer(m_dialog);
          })
    {}
    ~DialogAnswerer() { m_thread.Join(); }

    // After DoModal has returned.
    HWND Dialog()
    {
        m_thread.Join();
        return m_dialog;
    }
    HWND Owner()
    {
        m_thread.Join();
        return m_owner;
    }

private:
    static BOOL CALLBACK Match(HWND window, LPARAM found)
    {
        TCHAR name[16] = {};
        GetClassNameW(window, name, 16);
        if (CString(name) == TEXT("#32770") && IsWindowVisible(window) && GetDlgItem(window, IDOK)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    HWND WaitForDialog() const
    {
        for (int attempt = 0; attempt < 1000; ++attempt) {
            HWND found = nullptr;
            EnumThreadWindows(m_ownerThread, Match, reinterpret_cast<LPARAM>(&found));
            if (found) {
                Sleep(50); // let it finish filling its controls
                return found;
            }
            Sleep(10);
        }
        return nullptr;
    }

    DWORD m_ownerThread;
    HWND m_dialog = nullptr;
    HWND m_owner = nullptr;
    WinThread m_thread;
};

void Press(HWND dialog, int id)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

CString TextOf(HWND window)
{
    TCHAR text[512] = {};
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

void Type(HWND edit, LPCTSTR text)
{
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

} // namespace

TEST(CColorDialog, StartsOnTheColourAndFillsTheCallersCustomColours)
{
    COLORREF custom[16];
    std::fill(std::begin(custom), std::end(custom), RGB(255, 255, 255));
    CColorDialog dialog(RGB(10, 20, 30), CC_RGBINIT | CC_FULLOPEN | CC_SOLIDCOLOR);
    dialog.m_cc.lpCustColors = custom;
    CString startRed;
    DialogAnswerer answerer([&](HWND box) {
        startRed = TextOf(GetDlgItem(box, COLOR_RED));
        Type(GetDlgItem(box, COLOR_RED), TEXT("200"));
        Type(GetDlgItem(box, COLOR_GREEN), TEXT("100"));
        Type(GetDlgItem(box, COLOR_BLUE), TEXT("50"));
        SendMessageW(box, WM_COMMAND, MAKEWPARAM(COLOR_ADD, BN_CLICKED), 0);
        Press(box, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_NE(answerer.Dialog(), nullptr);
    EXPECT_EQ(startRed, TEXT("10"));
    EXPECT_EQ(dialog.GetColor(), RGB(200, 100, 50));
    EXPECT_EQ(custom[0], RGB(200, 100, 50)) << "the caller's own array holds the added colour";
    EXPECT_EQ(custom[1], RGB(255, 255, 255));
}

// The system's dialog updates the record while the user edits; a cancelled choice must not show through.
TEST(CColorDialog, CancelKeepsTheColour)
{
    CColorDialog dialog(RGB(1, 2, 3), CC_RGBINIT | CC_FULLOPEN);
    DialogAnswerer answerer([](HWND box) {
        Type(GetDlgItem(box, COLOR_RED), TEXT("99"));
        Press(box, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_NE(answerer.Dialog(), nullptr);
    EXPECT_EQ(dialog.GetColor(), RGB(1, 2, 3));
}

namespace {

int PixelsPerInch()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace

// The system's dialog writes into the record while the user picks; a cancelled pick must leave it as it was.
TEST(CFontDialog, WritesTheChosenFontStraightIntoTheCallersRecord)
{
    const struct
    {
        int button;
        const char16_t* size;
        LONG height;
    } cases[] = {
        {IDOK, u"14", -MulDiv(14, PixelsPerInch(), 72)},
        {IDCANCEL, u"20", -11},
    };
    for (const auto& c : cases) {
        LOGFONT field = Tahoma();
        CFontDialog dialog(&field, CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT);
        CString startFace;
        DialogAnswerer answerer([&](HWND box) {
            startFace = TextOf(GetDlgItem(box, cmb1));
            HWND sizes = GetDlgItem(box, cmb3);
            SendMessageW(sizes, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(c.size));
            SendMessageW(box, WM_COMMAND, MAKEWPARAM(cmb3, CBN_SELCHANGE), reinterpret_cast<LPARAM>(sizes));
            Press(box, c.button);
        });
        EXPECT_EQ(dialog.DoModal(), c.button);
        ASSERT_NE(answerer.Dialog(), nullptr);
        EXPECT_EQ(answerer.Owner(), nullptr) << "no owner given";
        EXPECT_EQ(startFace, TEXT("Tahoma")) << Show(startFace);
        EXPECT_EQ(field.lfHeight, c.height);
        EXPECT_EQ(CString(field.lfFaceName), TEXT("Tahoma"));
    }
}

TEST(CFileDialog, TurnsTheFilterIntoNulSeparatedPairs)
{
    const struct
    {
        const char16_t* filter;
        std::u16string expected;
    } cases[] = {
        {u"Recipe Files (*.vrd)|*.vrd||", std::u16string(u"Recipe Files (*.vrd)\0*.vrd\0\0", 28)},
        {u"Images (*.png; *.jpg)|*.png; *.jpg|All|*.*||",
         std::u16string(u"Images (*.png; *.jpg)\0*.png; *.jpg\0All\0*.*\0\0", 44)},
        {u"Unended|*.x", std::u16string(u"Unended\0*.x\0\0", 13)},
    };
    for (const auto& c : cases) {
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, c.filter);
        const TCHAR* filter = dialog.m_ofn.lpstrFilter;
        ASSERT_NE(filter, nullptr);
        size_t length = 0;
        while (filter[length] || filter[length + 1])
            ++length;
        EXPECT_EQ(std::u16string(filter, length + 2), c.expected) << ToUtf8(c.filter);
    }
    EXPECT_EQ(CFileDialog(TRUE).m_ofn.lpstrFilter, nullptr);
}

TEST(CFileDialog, WalksTheChosenFilesOfTheCallersBuffer)
{
    const struct
    {
        std::u16string buffer;
        DWORD flags;
        std::vector<std::u16string> paths;
    } cases[] = {
        {std::u16string(u"C:\\a\\one.vrd\0", 13), OFN_ALLOWMULTISELECT, {u"C:\\a\\one.vrd"}},
        {std::u16string(u"C:\\a\0b.vrd\0c.vrd\0\0", 19), OFN_ALLOWMULTISELECT, {u"C:\\a\\b.vrd", u"C:\\a\\c.vrd"}},
        {std::u16string(u"C:\\\0x.pf2\0y.pf2\0\0", 17), OFN_ALLOWMULTISELECT, {u"C:\\x.pf2", u"C:\\y.pf2"}},
        {std::u16string(u"C:\\a\\one.vrd\0", 13), 0, {u"C:\\a\\one.vrd"}},
        {std::u16string(u"\0", 1), OFN_ALLOWMULTISELECT, {}},
        // No terminator anywhere: nothing is read past the buffer.
        {std::u16string(u"C:\\dir"), OFN_ALLOWMULTISELECT, {u"C:\\dir"}},
        {std::u16string(u"C:\\dir\0name", 11), OFN_ALLOWMULTISELECT, {u"C:\\dir\\name"}},
    };
    for (const auto& c : cases) {
        std::u16string buffer = c.buffer;
        CFileDialog dialog(TRUE, nullptr, nullptr, c.flags | OFN_HIDEREADONLY);
        dialog.m_ofn.lpstrFile = buffer.data();
        dialog.m_ofn.nMaxFile = static_cast<DWORD>(buffer.size());
        std::vector<std::u16string> paths;
        for (POSITION at = dialog.GetStartPosition(); at && paths.size() < 10;)
            paths.push_back(dialog.GetNextPathName(at).Str());
        EXPECT_EQ(paths.size(), c.paths.size()) << ToUtf8(c.buffer);
        for (size_t i = 0; i < std::min(paths.size(), c.paths.size()); ++i)
            EXPECT_EQ(ToUtf8(paths[i]), ToUtf8(c.paths[i]));
    }
}

namespace {

// A folder of small files in the prefix's temporary folder, removed afterwards.
class FileDialogs : public testing::Test
{
protected:
    void SetUp() override
    {
        TCHAR temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        folder.Format(TEXT("%sbasics dialogs %lu"), temp, static_cast<unsigned long>(GetCurrentProcessId()));
        ASSERT_TRUE(CreateDirectoryW(folder, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
        for (LPCTSTR name : {TEXT("b été.vrd"), TEXT("a.vrd"), TEXT("c.txt")}) {
            HANDLE file = CreateFileW(Path(name), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
            ASSERT_NE(file, INVALID_HANDLE_VALUE);
            CloseHandle(file);
        }
        owner = CreateWindowExW(0, u"STATIC", u"owner", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40, nullptr, nullptr,
                                nullptr, nullptr);
        ASSERT_NE(owner, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(owner);
        for (LPCTSTR name : {TEXT("b été.vrd"), TEXT("a.vrd"), TEXT("c.txt"), TEXT("Portrait.vrd")})
            DeleteFileW(Path(name));
        RemoveDirectoryW(folder);
    }

    CString Path(LPCTSTR name) const { return folder + TEXT("\\") + name; }

    // The file-name box: an edit, or the edit inside the file-name combo.
    static HWND FileNameBox(HWND box)
    {
        HWND combo = GetDlgItem(box, cmb13);
        if (!combo)
            return GetDlgItem(box, edt1);
        HWND edit = FindWindowExW(combo, nullptr, u"Edit", nullptr);
        return edit ? edit : combo;
    }

    static std::function<void(HWND)> TypeAndPress(CString text, int button = IDOK)
    {
        return [text, button](HWND box) {
            Type(FileNameBox(box), text);
            Press(box, button);
        };
    }

    CString folder;
    HWND owner = nullptr;
};

} // namespace

TEST_F(FileDialogs, OpenReturnsTheTypedFile)
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       TEXT("Recipe Files (*.vrd)|*.vrd||"), CWnd::FromHandle(owner));
    dialog.m_ofn.lpstrInitialDir = folder;
    DialogAnswerer answerer(TypeAndPress(TEXT("b été.vrd")));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(answerer.Owner(), owner);
    EXPECT_EQ(dialog.GetPathName(), Path(TEXT("b été.vrd"))) << Show(dialog.GetPathName());
}

TEST_F(FileDialogs, MultipleSelectionFillsTheCallersBufferInTheDialogsOrder)
{
    TCHAR files[2048] = {};
    CFileDialog dialog(TRUE, nullptr, nullptr,
                       OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       TEXT("Recipe Files (*.vrd)|*.vrd||"), owner);
    dialog.m_ofn.lpstrFile = files;
    dialog.m_ofn.nMaxFile = 2048;
    dialog.m_ofn.lpstrInitialDir = folder;
    DialogAnswerer answerer(TypeAndPress(TEXT("\"b été.vrd\" \"a.vrd\"")));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_NE(answerer.Dialog(), nullptr);
    std::vector<CString> chosen;
    for (POSITION at = dialog.GetStartPosition(); at && chosen.size() < 10;)
        chosen.push_back(dialog.GetNextPathName(at));
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[0], Path(TEXT("b été.vrd"))) << Show(chosen[0]);
    EXPECT_EQ(chosen[1], Path(TEXT("a.vrd"))) << Show(chosen[1]);
    EXPECT_EQ(dialog.GetPathName(), folder) << "several files: their folder";
}

TEST_F(FileDialogs, SaveAddsTheDefaultExtensionToTheInitialName)
{
    CFileDialog dialog(FALSE, TEXT("vrd"), TEXT("Portrait"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       TEXT("Recipe Files (*.vrd)|*.vrd||"), owner);
    dialog.m_ofn.lpstrInitialDir = folder;
    CString initial;
    DialogAnswerer answerer([&](HWND box) {
        initial = TextOf(FileNameBox(box));
        Press(box, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(initial, TEXT("Portrait"));
    EXPECT_EQ(dialog.GetPathName(), Path(TEXT("Portrait.vrd"))) << Show(dialog.GetPathName());
}

TEST_F(FileDialogs, CancelReturnsCancel)
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, TEXT("All|*.*||"), owner);
    dialog.m_ofn.lpstrInitialDir = folder;
    DialogAnswerer answerer(TypeAndPress(TEXT("a.vrd"), IDCANCEL));
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_NE(answerer.Dialog(), nullptr);
}
