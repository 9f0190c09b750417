#include "tests/support/gtest_native.h"

#include "app/AboutDialogs.h"
#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "resources/AboutIds.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/support/MessageBoxAnswerer.h"
#include "tests/postprocess/TestImages.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A file type of the test's own whose "open" copies the opened file next to it: the shell's real
// association lookup runs, and no browser is involved.
class RecordingFileType
{
public:
    explicit RecordingFileType(const std::u16string& recordFile)
    {
        SetDefault(u".larkspurtest", u"LarkspurTest.Document");
        SetDefault(u"LarkspurTest.Document\\shell\\open\\command",
                   u"C:\\windows\\system32\\cmd.exe /c copy \"%1\" \"" + recordFile + u"\"");
    }
    ~RecordingFileType()
    {
        RegDeleteTreeW(HKEY_CLASSES_ROOT, u".larkspurtest");
        RegDeleteTreeW(HKEY_CLASSES_ROOT, u"LarkspurTest.Document");
    }

private:
    static void SetDefault(const std::u16string& key, const std::u16string& value)
    {
        RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, REG_SZ, value.c_str(),
                        static_cast<DWORD>((value.size() + 1) * sizeof(TCHAR)));
    }
};

std::string WaitForFile(const std::u16string& path)
{
    for (int i = 0; i < 200; ++i) {
        std::ifstream file(ToNativePath(path));
        std::stringstream content;
        content << file.rdbuf();
        if (!content.str().empty())
            return content.str();
        Sleep(25);
    }
    return {};
}

// The box whose first link the timer clicks. Found through its object, not as the active window: a
// program the shell started may have taken the activation.
CDialog* g_clickedBox = nullptr;

void CALLBACK ClickFirstLink(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = g_clickedBox ? g_clickedBox->m_hWnd : nullptr;
    if (!box || !IsWindowVisible(box))
        return;
    KillTimer(nullptr, timer);
    HWND link = GetDlgItem(box, IDC_LARKSPUR_HELP_EN);
    SendMessage(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessage(link, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

bool Underlined(HWND window)
{
    LOGFONT font{};
    GetObject(reinterpret_cast<HFONT>(SendMessage(window, WM_GETFONT, 0, 0)), sizeof(font), &font);
    return font.lfUnderline != 0;
}

void Pump(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        Sleep(5);
    }
}

} // namespace

TEST(HyperLink, ErrorTextsByShellCode)
{
    const struct
    {
        int code;
        const char16_t* text;
    } cases[] = {
        {0, u"The operating system is out\nof memory or resources."},
        {2, u"The specified file was not found."},
        {26, u"A sharing violation occurred. "},
        {31, u"There is no application associated\nwith the given filename extension."},
        {32, u"The specified dynamic-link library was not found."},
        {4, u"Unknown Error (4) occurred."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::u16string(static_cast<LPCTSTR>(CHyperLink::ErrorText(c.code))), c.text) << c.code;
}

TEST(HyperLink, ClickOpensTheTargetThroughTheShellAndClosesTheBox)
{
    CWinApp app(TEXT("Larkspur"));
    TempFolder folder;
    const std::u16string target = folder.Path() + u"\\help page.larkspurtest";
    const std::u16string record = folder.Path() + u"\\opened.txt";
    std::ofstream(ToNativePath(target)) << "help-page";
    RecordingFileType fileType(record);
    CLarkspurHelpDialog help;
    help.Link(0).SetURL(target.c_str());
    MessageBoxAnswerer watcher(u"Larkspur");
    g_clickedBox = &help;
    SetTimer(nullptr, 0, 50, ClickFirstLink);
    EXPECT_EQ(help.DoModal(), IDOK);
    EXPECT_TRUE(watcher.Texts().empty());
    EXPECT_EQ(WaitForFile(record), "help-page");
    EXPECT_TRUE(help.Link(0).IsVisited());
}

TEST(HyperLink, TargetThatCannotBeOpenedIsReportedAndTheBoxStillCloses)
{
    CWinApp app(TEXT("Larkspur"));
    CLarkspurHelpDialog help;
    help.Link(0).SetURL(TEXT("nosuchschemehere:anything"));
    MessageBoxAnswerer watcher(u"Larkspur");
    g_clickedBox = &help;
    SetTimer(nullptr, 0, 50, ClickFirstLink);
    EXPECT_EQ(help.DoModal(), IDOK);
    const auto shown = watcher.Texts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(0, 27), u"Unable to open hyperlink:\n\n");
    EXPECT_FALSE(help.Link(0).IsVisited());
}

TEST(HyperLink, UnderlinedWhileHoveredOnly)
{
    CWinApp app(TEXT("Larkspur"));
    CDialog holder(IDD_HELP_LARKSPUR);
    CHyperLink link;
    holder.Create(IDD_HELP_LARKSPUR);
    link.SubclassDlgItem(IDC_LARKSPUR_HELP_EN, &holder);
    holder.ShowWindow(SW_SHOW);

    EXPECT_FALSE(Underlined(link));
    CRect rect;
    link.GetWindowRect(&rect);
    SetCursorPos(rect.left + 2, rect.top + 2);
    SendMessage(link, WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(Underlined(link));

    SetCursorPos(rect.right + 200, rect.bottom + 200);
    Pump(400);
    EXPECT_FALSE(Underlined(link));
    holder.DestroyWindow();
}
