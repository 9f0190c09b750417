#include "tests/support/gtest_native.h"

#include "postprocess/options/PostParams.h"
#include "tests/postprocess/TestApplication.h"

#include "framework/text/TextConvert.h"

#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr LPCTSTR kRoot = TEXT("Software\\PostParamsTestKey");
constexpr LPCTSTR kSection = TEXT("Software\\PostParamsTestKey\\PostParamsTest\\DazaRAZ");

static_assert(std::is_trivially_copyable_v<PostParams>, "the record travels in heap blocks and by memcpy");

bool SameBytes(const PostParams& a, const PostParams& b)
{
    return std::memcmp(&a, &b, sizeof(PostParams)) == 0;
}
bool SameFont(const LOGFONTA& a, const LOGFONTA& b)
{
    return std::memcmp(&a, &b, sizeof(LOGFONTA)) == 0;
}

class PostParamsProfile : public testing::Test
{
protected:
    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kRoot);
        g_testApplication.SetAppName(TEXT("PostParamsTest"));
        g_testApplication.SetRegistryKey(TEXT("PostParamsTestKey"));
        g_testApplication.SetAppName(TEXT("Larkspur"));
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kRoot); }

    static void StoreDword(LPCTSTR name, DWORD value)
    {
        RegSetKeyValueW(HKEY_CURRENT_USER, kSection, name, REG_DWORD, &value, sizeof(value));
    }
    static std::vector<BYTE> Stored(LPCTSTR name, DWORD* type)
    {
        DWORD bytes = 0;
        if (RegGetValue(HKEY_CURRENT_USER, kSection, name, RRF_RT_ANY, type, nullptr, &bytes) != ERROR_SUCCESS)
            return {};
        std::vector<BYTE> data(bytes);
        RegGetValue(HKEY_CURRENT_USER, kSection, name, RRF_RT_ANY, type, data.data(), &bytes);
        return data;
    }
};

PostParams EveryFieldChanged()
{
    PostParams p = PostParams::Defaults();
    int* flags[] = {&p.BorderEnable,    &p.BorderRelative,  &p.ShadowEnable,       &p.ShadowRelative, &p.CanevasEnable,
                    &p.CanevasSameSize, &p.FrameEnable,     &p.DateEnable,         &p.DateOnPicture,  &p.LegendEnable,
                    &p.LegendOnPicture, &p.WatermarkEnable, &p.WatermarkOnPicture, &p.ResizeEnable,   &p.ResizeFirst,
                    &p.ResizeKeepRatio, &p.ResizeUnit};
    for (int* flag : flags)
        *flag = 1 - *flag;
    int* integers[] = {&p.BorderColor,        &p.BorderThickness, &p.ShadowColor,    &p.ShadowDistance,
                       &p.ShadowTransparency, &p.ShadowBlur,      &p.CanevasColor,   &p.CanevasTop,
                       &p.CanevasBottom,      &p.CanevasLeft,     &p.CanevasRight,   &p.FrameColor,
                       &p.FrameSize,          &p.FrameInnerSize,  &p.FrameOuterSize, &p.DateColor,
                       &p.DateShift,          &p.LegendColor,     &p.LegendShift,    &p.WatermarkShift,
                       &p.WatermarkSize,      &p.ResizeWidth,     &p.ResizeHeight,   &p.ResizeSharpeningLevel};
    for (int* value : integers)
        *value = *value == 7 ? 8 : 7;
    p.ShadowAngle = 1;
    p.DateFormat = 6;
    p.DateOrientation = p.LegendOrientation = p.WatermarkOrientation = 3;
    p.DatePosition = 8;
    p.LegendPosition = 6;
    p.WatermarkPosition = 0;
    p.ResizeMethod = 13;
    p.DateFont.lfHeight = -37;
    p.DateFont.lfWeight = FW_BOLD;
    p.DateFont.lfItalic = 1;
    std::strcpy(p.DateFont.lfFaceName, "Tahoma");
    p.LegendFont.lfHeight = 19;
    p.LegendFont.lfQuality = 5;
    std::strcpy(p.LegendFont.lfFaceName, "Caf\xE9 Sans");
    PostParams::SetText(p.LegendString, u"Noël à Zürich – 2011");
    PostParams::SetText(p.WatermarkFilename, u"C:\\Marques\\signature été.png");
    return p;
}

// The integers of a clean registry, written out as the options dialog's first run shows them.
struct IntegerDefault
{
    const char* name;
    int PostParams::*field;
    int value;
};
constexpr IntegerDefault kIntegerDefaults[] = {
    {"BorderEnable", &PostParams::BorderEnable, 1},
    {"BorderColor", &PostParams::BorderColor, 0x000000},
    {"BorderThickness", &PostParams::BorderThickness, 10},
    {"BorderRelative", &PostParams::BorderRelative, 1},
    {"ShadowEnable", &PostParams::ShadowEnable, 0},
    {"ShadowColor", &PostParams::ShadowColor, 0xC0C0C0},
    {"ShadowDistance", &PostParams::ShadowDistance, 50},
    {"ShadowRelative", &PostParams::ShadowRelative, 1},
    {"ShadowTransparency", &PostParams::ShadowTransparency, 0},
    {"ShadowBlur", &PostParams::ShadowBlur, 2},
    {"ShadowAngle", &PostParams::ShadowAngle, 7},
    {"CanevasEnable", &PostParams::CanevasEnable, 1},
    {"CanevasColor", &PostParams::CanevasColor, 0xFFFFFF},
    {"CanevasSameSize", &PostParams::CanevasSameSize, 1},
    {"CanevasTop", &PostParams::CanevasTop, 500},
    {"CanevasBottom", &PostParams::CanevasBottom, 500},
    {"CanevasLeft", &PostParams::CanevasLeft, 500},
    {"CanevasRight", &PostParams::CanevasRight, 500},
    {"FrameEnable", &PostParams::FrameEnable, 1},
    {"FrameColor", &PostParams::FrameColor, 0x400040},
    {"FrameSize", &PostParams::FrameSize, 10},
    {"FrameInnerSize", &PostParams::FrameInnerSize, 60},
    {"FrameOuterSize", &PostParams::FrameOuterSize, 60},
    {"DateEnable", &PostParams::DateEnable, 1},
    {"DateColor", &PostParams::DateColor, 0x808080},
    {"DateFormat", &PostParams::DateFormat, 0},
    {"DateOnPicture", &PostParams::DateOnPicture, 1},
    {"DateOrientation", &PostParams::DateOrientation, 0},
    {"DatePosition", &PostParams::DatePosition, 2},
    {"DateShift", &PostParams::DateShift, 50},
    {"LegendEnable", &PostParams::LegendEnable, 1},
    {"LegendColor", &PostParams::LegendColor, 0x400040},
    {"LegendOnPicture", &PostParams::LegendOnPicture, 1},
    {"LegendOrientation", &PostParams::LegendOrientation, 0},
    {"LegendPosition", &PostParams::LegendPosition, 3},
    {"LegendShift", &PostParams::LegendShift, 150},
    {"WatermarkEnable", &PostParams::WatermarkEnable, 0},
    {"WatermarkShift", &PostParams::WatermarkShift, 30},
    {"WatermarkOnPicture", &PostParams::WatermarkOnPicture, 0},
    {"WatermarkOrientation", &PostParams::WatermarkOrientation, 0},
    {"WatermarkPosition", &PostParams::WatermarkPosition, 4},
    {"WatermarkSize", &PostParams::WatermarkSize, 1},
    {"ResizeEnable", &PostParams::ResizeEnable, 1},
    {"ResizeMethod", &PostParams::ResizeMethod, 12},
    {"ResizeFirst", &PostParams::ResizeFirst, 1},
    {"ResizeKeepRatio", &PostParams::ResizeKeepRatio, 1},
    {"ResizeUnit", &PostParams::ResizeUnit, 0},
    {"ResizeWidth", &PostParams::ResizeWidth, 800},
    {"ResizeHeight", &PostParams::ResizeHeight, 0},
    {"ResizeSharpeningLevel", &PostParams::ResizeSharpeningLevel, 5},
};
// Every field but the two fonts and the two texts.
static_assert(std::size(kIntegerDefaults) ==
              (sizeof(PostParams) - 2 * sizeof(LOGFONTA) - 2 * PostParams::TextCapacity) / sizeof(int));

} // namespace

TEST_F(PostParamsProfile, CleanRegistryGivesTheDefaultOfEveryField)
{
    const PostParams loaded;
    for (const IntegerDefault& d : kIntegerDefaults)
        EXPECT_EQ(loaded.*d.field, d.value) << d.name;
    EXPECT_STREQ(loaded.LegendString, "Legend/L\xE9gende");
    EXPECT_STREQ(loaded.WatermarkFilename, "");
    EXPECT_STREQ(loaded.DateFont.lfFaceName, "Tahoma");
    EXPECT_EQ(loaded.DateFont.lfHeight, -11);
    EXPECT_STREQ(loaded.LegendFont.lfFaceName, "Tahoma");
    EXPECT_EQ(loaded.LegendFont.lfHeight, -22);
}

TEST_F(PostParamsProfile, CleanRegistryGivesTheDefaults)
{
    const PostParams loaded;
    EXPECT_TRUE(SameBytes(loaded, PostParams::Defaults()));
    EXPECT_EQ(loaded.BorderThickness, 10);
    EXPECT_EQ(loaded.CanevasColor, 0xFFFFFF);
    EXPECT_EQ(loaded.ResizeMethod, 12);
    EXPECT_EQ(loaded.LegendPosition, 3);
    EXPECT_STREQ(loaded.WatermarkFilename, "");

    // The prefix's icon-title font: Tahoma with a character height of 11.
    EXPECT_STREQ(loaded.DateFont.lfFaceName, "Tahoma");
    EXPECT_EQ(loaded.DateFont.lfHeight, -11);
    LOGFONTA doubled = loaded.DateFont;
    doubled.lfHeight *= 2;
    EXPECT_TRUE(SameFont(loaded.LegendFont, doubled));
}

TEST_F(PostParamsProfile, LegendDefaultHoldsTheAccentAsOneAnsiByte)
{
    const PostParams loaded;
    EXPECT_STREQ(loaded.LegendString, "Legend/L\xE9gende");
    EXPECT_EQ(PostParams::GetText(loaded.LegendString), u"Legend/Légende");
}

TEST_F(PostParamsProfile, SavedRecordLoadsBackUnchanged)
{
    const PostParams changed = EveryFieldChanged();
    changed.Save();
    const PostParams loaded;
    EXPECT_TRUE(SameBytes(loaded, changed));
    EXPECT_STREQ(loaded.LegendFont.lfFaceName, "Caf\xE9 Sans");
    EXPECT_EQ(PostParams::GetText(loaded.LegendString), u"Noël à Zürich – 2011");
}

TEST_F(PostParamsProfile, EachFieldIsOneValueNamedAsTheField)
{
    EveryFieldChanged().Save();
    const struct
    {
        LPCTSTR name;
        DWORD type;
        size_t bytes;
    } cases[] = {
        {TEXT("BorderEnable"), REG_DWORD, 4}, {TEXT("ResizeSharpeningLevel"), REG_DWORD, 4},
        {TEXT("DateFont"), REG_BINARY, 60},   {TEXT("LegendFont"), REG_BINARY, 60},
        {TEXT("LegendString"), REG_SZ, 0},    {TEXT("WatermarkFilename"), REG_SZ, 0},
    };
    for (const auto& c : cases) {
        DWORD type = 0;
        const std::vector<BYTE> data = Stored(c.name, &type);
        EXPECT_EQ(type, c.type) << ToUtf8(c.name);
        if (c.bytes) {
            EXPECT_EQ(data.size(), c.bytes) << ToUtf8(c.name);
        }
    }
}

TEST_F(PostParamsProfile, OneMissingFontTakesItsOwnDefaultOnly)
{
    EveryFieldChanged().Save();
    RegDeleteKeyValue(HKEY_CURRENT_USER, kSection, TEXT("LegendFont"));
    const PostParams loaded;
    EXPECT_TRUE(SameFont(loaded.LegendFont, PostParams::DefaultLegendFont()));
    EXPECT_TRUE(SameFont(loaded.DateFont, EveryFieldChanged().DateFont));
}

TEST_F(PostParamsProfile, FontRecordOfAnotherLengthIsNotTaken)
{
    for (const DWORD length : {0u, 59u, 61u, 92u}) {
        std::vector<BYTE> bytes(length, 0x41);
        RegSetKeyValueW(HKEY_CURRENT_USER, kSection, TEXT("DateFont"), REG_BINARY, bytes.data(), length);
        const PostParams loaded;
        EXPECT_TRUE(SameFont(loaded.DateFont, PostParams::DefaultDateFont())) << length << " bytes";
    }
}

TEST_F(PostParamsProfile, IndexOutsideItsTableTakesTheDefault)
{
    const struct
    {
        LPCTSTR name;
        DWORD stored;
        int PostParams::*field;
        int expected;
    } cases[] = {
        {TEXT("ResizeMethod"), 15, &PostParams::ResizeMethod, 12},
        {TEXT("ResizeMethod"), 14, &PostParams::ResizeMethod, 14},
        {TEXT("ResizeMethod"), 0xFFFFFFFF, &PostParams::ResizeMethod, 12},
        {TEXT("ShadowAngle"), 8, &PostParams::ShadowAngle, 7},
        {TEXT("ShadowAngle"), 0, &PostParams::ShadowAngle, 0},
        {TEXT("DateFormat"), 8, &PostParams::DateFormat, 0},
        {TEXT("DateFormat"), 7, &PostParams::DateFormat, 7},
        {TEXT("DateOrientation"), 4, &PostParams::DateOrientation, 0},
        {TEXT("LegendOrientation"), 0x80000000, &PostParams::LegendOrientation, 0},
        {TEXT("WatermarkOrientation"), 3, &PostParams::WatermarkOrientation, 3},
        {TEXT("DatePosition"), 9, &PostParams::DatePosition, 2},
        {TEXT("LegendPosition"), 100, &PostParams::LegendPosition, 3},
        {TEXT("WatermarkPosition"), 0xFFFFFFFE, &PostParams::WatermarkPosition, 4},
        {TEXT("WatermarkPosition"), 8, &PostParams::WatermarkPosition, 8},
        {TEXT("DateOnPicture"), 2, &PostParams::DateOnPicture, 1},
        {TEXT("WatermarkOnPicture"), 1, &PostParams::WatermarkOnPicture, 1},
        {TEXT("BorderEnable"), 2, &PostParams::BorderEnable, 1},
        {TEXT("ResizeUnit"), 0xFFFFFFFF, &PostParams::ResizeUnit, 0},
        {TEXT("ShadowEnable"), 1, &PostParams::ShadowEnable, 1},
    };
    for (const auto& c : cases) {
        StoreDword(c.name, c.stored);
        const PostParams loaded;
        EXPECT_EQ(loaded.*c.field, c.expected) << ToUtf8(c.name) << " = " << c.stored;
    }
}

TEST_F(PostParamsProfile, SizesFallToTheLimitsOfTheOptionsDialog)
{
    const struct
    {
        LPCTSTR name;
        DWORD stored;
        int PostParams::*field;
        int expected;
    } cases[] = {
        {TEXT("BorderThickness"), 2000000000, &PostParams::BorderThickness, 999},
        {TEXT("BorderThickness"), 999, &PostParams::BorderThickness, 999},
        {TEXT("BorderThickness"), 0xFFFFFFFF, &PostParams::BorderThickness, 0},
        {TEXT("ShadowDistance"), 2000000000, &PostParams::ShadowDistance, 999},
        {TEXT("CanevasTop"), 2000000000, &PostParams::CanevasTop, 999},
        {TEXT("CanevasBottom"), 1000, &PostParams::CanevasBottom, 999},
        {TEXT("CanevasLeft"), 0x80000000, &PostParams::CanevasLeft, 0},
        {TEXT("CanevasRight"), 2000000000, &PostParams::CanevasRight, 999},
        {TEXT("FrameSize"), 2000000000, &PostParams::FrameSize, 999},
        {TEXT("FrameInnerSize"), 2000000000, &PostParams::FrameInnerSize, 999},
        {TEXT("FrameOuterSize"), 2000000000, &PostParams::FrameOuterSize, 999},
        {TEXT("DateShift"), 2000000000, &PostParams::DateShift, 999},
        {TEXT("LegendShift"), 2000000000, &PostParams::LegendShift, 999},
        {TEXT("WatermarkShift"), 2000000000, &PostParams::WatermarkShift, 999},
        {TEXT("ShadowTransparency"), 2000000000, &PostParams::ShadowTransparency, 10},
        {TEXT("ShadowBlur"), 2000000000, &PostParams::ShadowBlur, 10},
        {TEXT("ShadowBlur"), 0xFFFFFFFF, &PostParams::ShadowBlur, 0},
        {TEXT("ResizeSharpeningLevel"), 11, &PostParams::ResizeSharpeningLevel, 10},
        {TEXT("WatermarkSize"), 2000000000, &PostParams::WatermarkSize, 10},
        {TEXT("ResizeWidth"), 2000000000, &PostParams::ResizeWidth, 9999},
        {TEXT("ResizeHeight"), 10000, &PostParams::ResizeHeight, 9999},
        {TEXT("ResizeHeight"), 0xFFFFFFF0, &PostParams::ResizeHeight, 0},
    };
    for (const auto& c : cases) {
        StoreDword(c.name, c.stored);
        const PostParams loaded;
        EXPECT_EQ(loaded.*c.field, c.expected) << ToUtf8(c.name) << " = " << c.stored;
        RegDeleteKeyValue(HKEY_CURRENT_USER, kSection, c.name);
    }
}

TEST_F(PostParamsProfile, ResizeInPerCentIsLoadedWithinAHundred)
{
    StoreDword(TEXT("ResizeUnit"), 1);
    StoreDword(TEXT("ResizeWidth"), 2000000000);
    StoreDword(TEXT("ResizeHeight"), 250);
    const PostParams percent;
    EXPECT_EQ(percent.ResizeWidth, 100);
    EXPECT_EQ(percent.ResizeHeight, 100);
    StoreDword(TEXT("ResizeUnit"), 0);
    const PostParams pixels;
    EXPECT_EQ(pixels.ResizeWidth, 9999);
    EXPECT_EQ(pixels.ResizeHeight, 250);
}

TEST_F(PostParamsProfile, FontOfAnAbsurdHeightIsLoadedAsTheDefaultFont)
{
    const struct
    {
        LONG height;
        bool taken;
    } cases[] = {
        {-2000000000, false},
        {2000000000, false},
        {LONG(0x80000000), false},
        {-kMaxFontHeight - 1, false},
        {-kMaxFontHeight, true},
        {-16, true},
        {0, true},
        {kMaxFontHeight, true},
    };
    for (const auto& c : cases) {
        PostParams stored = EveryFieldChanged();
        stored.DateFont.lfHeight = c.height;
        stored.LegendFont.lfHeight = c.height;
        stored.Save();
        const PostParams loaded;
        LOGFONTA expectedDate = c.taken ? stored.DateFont : PostParams::DefaultDateFont();
        LOGFONTA expectedLegend = c.taken ? stored.LegendFont : PostParams::DefaultLegendFont();
        EXPECT_TRUE(SameFont(loaded.DateFont, expectedDate)) << c.height;
        EXPECT_TRUE(SameFont(loaded.LegendFont, expectedLegend)) << c.height;
    }
}

TEST_F(PostParamsProfile, LongStoredTextIsCutTo255Characters)
{
    const std::u16string longText(300, u'x');
    RegSetKeyValueW(HKEY_CURRENT_USER, kSection, TEXT("LegendString"), REG_SZ, longText.c_str(),
                    static_cast<DWORD>((longText.size() + 1) * sizeof(TCHAR)));
    const PostParams loaded;
    EXPECT_EQ(std::strlen(loaded.LegendString), 255u);
}

TEST(PostParamsFonts, AnsiAndWideRecordsConvertBothWays)
{
    LOGFONTA ansi{};
    ansi.lfHeight = -16;
    ansi.lfWeight = FW_BOLD;
    ansi.lfItalic = 1;
    ansi.lfCharSet = ANSI_CHARSET;
    std::strcpy(ansi.lfFaceName, "Caf\xE9");
    const LOGFONTW wide = ToLogFontW(ansi);
    EXPECT_EQ(std::u16string(wide.lfFaceName), u"Café");
    EXPECT_EQ(wide.lfHeight, -16);
    EXPECT_EQ(wide.lfWeight, FW_BOLD);
    EXPECT_EQ(wide.lfItalic, 1);
    EXPECT_TRUE(SameFont(ToLogFontA(wide), ansi));
}

TEST(PostParamsText, TextsAreCutToTheBufferAndUnmappableCharactersReplaced)
{
    PostParams p = PostParams::Defaults();
    PostParams::SetText(p.LegendString, std::u16string(400, u'é'));
    EXPECT_EQ(std::strlen(p.LegendString), 255u);
    PostParams::SetText(p.LegendString, u"");
    EXPECT_STREQ(p.LegendString, "");
    PostParams::SetText(p.LegendString, u"a\u4E2Db");
    EXPECT_STREQ(p.LegendString, "a?b");
}
