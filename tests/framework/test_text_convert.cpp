#include "tests/support/gtest_native.h"

#include "framework/TextConvert.h"

#include <windows.h>

#include <stdexcept>

TEST(TextConvert, RoundTripsAccentsAndSurrogatePairs)
{
    const struct { std::u16string utf16; std::string utf8; } cases[] = {
        {u"", ""},
        {u"plain", "plain"},
        {u"Réglages – tâches", "R\xC3\xA9glages \xE2\x80\x93 t\xC3\xA2" "ches"},
        {u"|§*§|", "|\xC2\xA7*\xC2\xA7|"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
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

TEST(TextConvert, PrefixUsesWesternEuropeanAnsiCodePage)
{
    EXPECT_EQ(GetACP(), 1252u);
}
