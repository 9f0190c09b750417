#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

TEST(TextConvert, RoundTripsAccentsAndSurrogatePairs)
{
    const struct
    {
        TString utf16;
        std::string utf8;
    } cases[] = {
        {TEXT(""), ""},
        {TEXT("plain"), "plain"},
        {TEXT("Réglages – tâches"), "R\xC3\xA9glages \xE2\x80\x93 t\xC3\xA2"
                                    "ches"},
        {TEXT("|§*§|"), "|\xC2\xA7*\xC2\xA7|"},
        {TEXT("\U0001F600"), "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(FromUtf8(c.utf8), c.utf16);
    }
}

TEST(TextConvert, RejectsInvalidUtf8)
{
    EXPECT_THROW(FromUtf8("caf\xE9"), std::invalid_argument);
}

// The stored records' texts are in the ANSI code page (1252 here).
TEST(TextConvert, AnsiCodePageBothWays)
{
    const struct
    {
        TString text;
        std::string ansi;
    } cases[] = {
        {TEXT(""), ""},
        {TEXT("Noël – été"), "No\xEBl \x96 \xE9t\xE9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FromAnsi(c.ansi), c.text);
        char buffer[32];
        ToAnsiBuffer(c.text, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.ansi);
    }
}

// A fixed buffer keeps what fits with its terminator and is zero-filled; what the code page lacks is "?".
TEST(TextConvert, AnsiBufferIsCutAndTerminated)
{
    char buffer[8];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    ToAnsiBuffer(TEXT("Noël – été"), buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("No\xEBl \x96 \0", 8));
    ToAnsiBuffer(TEXT("a\u4E2Db"), buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string("a?b\0\0\0\0\0", 8));
}

// Letters the code page lacks, or has only a look-alike for, do not read back.
TEST(TextConvert, AnsiTextIsTextThatReadsBackUnchanged)
{
    const struct
    {
        TString text;
        bool ansi;
    } cases[] = {
        {TEXT(""), true},
        {TEXT("C:\\Signatures\\Noël – été.png"), true},
        {TEXT("C:\\подпись.png"), false},
        {TEXT("Łódź"), false},
        {TEXT("a\u4E2Db"), false},
        {TEXT("?"), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAnsiText(c.text), c.ansi) << ToUtf8(c.text);
}

TEST(TextConvert, PrefixUsesWesternEuropeanAnsiCodePage)
{
    EXPECT_EQ(GetACP(), 1252u);
}
