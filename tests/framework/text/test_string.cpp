#include "tests/support/gtest_native.h"

#include "framework/text/LeadingInteger.h"
#include "framework/text/String.h"
#include "framework/text/TextConvert.h"
#include "tests/framework/basics_resource.h"

#include <climits>
#include <stdexcept>
#include <string>

namespace {

// GoogleTest prints UTF-8; the texts under test are UTF-16.
std::string Show(const CString& text)
{
    return ToUtf8(text.Str());
}

CString Formatted(LPCTSTR format, auto... args)
{
    CString out;
    out.Format(format, args...);
    return out;
}

} // namespace

TEST(CString, FormatsLikePrintfWithTcharText)
{
    const TCHAR* nullText = nullptr;
    const struct
    {
        CString actual;
        const char16_t* expected;
    } cases[] = {
        {Formatted(TEXT("Recipe%d"), 3), u"Recipe3"},
        {Formatted(TEXT("Transparency (%d0%%)"), 7), u"Transparency (70%)"},
        {Formatted(TEXT("BW=.....%%")), u"BW=.....%"},
        {Formatted(TEXT("%+.2Lf"), 1.005L * 100), u"+100.50"},
        {Formatted(TEXT("%+.2Lf"), -0.25L), u"-0.25"},
        {Formatted(TEXT("%+.2Lf"), 0.0L), u"+0.00"},
        {Formatted(TEXT("%s et %s"), TEXT("Légende"), TEXT("tâches")), u"Légende et tâches"},
        {Formatted(TEXT("[%5s|%-5s|%.2s]"), TEXT("ab"), TEXT("cd"), TEXT("été")), u"[   ab|cd   |ét]"},
        {Formatted(TEXT("[%*d|%-*d]"), 4, 7, 3, 8), u"[   7|8  ]"},
        {Formatted(TEXT("%05d %x %X %o %u"), -42, 255, 255, 8, 4000000000u), u"-0042 ff FF 10 4000000000"},
        {Formatted(TEXT("%ld %lld %zu"), -5L, 1LL << 40, size_t{12}), u"-5 1099511627776 12"},
        {Formatted(TEXT("%hd"), 70000), u"4464"},
        {Formatted(TEXT("%c%c"), TEXT('é'), TEXT('!')), u"é!"},
        {Formatted(TEXT("%.3f %e %g"), 2.5, 1500.0, 0.5), u"2.500 1.500000e+03 0.5"},
        {Formatted(TEXT("%s"), nullText), u"(null)"},
        {Formatted(TEXT("%s|%-4s|"), CString(TEXT("été")), CString(TEXT("a"))), u"été|a   |"},
        {Formatted(TEXT("100%")), u"100%"},
        {Formatted(TEXT("%q%d"), 1), u"%q1"},
        {Formatted(TEXT("%n%d"), 2), u"%n2"},
        {Formatted(TEXT("")), u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << Show(c.actual);
}

TEST(CString, FormatReplacesTheOldTextEvenWhenItIsAnArgument)
{
    CString text(TEXT("abc"));
    text.Format(TEXT("%s-%s"), static_cast<LPCTSTR>(CString(text)), TEXT("d"));
    EXPECT_EQ(text, TEXT("abc-d"));
}

TEST(CString, ConstructsCopiesAndConcatenates)
{
    const TCHAR* nullText = nullptr;
    CString original(TEXT("Réglages"));
    CString copy = original;
    copy += TEXT(" – tâches");
    EXPECT_EQ(original, TEXT("Réglages")) << "a copy is deep";
    EXPECT_EQ(copy, TEXT("Réglages – tâches"));

    const struct
    {
        CString actual;
        const char16_t* expected;
    } cases[] = {
        {CString(), u""},
        {CString(nullText), u""},
        {CString(TEXT("abcdef"), 3), u"abc"},
        {CString(TEXT("abc"), -1), u""},
        {CString(TEXT('x'), 3), u"xxx"},
        {CString(TEXT('x'), 0), u""},
        {CString(TEXT("a")) + CString(TEXT("b")), u"ab"},
        {CString(TEXT("a")) + TEXT("b"), u"ab"},
        {TEXT("a") + CString(TEXT("b")), u"ab"},
        {CString(TEXT("a")) + TEXT('b'), u"ab"},
        {TEXT('a') + CString(TEXT("b")), u"ab"},
        {CString(TEXT("a")) + nullText, u"a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << Show(c.actual);
}

TEST(CString, ComparesOrdinallyAndWithoutCase)
{
    const struct
    {
        const char16_t* a;
        const char16_t* b;
        int compare;
        int noCase;
    } cases[] = {
        {u"", u"", 0, 0},         {u"abc", u"abc", 0, 0},  {u"abc", u"ABC", 1, 0}, {u"Légende", u"LÉGENDE", 1, 0},
        {u"abc", u"abd", -1, -1}, {u"ab", u"abc", -1, -1}, {u"b", u"A", 1, 1},     {u".VRD", u".vrd", -1, 0},
    };
    for (const auto& c : cases) {
        const CString a(c.a);
        EXPECT_EQ(a.Compare(c.b), c.compare) << Show(a);
        EXPECT_EQ(a.CompareNoCase(c.b), c.noCase) << Show(a);
        EXPECT_EQ(a == c.b, c.compare == 0);
        EXPECT_EQ(c.b == a, c.compare == 0);
        EXPECT_EQ(a < CString(c.b), c.compare < 0);
        EXPECT_EQ(a != c.b, c.compare != 0);
    }
    EXPECT_EQ(CString().Compare(nullptr), 0);
}

TEST(CString, FindsCharactersAndSubstrings)
{
    const CString text(TEXT("img_0001.JPG.vrd"));
    const struct
    {
        int actual;
        int expected;
    } cases[] = {
        {text.Find(TEXT('.')), 8},
        {text.Find(TEXT('.'), 9), 12},
        {text.Find(TEXT('.'), -5), 8},
        {text.Find(TEXT('z')), -1},
        {text.Find(TEXT('d'), text.GetLength()), -1},
        {text.Find(TEXT(".vrd")), 12},
        {text.Find(TEXT(".VRD")), -1},
        {text.Find(TEXT("")), 0},
        {text.Find(TEXT(""), text.GetLength()), text.GetLength()},
        {text.Find(TEXT("g"), 100), -1},
        {text.ReverseFind(TEXT('.')), 12},
        {text.ReverseFind(TEXT('i')), 0},
        {text.ReverseFind(TEXT('z')), -1},
        {CString().Find(TEXT('a')), -1},
        {CString().ReverseFind(TEXT('a')), -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

TEST(CString, CutsPiecesWithClampedBounds)
{
    const CString text(TEXT("abcdef"));
    const struct
    {
        CString actual;
        const char16_t* expected;
    } cases[] = {
        {text.Mid(2), u"cdef"}, {text.Mid(2, 2), u"cd"}, {text.Mid(0, 0), u""},    {text.Mid(4, 10), u"ef"},
        {text.Mid(6), u""},     {text.Mid(9, 2), u""},   {text.Mid(-3, 2), u"ab"}, {text.Mid(1, -1), u""},
        {text.Left(3), u"abc"}, {text.Left(0), u""},     {text.Left(-2), u""},     {text.Left(99), u"abcdef"},
        {text.Right(2), u"ef"}, {text.Right(0), u""},    {text.Right(-1), u""},    {text.Right(99), u"abcdef"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << Show(c.actual);
}

TEST(CString, TrimsSystemWhitespaceOnly)
{
    const struct
    {
        const char16_t* input;
        const char16_t* both;
        const char16_t* left;
        const char16_t* right;
    } cases[] = {
        {u"", u"", u"", u""},
        {u"   ", u"", u"", u""},
        {u"abc", u"abc", u"abc", u"abc"},
        {u" \t\r\n a b \t\r\n", u"a b", u"a b \t\r\n", u" \t\r\n a b"},
        {u"\u00A0x\u3000", u"x", u"x\u3000", u"\u00A0x"},
        {u"_x_", u"_x_", u"_x_", u"_x_"},
    };
    for (const auto& c : cases) {
        CString both(c.input), left(c.input), right(c.input);
        EXPECT_EQ(both.Trim(), c.both) << Show(both);
        EXPECT_EQ(left.TrimLeft(), c.left) << Show(left);
        EXPECT_EQ(right.TrimRight(), c.right) << Show(right);
    }
}

TEST(CString, ReplacesEveryOccurrenceAndCountsThem)
{
    const struct
    {
        const char16_t* input;
        const char16_t* from;
        const char16_t* to;
        const char16_t* expected;
        int count;
    } cases[] = {
        {u"1.5", u".", u",", u"1,5", 1}, {u"aaaa", u"aa", u"a", u"aa", 2}, {u"aaa", u"a", u"aa", u"aaaaaa", 3},
        {u"abc", u"", u"x", u"abc", 0},  {u"abc", u"b", u"", u"ac", 1},    {u"abc", u"z", u"y", u"abc", 0},
        {u"", u"a", u"b", u"", 0},
    };
    for (const auto& c : cases) {
        CString text(c.input);
        EXPECT_EQ(text.Replace(c.from, c.to), c.count) << Show(text);
        EXPECT_EQ(text, c.expected) << Show(text);
    }
    CString decimal(TEXT("0.25.5"));
    EXPECT_EQ(decimal.Replace(TEXT('.'), TEXT(',')), 2);
    EXPECT_EQ(decimal, TEXT("0,25,5"));
}

TEST(CString, ChangesCaseIncludingAccents)
{
    CString text(TEXT("Légende Été 5x"));
    EXPECT_EQ(CString(text).MakeUpper(), TEXT("LÉGENDE ÉTÉ 5X"));
    EXPECT_EQ(CString(text).MakeLower(), TEXT("légende été 5x"));
    EXPECT_EQ(CString().MakeUpper(), TEXT(""));
}

TEST(CString, ReadsAndWritesSingleCharactersInRange)
{
    CString text(TEXT("1.5"));
    text.SetAt(1, TEXT(','));
    EXPECT_EQ(text, TEXT("1,5"));
    EXPECT_EQ(text.GetAt(2), TEXT('5'));
    for (int outside : {-1, 3, 100}) {
        EXPECT_THROW(text.GetAt(outside), std::out_of_range) << outside;
        EXPECT_THROW(text.SetAt(outside, TEXT('x')), std::out_of_range) << outside;
    }
    EXPECT_EQ(text, TEXT("1,5"));
}

TEST(CString, EmptiesAndReportsLength)
{
    CString text(TEXT("été"));
    EXPECT_EQ(text.GetLength(), 3);
    EXPECT_FALSE(text.IsEmpty());
    text.Empty();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.GetLength(), 0);
    EXPECT_EQ(static_cast<LPCTSTR>(text)[0], TEXT('\0'));
}

TEST(CString, BufferTakesWhatTheSystemWrote)
{
    CString path(TEXT("old text"));
    ASSERT_GT(GetModuleFileNameW(nullptr, path.GetBuffer(MAX_PATH), MAX_PATH + 1), 0u);
    path.ReleaseBuffer();
    EXPECT_EQ(path.GetLength(), lstrlenW(path));
    EXPECT_EQ(path.Right(4).CompareNoCase(TEXT(".exe")), 0) << Show(path);

    // Truncating calls may leave no terminator at all: the text is cut at the buffer's size.
    CString truncated;
    ASSERT_GT(GetModuleFileNameW(nullptr, truncated.GetBuffer(8), 8 + 1), 0u);
    truncated.ReleaseBuffer();
    EXPECT_EQ(truncated.GetLength(), 8);
    EXPECT_EQ(truncated, path.Left(8)) << Show(truncated);

    CString kept(TEXT("abcdef"));
    kept.GetBuffer();
    kept.ReleaseBuffer();
    EXPECT_EQ(kept, TEXT("abcdef")) << "GetBuffer keeps the text";
    kept.GetBuffer(2)[3] = TEXT('\0');
    kept.ReleaseBuffer();
    EXPECT_EQ(kept, TEXT("abc"));
    kept.GetBuffer(10);
    kept.ReleaseBuffer(2);
    EXPECT_EQ(kept, TEXT("ab"));
    kept.ReleaseBuffer(50);
    EXPECT_EQ(kept, TEXT("ab")) << "a length past the buffer is cut to it";
}

TEST(CString, LoadsStringsFromTheProgramsResources)
{
    CString text(TEXT("previous"));
    EXPECT_TRUE(text.LoadString(IDS_BASICS_ABOUT));
    EXPECT_EQ(text, TEXT("&A propos de l’épreuve...")) << Show(text);
    EXPECT_FALSE(text.LoadString(IDS_BASICS_MISSING));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, GoesStraightIntoWideCalls)
{
    const CString title(TEXT("Réglages – épreuve"));
    HWND window = CreateWindowExW(0, u"STATIC", title, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    CString read;
    const int length = GetWindowTextLengthW(window);
    GetWindowTextW(window, read.GetBuffer(length), length + 1);
    read.ReleaseBuffer();
    DestroyWindow(window);
    EXPECT_EQ(read, title) << Show(read);
}

TEST(LeadingInteger, ReadsBlanksSignAndDigitsLikeTheCLibrary)
{
    struct Case
    {
        LPCTSTR text;
        int number;
    };
    const Case cases[] = {
        {TEXT("42"), 42},
        {TEXT("  \t7 apples"), 7},
        {TEXT("-12x"), -12},
        {TEXT("+5"), 5},
        {TEXT("0007"), 7},
        {TEXT(""), 0},
        {TEXT("abc"), 0},
        {TEXT("- 5"), 0},
        {TEXT("3.9"), 3},
        {TEXT("2147483647"), INT_MAX},
        {TEXT("99999999999999999999"), INT_MAX},
        {TEXT("-2147483648"), INT_MIN},
        {TEXT("-99999999999999999999"), INT_MIN},
        {nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingInteger(c.text), c.number) << (c.text ? Show(CString(c.text)) : "null");
}
