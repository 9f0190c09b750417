#include "tests/support/gtest_native.h"

#include "hostlink/HostText.h"
#include "tests/hostlink/ForeignProcess.h"
#include "tests/hostlink/ForeignTexts.h"

namespace {

class ForeignText : public testing::Test
{
protected:
    static void SetUpTestSuite() { s_helper = new ForeignProcess(u"hostlink_texts.exe", ForeignProcess::Mode::Windows); }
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
        {255, full},
        {static_cast<int>(full.size()), full},
        {5, full.substr(0, 5)},
        {1, full.substr(0, 1)},
        {0, u""},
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
