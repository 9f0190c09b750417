#include "tests/support/gtest_native.h"

#include "tests/hostsim/HostLookups.h"

#include <commctrl.h>

namespace {

HWND LevelsControl()
{
    HWND container = FindWindowExW(EditPalettePage(1), nullptr, u"AtlAxWinLic90", nullptr);
    return container ? GetWindow(container, GW_CHILD) : nullptr;
}

void SendClick(HWND window, int x, int y)
{
    SendMessageW(window, WM_LBUTTONDOWN, 0, MAKELPARAM(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, 0);
}

void PostClick(HWND window, int x, int y)
{
    PostMessageW(window, WM_LBUTTONDOWN, 0, MAKELPARAM(x, y));
    PostMessageW(window, WM_LBUTTONUP, 0, 0);
}

// The program's edit write: select all, replace.
void WriteEdit(HWND edit, const std::u16string& text)
{
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

HWND FileDialogWith(const std::u16string& pattern, DWORD timeoutMs)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(10))
        for (HWND dialog = FindWindowExW(nullptr, nullptr, u"#32770", nullptr); dialog;
             dialog = FindWindowExW(nullptr, dialog, u"#32770", nullptr)) {
            HWND types = GetDlgItem(dialog, 1136);
            int selection = types ? int(SendMessageW(types, CB_GETCURSEL, 0, 0)) : CB_ERR;
            char16_t text[256] = {};
            if (selection != CB_ERR)
                SendMessageW(types, CB_GETLBTEXT, WPARAM(selection), reinterpret_cast<LPARAM>(text));
            if (selection != CB_ERR && std::u16string(text).find(pattern) != std::u16string::npos)
                return dialog;
        }
    return nullptr;
}

HWND FileNameBox(HWND dialog)
{
    HWND extended = FindWindowExW(dialog, nullptr, u"ComboBoxEx32", nullptr);
    HWND combo = extended ? FindWindowExW(extended, nullptr, u"ComboBox", nullptr) : nullptr;
    return combo ? FindWindowExW(combo, nullptr, u"Edit", nullptr) : nullptr;
}

bool WaitUntilGone(HWND window, DWORD timeoutMs)
{
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(10))
        if (!IsWindow(window))
            return true;
    return !IsWindow(window);
}

void WriteTextFile(const std::u16string& path, const std::string& text)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, text.data(), DWORD(text.size()), &written, nullptr);
    CloseHandle(file);
}

std::string ReadTextFile(const std::u16string& path)
{
    std::string text;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    return text;
}

class HostSimEdit : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Started());
        ASSERT_TRUE(host.Command("open edit C:\\Pictures\\Some folder\\IMG_0007.CR2").ok);
    }
    HostSimSession host{"[filedlg]\nappear_ms=0\nclose_ms=0\n"};
};

struct DragCase
{
    const char* what;
    const char* start; // levels before
    bool white;
    int moveX;
    const char* applied; // levels after
};

TEST_F(HostSimEdit, LevelsDragMovesTheGrabbedHandleRelativeToThePress)
{
    const DragCase cases[] = {
        {"black to the left end", "30,200,0,255", false, 4, "0,200,0,255"},
        {"white to the right end", "30,200,0,255", true, 263, "30,255,0,255"},
        {"white past the client edge clamps", "0,128,0,255", true, 269, "0,255,0,255"},
        {"black nudged right by one", "10,200,0,255", false, 15, "11,200,0,255"},
        {"white nudged right by one", "10,200,0,255", true, 209, "10,201,0,255"},
        {"black cannot pass the white", "10,20,0,255", false, 200, "18,20,0,255"},
    };
    HWND levels = LevelsControl();
    ASSERT_NE(levels, nullptr);
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(host.Command(std::string("set levels ") + c.start).ok);
        // Where the program's scan finds the handles: black at 4 + b, white at 8 + w.
        std::string handles = host.Dump("levels.handles");
        int pressX = std::stoi(c.white ? handles.substr(handles.find(',') + 1) : handles);
        SendMessageW(levels, WM_LBUTTONDOWN, 0, MAKELPARAM(pressX, 16));
        SendMessageW(levels, WM_MOUSEMOVE, 0, MAKELPARAM(c.moveX, 16));
        SendMessageW(levels, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(host.Dump("levels.applied"), c.applied);
        EXPECT_EQ(host.Dump("levels.edits"), c.applied) << "the edits are rewritten from the applied state";
    }
    SendMessageW(levels, WM_MOUSEMOVE, 0, MAKELPARAM(100, 16));
    EXPECT_EQ(host.Dump("levels.applied"), "18,20,0,255") << "a move without a press does nothing";
}

TEST_F(HostSimEdit, LevelEditsApplyOnlyOnAClick)
{
    HWND page = EditPalettePage(2);
    ASSERT_NE(page, nullptr);
    struct EditCase
    {
        const char16_t* texts[4];
        const char* applied;
    };
    const EditCase cases[] = {
        {{u"12", u"240", u"5", u"250"}, "12,240,5,250"},
        {{u"12", u"300", u"5", u"250"}, "12,240,5,250"}, // out of range: rejected
        {{u"100", u"101", u"0", u"255"}, "12,240,5,250"}, // white - black < 2: rejected
        {{u"abc", u"200", u"0", u"255"}, "12,240,5,250"},
        {{u"0", u"255", u"0", u"255"}, "0,255,0,255"},
    };
    for (const EditCase& c : cases) {
        std::string before = host.Dump("levels.applied");
        const int ids[4] = {2400, 2401, 2402, 2403};
        for (int i = 0; i < 4; ++i)
            WriteEdit(GetDlgItem(page, ids[i]), c.texts[i]);
        EXPECT_EQ(host.Dump("levels.applied"), before) << "writing alone applies nothing";
        for (int id : {2401, 2400, 2403, 2402})
            SendClick(GetDlgItem(page, id), 3, 3);
        EXPECT_EQ(host.Dump("levels.applied"), c.applied);
    }
}

TEST_F(HostSimEdit, StyleKeysStepOneEntryAndStopAtTheEnds)
{
    HWND combo = GetDlgItem(EditPalettePage(1), 2201);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(host.Command("set style 1").ok);
    std::string crc = host.Dump("view.crc");
    host.Mark("keys");
    const std::pair<WPARAM, int> keys[] = {{VK_LEFT, 0},  {VK_LEFT, 0},  {VK_RIGHT, 1}, {VK_RIGHT, 2},
                                           {VK_RIGHT, 3}, {VK_RIGHT, 4}, {VK_RIGHT, 5}, {VK_RIGHT, 5}};
    for (const auto& [key, selection] : keys) {
        SendMessageW(combo, WM_KEYDOWN, key, 0);
        EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), selection);
    }
    std::vector<std::string> logged;
    for (const hostsim::LogEvent& event : host.EventsSince("keys"))
        if (event.event == "key")
            logged.push_back(event.Field("key") + " " + event.Field("sel"));
    EXPECT_EQ(logged, (std::vector<std::string>{"VK_LEFT 0", "VK_LEFT 0", "VK_RIGHT 1", "VK_RIGHT 2", "VK_RIGHT 3",
                                                "VK_RIGHT 4", "VK_RIGHT 5", "VK_RIGHT 5"}));
    EXPECT_EQ(host.Dump("style.index"), "5");
    EXPECT_NE(host.Dump("view.crc"), crc);
}

TEST_F(HostSimEdit, StyleLoadButtonOpensOneDialogAndTheHostNamesTheStyle)
{
    std::u16string style = host.Folder() + u"\\warm file.pf2";
    WriteTextFile(style, "name=Warm evening\ntint=6,0,-6\n");
    HWND button = GetDlgItem(EditPalettePage(1), 2606);
    ASSERT_NE(button, nullptr);
    host.Mark("load");
    PostClick(button, -2, 0);
    PostClick(button, 30, 5);
    HWND dialog = FileDialogWith(u"(*.pf2)", 5000);
    ASSERT_NE(dialog, nullptr);
    WriteEdit(FileNameBox(dialog), u"\"" + style + u"\"");
    PostClick(GetDlgItem(dialog, 1), 3, 3);
    ASSERT_TRUE(WaitUntilGone(dialog, 5000));
    EXPECT_EQ(host.Dump("style.list.2201"), "Standard|Portrait|Landscape|Neutral|Faithful|Monochrome|Warm evening");
    EXPECT_EQ(host.Dump("style.index"), "6");
    int opened = 0, outside = 0;
    for (const hostsim::LogEvent& event : host.EventsSince("load")) {
        opened += event.window == "filedlg" && event.event == "open";
        outside += event.event == "click-ignored" && event.Field("reason") == "outside";
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(outside, 1);

    // Loading the same file again, under another case, selects its entry instead of adding another.
    ASSERT_TRUE(host.Command("set style 0").ok);
    PostClick(button, 30, 5);
    dialog = FileDialogWith(u"(*.pf2)", 5000);
    ASSERT_NE(dialog, nullptr);
    std::u16string upper = style;
    CharUpperW(upper.data());
    WriteEdit(FileNameBox(dialog), u"\"" + upper + u"\"");
    PostClick(GetDlgItem(dialog, 1), 3, 3);
    ASSERT_TRUE(WaitUntilGone(dialog, 5000));
    EXPECT_EQ(host.Dump("style.list.2201"), "Standard|Portrait|Landscape|Neutral|Faithful|Monochrome|Warm evening");
    EXPECT_EQ(host.Dump("style.index"), "6");
}

TEST_F(HostSimEdit, RecipeSaveAndLoadGoThroughTheHostDialog)
{
    HWND edit = FindWindowW(u"ATL:00461908", nullptr);
    std::u16string recipe = host.Folder() + u"\\my recipes\\first recipe.vrd";
    CreateDirectoryW((host.Folder() + u"\\my recipes").c_str(), nullptr);
    ASSERT_TRUE(host.Command("set trackbar 2500 3").ok);
    PostMessageW(edit, WM_COMMAND, 31111, 0);
    HWND save = FileDialogWith(u"(*.vrd)", 5000);
    ASSERT_NE(save, nullptr);
    WriteEdit(FileNameBox(save), u"  \"" + recipe + u"\" ");
    PostClick(GetDlgItem(save, 1), 4, 4);
    ASSERT_TRUE(WaitUntilGone(save, 5000));
    std::string saved = ReadTextFile(recipe);
    EXPECT_EQ(saved.rfind("DPPSIM-VRD 1\n", 0), 0u);
    EXPECT_NE(saved.find("brightness=3\n"), std::string::npos);

    ASSERT_TRUE(host.Command("set trackbar 2500 -5").ok);
    PostMessageW(edit, WM_COMMAND, 31112, 0);
    HWND load = FileDialogWith(u"(*.vrd)", 5000);
    ASSERT_NE(load, nullptr);
    WriteEdit(FileNameBox(load), u"\"" + host.Folder() + u"\\missing.vrd\"");
    PostClick(GetDlgItem(load, 1), 4, 4);
    ASSERT_TRUE(host.WaitFor("host", "message-box", 5000));
    EXPECT_TRUE(IsWindow(load)) << "a missing recipe leaves the dialog open";
    ASSERT_TRUE(host.Command("answer yes").ok);
    WriteEdit(FileNameBox(load), u"\"" + recipe + u"\"");
    PostClick(GetDlgItem(load, 1), 4, 4);
    ASSERT_TRUE(WaitUntilGone(load, 5000));
    EXPECT_EQ(host.Dump("trackbar.2500"), "3");
    EXPECT_EQ(host.Dump("edit.modified"), "1");
    EXPECT_NE(host.Dump("edit.title").find("[C:\\Pictures\\Some folder\\IMG_0007.CR2 *]"), std::string::npos);
}

TEST_F(HostSimEdit, AlertCommandsChangeThePicture)
{
    HWND edit = FindWindowW(u"ATL:00461908", nullptr);
    std::string plain = host.Dump("view.crc");
    const std::pair<int, const char*> toggles[] = {{31240, "O"}, {31241, "OU"}, {31240, "U"}, {31241, ""}};
    for (const auto& [id, alerts] : toggles) {
        SendMessageW(edit, WM_COMMAND, 0x10000 + id, 0);
        EXPECT_EQ(host.Dump("alerts"), alerts);
        EXPECT_EQ(host.Dump("view.crc") == plain, std::string(alerts).empty());
    }
}

TEST_F(HostSimEdit, CropAngleTakesThePastedValue)
{
    ASSERT_TRUE(host.Command("open crop").ok);
    HWND crop = FindWindowW(u"ATL:004503C0", nullptr);
    HWND dialog = FindWindowExW(crop, nullptr, u"#32770", nullptr);
    HWND angle = GetDlgItem(dialog, 607);
    HWND spin = GetDlgItem(dialog, 240);
    HWND view = FindWindowExW(crop, nullptr, u"ATL:00450358", nullptr);
    ASSERT_TRUE(angle && spin && view);
    const std::pair<const char*, const char*> cases[] = {{"-0,93", "-0.93"}, {"+1,50", "1.50"}, {"12.25", "12.25"}};
    for (const auto& [pasted, applied] : cases) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 32);
        lstrcpyA(static_cast<char*>(GlobalLock(memory)), pasted);
        GlobalUnlock(memory);
        SetClipboardData(CF_TEXT, memory);
        CloseClipboard();
        SendMessageW(angle, EM_SETSEL, 0, -1);
        SendMessageW(angle, WM_PASTE, 0, 0);
        std::string erased = host.Dump("cropview.erase_count");
        SendMessageW(spin, WM_LBUTTONDOWN, 0, MAKELPARAM(0, 0));
        SendMessageW(spin, WM_LBUTTONDOWN, 0, MAKELPARAM(0, 15));
        SendMessageW(spin, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(host.Dump("crop.angle.applied"), applied) << pasted;
        EXPECT_EQ(host.Dump("cropview.erase_count"), erased) << "the host's own repaint erases nothing";
    }
    const int erasedBefore = std::stoi(host.Dump("cropview.erase_count"));
    InvalidateRect(view, nullptr, TRUE);
    // The host erases when its queue comes to the paint.
    int erased = erasedBefore;
    for (DWORD start = GetTickCount(); erased == erasedBefore && GetTickCount() - start < 5000; Sleep(10))
        erased = std::stoi(host.Dump("cropview.erase_count"));
    EXPECT_EQ(erased, erasedBefore + 1);
}

TEST_F(HostSimEdit, CropKeysSetAtRunTimeReachTheOpenCropWindow)
{
    ASSERT_TRUE(host.Command("open crop").ok);
    HWND dialog = FindWindowExW(FindWindowW(u"ATL:004503C0", nullptr), nullptr, u"#32770", nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(host.Dump("crop.250.items"),
              "Free|1 : 1|3 : 2|2 : 3|4 : 3|3 : 4|16 : 9|9 : 16|5 : 4|4 : 5|7 : 5|5 : 7|Custom");
    for (const char* setting : {"crop.sel 12", "crop.w 16", "crop.h 9", "crop.angle -1,5"})
        ASSERT_TRUE(host.Command(std::string("set ") + setting).ok) << setting;
    EXPECT_EQ(host.Dump("crop.250.sel"), "12");
    EXPECT_EQ(host.Dump("crop.angle.applied"), "-1.50");
    EXPECT_EQ(host.Dump("crop.607"), "-1,50");
    // A foreign edit answers only WM_GETTEXT.
    char16_t text[16] = {};
    SendMessageW(GetDlgItem(dialog, 605), WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::u16string(text), u"16");
    SendMessageW(GetDlgItem(dialog, 606), WM_GETTEXT, 16, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::u16string(text), u"9");
}

TEST_F(HostSimEdit, ColourWheelClicksGiveHueAndStrength)
{
    ASSERT_TRUE(host.Command("open colour").ok);
    HWND dialog = FindTopLevelDialogHolding({2401, 2400, 2901, 2900});
    ASSERT_NE(dialog, nullptr);
    struct Point
    {
        int x, y;
        const char* hue;
        const char* strength;
    };
    const Point points[] = {{212, 116, "0", "255"}, {20, 116, "180", "255"}, {164, 33, "60", "255"},
                            {68, 33, "120", "255"}, {116, 116, "0", "0"},    {116, 68, "90", "128"}};
    for (const Point& p : points) {
        SendMessageW(dialog, WM_LBUTTONDOWN, 0, MAKELPARAM(p.x, p.y));
        SendMessageW(dialog, WM_LBUTTONUP, 0, 0);
        EXPECT_EQ(host.Dump("colour.hue"), p.hue) << p.x << "," << p.y;
        EXPECT_EQ(host.Dump("colour.strength"), p.strength) << p.x << "," << p.y;
    }
    WriteEdit(GetDlgItem(dialog, 2401), u"200");
    WriteEdit(GetDlgItem(dialog, 2400), u"40");
    EXPECT_EQ(host.Dump("colour.hue"), "200");
    EXPECT_EQ(host.Dump("colour.strength"), "40");
}

TEST_F(HostSimEdit, MinimisedEditWindowLogsItsRestore)
{
    ASSERT_TRUE(host.Command("minimize edit").ok);
    EXPECT_EQ(host.Dump("edit.minimized"), "1");
    HWND edit = FindWindowW(u"ATL:00461908", nullptr);
    ShowWindow(edit, SW_RESTORE);
    EXPECT_TRUE(host.WaitFor("edit", "restore", 3000));
    EXPECT_EQ(host.Dump("edit.minimized"), "0");
}

} // namespace
