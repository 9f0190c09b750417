#include "tests/support/gtest_native.h"

#include "tests/hostsim/HostLookups.h"

namespace {

HWND BatchDialog()
{
    return FindTopLevelDialogHolding({1751, 1753, 1757, 1780, 1781, 1782, 1783});
}

std::u16string Caption(HWND window)
{
    char16_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

TEST(HostSimVariants, LanguageFollowsTheScenarioAndChangesAtRunTime)
{
    HostSimSession host("[host]\nlang=fr\n[batch]\nsources=A.CR2\nfolder=C:\\\n");
    ASSERT_TRUE(host.Started());
    ASSERT_TRUE(host.Command("open batch").ok);
    ASSERT_TRUE(host.Command("open edit").ok);
    ASSERT_TRUE(host.Command("open crop").ok);
    HWND crop = FindWindowExW(FindWindowW(u"ATL:004503C0", nullptr), nullptr, u"#32770", nullptr);
    struct Expect
    {
        const char* lang;
        std::u16string title, execute, menu0, custom;
    };
    const Expect expectations[] = {{"fr", u"Traitement par lot", u"Exécuter", u"&Fichier", u"Personnalisé"},
                                   {"en", u"Batch process", u"Execute", u"&File", u"Custom"}};
    for (const Expect& e : expectations) {
        ASSERT_TRUE(host.Command(std::string("set lang ") + e.lang).ok);
        EXPECT_EQ(host.Dump("lang"), e.lang);
        EXPECT_EQ(Caption(BatchDialog()), e.title);
        EXPECT_EQ(Caption(GetDlgItem(BatchDialog(), 1)), e.execute);
        EXPECT_EQ(Utf16Of(host.Dump("main.menu0")), e.menu0);
        EXPECT_EQ(Utf16Of(host.Dump("edit.menu0")), e.menu0);
        char16_t custom[64] = {};
        SendMessageW(GetDlgItem(crop, 250), CB_GETLBTEXT, 12, reinterpret_cast<LPARAM>(custom));
        EXPECT_EQ(std::u16string(custom), e.custom);
    }
    // Quotes keep blanks: the French detection must see these texts exactly.
    const std::pair<const char*, const char*> exact[] = {
        {"&fichier", "&fichier"}, {"Fichier", "Fichier"}, {"\"&Fichier \"", "&Fichier "}};
    for (const auto& [value, shown] : exact) {
        ASSERT_TRUE(host.Command(std::string("set menu0 ") + value).ok);
        EXPECT_EQ(host.Dump("main.menu0"), shown);
        EXPECT_EQ(host.Dump("edit.menu0"), shown);
    }
}

TEST(HostSimVariants, SaveRecipeItemStateIsDecidedWhenTheMenuIsInitialised)
{
    HostSimSession host("[main]\nitem13=grayed\n");
    ASSERT_TRUE(host.Started());
    EXPECT_EQ(host.Dump("main.item13.state"), "enabled") << "stale until the menu is initialised";
    HWND main = FindMainWindowByTitle();
    SendMessageW(main, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(main)), 0);
    EXPECT_EQ(host.Dump("main.item13.state"), "grayed");
    ASSERT_TRUE(host.Command("set main.item13 enabled").ok);
    SendMessageW(main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetMenu(main)), 1);
    EXPECT_EQ(host.Dump("main.item13.state"), "enabled");
}

TEST(HostSimVariants, TitlesFollowTheScenario)
{
    HostSimSession host("[main]\ntitle=Digital Photo Professional 4\n[edit]\nmodified=1\n");
    ASSERT_TRUE(host.Started());
    EXPECT_NE(FindMainWindowByTitle(), nullptr);
    ASSERT_TRUE(host.Command("open edit C:\\a b\\IMG_1.CR2").ok);
    EXPECT_EQ(Caption(FindWindowW(u"ATL:00461908", nullptr)), u"IMG_1.CR2 - Edit image [C:\\a b\\IMG_1.CR2 *]");
    ASSERT_TRUE(host.Command("set main.title Digital Photo").ok);
    EXPECT_EQ(FindMainWindowByTitle(), nullptr);
    ASSERT_TRUE(host.Command("set edit.title [x] y [z]").ok);
    EXPECT_EQ(Caption(FindWindowW(u"ATL:00461908", nullptr)), u"[x] y [z]");
}

TEST(HostSimVariants, PaletteAndDialogIdVariants)
{
    struct Case
    {
        const char* scenario;
        std::vector<int> present, absent;
    };
    const Case cases[] = {
        {"[palette]\nids=base\n", {2500, 2201, 2606}, {22500, 22201, 22606}},
        {"[palette]\nids=twin\n", {22500, 22201, 22606}, {2500, 2201, 2606}},
        {"[palette]\nids=both\n", {2500, 22500, 2201, 22201, 2606}, {22606}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        HostSimSession host(c.scenario);
        ASSERT_TRUE(host.Started());
        ASSERT_TRUE(host.Command("open edit").ok);
        HWND page = EditPalettePage(1);
        ASSERT_NE(page, nullptr);
        for (int id : c.present)
            EXPECT_NE(GetDlgItem(page, id), nullptr) << id;
        for (int id : c.absent)
            EXPECT_EQ(GetDlgItem(page, id), nullptr) << id;
    }
    HostSimSession floating("[palette]\nkind=floating\n[colour]\nids=twin\n");
    ASSERT_TRUE(floating.Started());
    ASSERT_TRUE(floating.Command("open edit").ok);
    ASSERT_TRUE(floating.Command("open colour").ok);
    EXPECT_EQ(FindWindowExW(FindWindowW(u"ATL:00461908", nullptr), nullptr, u"#32770", nullptr), nullptr);
    EXPECT_EQ(FindTopLevelDialogHolding({2401, 2400, 2901, 2900}), nullptr);
    EXPECT_NE(FindTopLevelDialogHolding({22401, 22400, 22901, 22900}), nullptr);
}

TEST(HostSimVariants, BatchFaultSwitches)
{
    HostSimSession host("[batch]\nclose=never\nnaming=divergent\nomit=1790,1791,1795\nchunk_ms=5\n"
                        "sources=IMG_1.CR2\nformat=0\n[image]\nout_w=32\nout_h=24\n");
    ASSERT_TRUE(host.Started());
    std::u16string folder = host.Folder() + u"\\out";
    CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(host.Command("set batch.folder " + Utf8Of(folder)).ok);
    ASSERT_TRUE(host.Command("open batch").ok);
    HWND dialog = BatchDialog();
    ASSERT_NE(dialog, nullptr);
    for (int id : {1790, 1791, 1795})
        EXPECT_EQ(GetDlgItem(dialog, id), nullptr) << id;
    for (int pair = 0; pair < 2; ++pair) {
        PostMessageW(GetDlgItem(dialog, 1), WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3));
        PostMessageW(GetDlgItem(dialog, 1), WM_LBUTTONUP, 0, 0);
    }
    auto wrote = host.WaitFor("batch", "batch-wrote", 10000);
    ASSERT_TRUE(wrote);
    EXPECT_EQ(wrote->Field("path"), Utf8Of(folder) + "\\IMG_1-dv.jpg");
    ASSERT_TRUE(host.WaitFor("batch", "batch-done", 10000));
    EXPECT_EQ(BatchDialog(), dialog) << "close=never keeps the dialog";
    EXPECT_EQ(GetFileAttributesW((folder + u"\\IMG_1.JPG").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(HostSimVariants, FileDialogFaultSwitches)
{
    struct Case
    {
        const char* scenario;
        bool dialogAppears, nameBox, okButton;
    };
    const Case cases[] = {
        {"[filedlg]\nappear_ms=never\n", false, false, false},
        {"[filedlg]\nappear_ms=0\nomit_edit=1\n", true, false, true},
        {"[filedlg]\nappear_ms=0\nomit_ok=1\n", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        HostSimSession host(c.scenario);
        ASSERT_TRUE(host.Started());
        PostMessageW(FindMainWindowByTitle(), WM_COMMAND, 30141, 0);
        auto request = host.WaitFor("filedlg", "request", 3000);
        ASSERT_TRUE(request);
        if (!c.dialogAppears) {
            EXPECT_EQ(request->Field("appear_ms"), "never");
            EXPECT_EQ(host.Dump("filedlg.pending"), "0");
            EXPECT_EQ(host.Dump("filedlg.open"), "0");
            continue;
        }
        ASSERT_TRUE(host.WaitFor("filedlg", "open", 3000));
        HWND dialog = FindTopLevelDialogHolding({1136});
        ASSERT_NE(dialog, nullptr);
        HWND extended = FindWindowExW(dialog, nullptr, u"ComboBoxEx32", nullptr);
        EXPECT_EQ(extended != nullptr, c.nameBox);
        EXPECT_EQ(GetDlgItem(dialog, 1) != nullptr, c.okButton);
    }
}

bool WaitGone(HWND window)
{
    for (DWORD start = GetTickCount(); IsWindow(window) && GetTickCount() - start < 5000;)
        Sleep(10);
    return !IsWindow(window);
}

TEST(HostSimVariants, SaveRecipeAsksBeforeOverwritingAndRefusesAMissingFolder)
{
    HostSimSession host("[filedlg]\nappear_ms=0\nclose_ms=0\noverwrite_prompt=1\n");
    ASSERT_TRUE(host.Started());
    std::u16string recipe = host.Folder() + u"\\old.vrd";
    HANDLE file = CreateFileW(recipe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
    PostMessageW(FindMainWindowByTitle(), WM_COMMAND, 30141, 0);
    ASSERT_TRUE(host.WaitFor("filedlg", "open", 3000));
    HWND dialog = FindTopLevelDialogHolding({1136, 1});
    HWND extended = FindWindowExW(dialog, nullptr, u"ComboBoxEx32", nullptr);
    HWND edit = FindWindowExW(FindWindowExW(extended, nullptr, u"ComboBox", nullptr), nullptr, u"Edit", nullptr);
    std::u16string quoted = u"\"" + recipe + u"\"";
    for (const char* answer : {"no", "yes"}) {
        SCOPED_TRACE(answer);
        host.Mark(answer);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(quoted.c_str()));
        PostMessageW(GetDlgItem(dialog, 1), WM_LBUTTONDOWN, 0, MAKELPARAM(4, 4));
        PostMessageW(GetDlgItem(dialog, 1), WM_LBUTTONUP, 0, 0);
        ASSERT_TRUE(host.WaitFor("host", "message-box", 3000));
        EXPECT_TRUE(IsWindow(dialog));
        ASSERT_TRUE(host.Command(std::string("answer ") + answer).ok);
    }
    ASSERT_TRUE(host.WaitFor("filedlg", "recipe-saved", 3000));
    ASSERT_TRUE(WaitGone(dialog));

    host.Mark("missing folder");
    PostMessageW(FindMainWindowByTitle(), WM_COMMAND, 30141, 0);
    ASSERT_TRUE(host.WaitFor("filedlg", "open", 3000));
    dialog = FindTopLevelDialogHolding({1136, 1});
    extended = FindWindowExW(dialog, nullptr, u"ComboBoxEx32", nullptr);
    edit = FindWindowExW(FindWindowExW(extended, nullptr, u"ComboBox", nullptr), nullptr, u"Edit", nullptr);
    std::u16string nowhere = u"\"" + host.Folder() + u"\\no such folder\\r.vrd\"";
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(nowhere.c_str()));
    PostMessageW(GetDlgItem(dialog, 1), WM_LBUTTONDOWN, 0, MAKELPARAM(4, 4));
    PostMessageW(GetDlgItem(dialog, 1), WM_LBUTTONUP, 0, 0);
    ASSERT_TRUE(host.WaitFor("host", "message-box", 3000));
    EXPECT_TRUE(IsWindow(dialog)) << "a missing folder leaves the dialog open";
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExW(recipe.c_str(), GetFileExInfoStandard, &data);
    EXPECT_GT(data.nFileSizeLow, 0u);
}

TEST(HostSimVariants, MappedCommandsOpenWindows)
{
    HostSimSession host("[map]\n30200=open-edit\n31200=close-edit\n30202=open-crop\n");
    ASSERT_TRUE(host.Started());
    SendMessageW(FindMainWindowByTitle(), WM_COMMAND, 0x10000 + 30200, 0);
    HWND edit = FindWindowW(u"ATL:00461908", nullptr);
    ASSERT_NE(edit, nullptr);
    SendMessageW(FindMainWindowByTitle(), WM_COMMAND, 0x10000 + 30202, 0);
    EXPECT_NE(FindWindowW(u"ATL:004503C0", nullptr), nullptr);
    SendMessageW(edit, WM_COMMAND, 31200, 0);
    EXPECT_EQ(FindWindowW(u"ATL:00461908", nullptr), nullptr);
}

} // namespace
