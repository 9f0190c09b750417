#include "tests/support/gtest_native.h"

#include "utilities/Utilities.h"
#include "framework/WinThread.h"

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

// A 32-bit white bitmap to draw on, read back pixel by pixel.
class Canvas
{
public:
    Canvas()
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kSize;
        info.bmiHeader.biHeight = -kSize;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
        m_old = SelectObject(m_dc, m_bitmap);
        RECT all{0, 0, kSize, kSize};
        FillRect(m_dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    COLORREF at(int x, int y) const { return GetPixel(m_dc, x, y); }
    int countOf(COLORREF colour) const
    {
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                n += at(x, y) == colour;
        return n;
    }
    static constexpr int kSize = 40;

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

struct ArrowCase
{
    TCHAR direction;
    POINT inside; // well inside the triangle: filled
    POINT outside; // inside the rectangle but beside the triangle: untouched
    POINT tip; // the point the arrow points with
};

TEST(DrawArrowTriangle, FillsTheTrianglePointingTheWayAsked)
{
    const COLORREF red = RGB(200, 10, 10);
    // Rectangle (10, 10) - (30, 30): mx = my = 20.
    const ArrowCase cases[] = {
        {TEXT('L'), {26, 20}, {12, 12}, {10, 20}},
        {TEXT('R'), {14, 20}, {28, 12}, {30, 20}},
        {TEXT('U'), {20, 26}, {12, 12}, {20, 10}},
        {TEXT('D'), {20, 14}, {12, 28}, {20, 30}},
    };
    for (const auto& c : cases) {
        Canvas canvas;
        DrawArrowTriangle(10, 10, 30, 30, c.direction, canvas.dc(), red);
        EXPECT_EQ(canvas.at(c.inside.x, c.inside.y), red) << char(c.direction);
        EXPECT_EQ(canvas.at(c.tip.x, c.tip.y), red) << char(c.direction);
        EXPECT_EQ(canvas.at(c.outside.x, c.outside.y), RGB(255, 255, 255)) << char(c.direction);
        EXPECT_EQ(canvas.at(35, 35), RGB(255, 255, 255)) << char(c.direction);
    }
}

TEST(DrawArrowTriangle, OtherDirectionCharactersDrawNothing)
{
    for (TCHAR direction : {TEXT('l'), TEXT('r'), TEXT('u'), TEXT('d'), TEXT('X'), TEXT('\0')}) {
        Canvas canvas;
        DrawArrowTriangle(10, 10, 30, 30, direction, canvas.dc(), RGB(0, 0, 0));
        EXPECT_EQ(canvas.countOf(RGB(255, 255, 255)), Canvas::kSize * Canvas::kSize) << int(direction);
    }
}

TEST(DrawArrowTriangle, LeavesTheDeviceContextAsItWas)
{
    Canvas canvas;
    HGDIOBJ pen = GetCurrentObject(canvas.dc(), OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    DrawArrowTriangle(10, 10, 30, 30, TEXT('U'), canvas.dc(), RGB(0, 0, 255));
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), brush);
}

// The capacity follows the drop-down's height in whole list rows, less a margin of five rows.
TEST(GetComboDropCapacity, CountsWholeRowsLessFive)
{
    HWND parent = CreateWindowEx(0, TEXT("STATIC"), TEXT(""), WS_POPUP, 0, 0, 300, 900, nullptr, nullptr,
                                 GetModuleHandle(nullptr), nullptr);
    auto capacityAt = [parent](int height) {
        HWND combo = CreateWindowEx(0, TEXT("ComboBox"), TEXT(""), WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 100,
                                    height, parent, nullptr, GetModuleHandle(nullptr), nullptr);
        const int capacity = GetComboDropCapacity(combo);
        DestroyWindow(combo);
        return capacity;
    };
    HWND probe = CreateWindowEx(0, TEXT("ComboBox"), TEXT(""), WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100, parent,
                                nullptr, GetModuleHandle(nullptr), nullptr);
    const int row = static_cast<int>(SendMessage(probe, CB_GETITEMHEIGHT, 0, 0));
    DestroyWindow(probe);
    ASSERT_GT(row, 0);

    const int base = capacityAt(30 * row);
    struct
    {
        int rows;
        int capacity;
    } cases[] = {{31, base + 1}, {35, base + 5}, {40, base + 10}};
    for (const auto& c : cases)
        EXPECT_EQ(capacityAt(c.rows * row), c.capacity) << c.rows;
    EXPECT_LE(capacityAt(5 * row), 0) << "a drop-down of five rows or fewer has no capacity";
    EXPECT_LT(capacityAt(row), 0);
    DestroyWindow(parent);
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
