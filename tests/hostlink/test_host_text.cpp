#include "tests/support/gtest_native.h"

#include "hostlink/HostText.h"
#include "tests/hostlink/ForeignProcess.h"
#include "tests/hostlink/ForeignTexts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class ForeignText : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_helper = new ForeignProcess(u"hostlink_texts.exe", ForeignProcess::Mode::Windows);
    }
    static void TearDownTestSuite()
    {
        delete s_helper;
        s_helper = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_helper->Ready());
        m_probe = FindWindow(kTextProbeClass, nullptr);
        ASSERT_NE(m_probe, nullptr);
    }
    HWND Item(int id) const { return GetDlgItem(m_probe, id); }

    static ForeignProcess* s_helper;
    HWND m_probe = nullptr;
};
ForeignProcess* ForeignText::s_helper = nullptr;

TEST_F(ForeignText, EditTextEndsAtTheLengthTheControlReturns)
{
    const std::u16string full = kProbeEditText;
    struct Case
    {
        int maxChars;
        std::u16string expected;
    };
    const Case cases[] = {
        {255, full}, {static_cast<int>(full.size()), full}, {5, full.substr(0, 5)}, {1, full.substr(0, 1)}, {0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxChars);
        EXPECT_EQ(ReadHostEditLine(Item(kProbeEdit), c.maxChars), c.expected);
        EXPECT_EQ(ReadHostWindowText(Item(kProbeEdit), c.maxChars), c.expected);
    }
}

TEST_F(ForeignText, ListAndComboItemsArriveIntact)
{
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(testing::Message() << "item " << index);
        EXPECT_EQ(ReadHostComboItem(Item(kProbeCombo), index), kProbeItems[index]);
        EXPECT_EQ(ReadHostListItem(Item(kProbeList), index), kProbeItems[index]);
    }
    for (int missing : {-1, 3, 1000}) {
        EXPECT_EQ(ReadHostComboItem(Item(kProbeCombo), missing), u"");
        EXPECT_EQ(ReadHostListItem(Item(kProbeList), missing), u"");
    }
}

TEST_F(ForeignText, ListRowsReadAtOnceArriveInOrder)
{
    std::vector<std::u16string> many;
    for (int i = 0; i < kProbeManyRows; ++i)
        many.push_back(ProbeManyRow(i));
    const std::vector<std::u16string> three(std::begin(kProbeItems), std::end(kProbeItems));
    struct Case
    {
        int list;
        int count;
        std::vector<std::u16string> expected;
    };
    const Case cases[] = {
        {kProbeManyList, kProbeManyRows, many},
        {kProbeList, 3, three},
        {kProbeList, 1, {three[0]}},
        // Rows the list does not have read as nothing, as one by one.
        {kProbeList, 5, {three[0], three[1], three[2], u"", u""}},
        {kProbeList, 0, {}},
        {kProbeList, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << ", count " << c.count);
        EXPECT_EQ(ReadHostListItems(Item(c.list), c.count), c.expected);
    }
}

// A list box that, as Wine does now and then across processes, copies only the first character of
// an entry at its first reads while returning the entry's whole length.
WNDPROC g_listProc = nullptr;
int g_shortCopies = 0;
LRESULT CALLBACK ShortCopyingList(HWND list, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProc(g_listProc, list, message, wParam, lParam);
    if (message == LB_GETTEXT && result > 1 && g_shortCopies > 0) {
        --g_shortCopies;
        auto* text = reinterpret_cast<TCHAR*>(lParam);
        std::fill(text + 1, text + result, TEXT('\0'));
    }
    return result;
}

TEST(HostText, AnEntryCopiedShortIsReadAgain)
{
    HWND list = CreateWindowEx(0, TEXT("ListBox"), u"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                               GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(list, nullptr);
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"IMG_0001.CR2"));
    g_listProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtr(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ShortCopyingList)));
    const struct
    {
        int shortCopies;
        std::u16string expected;
    } cases[] = {
        {0, u"IMG_0001.CR2"},
        {2, u"IMG_0001.CR2"},
        // Short every time it is asked: what arrived, never more than the entry's length.
        {1000, std::u16string(u"I") + std::u16string(11, u'\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shortCopies << " short copies");
        g_shortCopies = c.shortCopies;
        EXPECT_EQ(ReadHostListItem(list, 0), c.expected);
        EXPECT_EQ(ReadHostListItems(list, 1), std::vector<std::u16string>{c.expected});
    }
    DestroyWindow(list);
}

TEST(HostText, WritingAnEditReplacesItsWholeText)
{
    HWND edit = CreateWindowEx(0, TEXT("Edit"), u"ancien texte", WS_POPUP, 0, 0, 200, 24, nullptr, nullptr,
                               GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    for (const char16_t* text : {u"-0,93", u"", u"C:\\Dossier été\\x.vrd"}) {
        WriteHostEdit(edit, text);
        EXPECT_EQ(ReadHostEditLine(edit, 255), text);
    }
    DestroyWindow(edit);
}

} // namespace
