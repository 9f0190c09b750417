#include "tests/support/gtest_native.h"

#include "edittools/rule/CropAngle.h"
#include "edittools/rule/RuleGeometry.h"
#include "framework/text/TextConvert.h"

#include <optional>
#include <string>

namespace {

std::u16string TextOf(const CString& text)
{
    return std::u16string(text.Str().begin(), text.Str().end());
}

TEST(RuleGeometry, TheAngleIsFoldedIntoPlusMinus45AndWrittenWithADecimalComma)
{
    struct Case
    {
        CPoint a, b;
        const char16_t* text;
        bool folded;
    };
    const Case cases[] = {
        {{0, 0}, {200, -2}, u"+0,57", false}, // the right end two pixels higher
        {{0, 0}, {200, 2}, u"-0,57", false},
        {{100, 50}, {100, 400}, u"+0,00", true}, // vertical
        {{0, 0}, {100, -100}, u"-45,00", true}, // 45 degrees reads a hair above 45 with the constant used
        {{0, 0}, {100, 100}, u"+45,00", true},
        {{0, 0}, {10, -200}, u"-2,86", true}, // steep: measured from the vertical
        {{0, 0}, {-200, 2}, u"+0,57", false}, // ends swapped: the same line
        {{0, 0}, {600, 0}, u"+0,00", false},
    };
    for (const Case& c : cases) {
        const RuleAngle angle = MeasureRuleAngle(c.a, c.b);
        EXPECT_EQ(TextOf(FormatAngleText(angle.degrees)), c.text) << c.b.x << "," << c.b.y;
        EXPECT_EQ(angle.folded, c.folded) << c.b.x << "," << c.b.y;
    }
    EXPECT_EQ(TextOf(FormatAngleText(-1.5 + 0.5729)), u"-0,93");
    EXPECT_EQ(TextOf(FormatAngleText(12.345)), u"+12,35");
}

TEST(RuleGeometry, ClicksLandOnTheEndsTheMidpointAndTheMarkersInThatOrder)
{
    const RuleShape rule{{100, 200}, {301, 211}, 6, 13, 1};
    struct Case
    {
        CPoint click;
        RulePart part;
    };
    const Case cases[] = {
        {{106, 206}, RulePart::EndA}, // the zones are inclusive squares about their centres
        {{94, 194}, RulePart::EndA},    {{107, 200}, RulePart::None},   {{301, 205}, RulePart::EndB},
        {{200, 205}, RulePart::Middle}, // (100 + 301) / 2 truncated, (200 + 211) / 2 truncated
        {{206, 199}, RulePart::Middle}, {{100, 187}, RulePart::GreenA}, {{301, 198}, RulePart::GreenB},
        {{301, 224}, RulePart::RedB},   {{100, 213}, RulePart::RedA},   {{100, 219}, RulePart::RedA},
        {{100, 220}, RulePart::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTestRule(rule, c.click), c.part) << c.click.x << "," << c.click.y;

    // Overlapping zones: an end wins over a marker.
    const RuleShape shortRule{{100, 100}, {100, 113}, 6, 13, 1};
    EXPECT_EQ(HitTestRule(shortRule, {100, 107}), RulePart::EndB);
}

TEST(RuleGeometry, DragsMoveAnEndTheOtherEndWithShiftOrTheWholeRule)
{
    struct Case
    {
        RuleDrag drag;
        bool shift;
        CPoint to;
        CPoint a, b;
    };
    const Case cases[] = {
        {RuleDrag::EndA, false, {110, 195}, {110, 195}, {300, 200}},
        {RuleDrag::EndA, true, {110, 195}, {110, 195}, {290, 205}},
        {RuleDrag::EndB, true, {310, 190}, {90, 210}, {310, 190}},
        {RuleDrag::Whole, false, {250, 250}, {150, 250}, {350, 250}},
        {RuleDrag::None, true, {0, 0}, {100, 200}, {300, 200}},
    };
    for (const Case& c : cases) {
        RuleShape rule{{100, 200}, {300, 200}, 6, 13, 1};
        DragRule(rule, c.drag, c.to, c.shift);
        EXPECT_EQ(rule.a, c.a) << int(c.drag) << c.shift;
        EXPECT_EQ(rule.b, c.b) << int(c.drag) << c.shift;
    }

    // Odd coordinate sums: the truncated midpoint lands on the cursor, the drawn one may sit a pixel off.
    RuleShape odd{{100, 201}, {301, 200}, 6, 13, 1};
    DragRule(odd, RuleDrag::Whole, {400, 300}, false);
    EXPECT_EQ(CPoint((odd.a.x + odd.b.x) / 2, (odd.a.y + odd.b.y) / 2), CPoint(400, 300));
    EXPECT_EQ(DrawnRuleMidpoint(odd.a, odd.b), CPoint(401, 301));
}

TEST(RuleGeometry, LevellingMakesTheRuleHorizontalOrForAFoldedAngleVertical)
{
    RuleShape rule{{100, 200}, {301, 205}, 6, 13, 1};
    LevelRule(rule, false);
    EXPECT_EQ(rule.a, CPoint(100, 203));
    EXPECT_EQ(rule.b, CPoint(301, 203));
    LevelRule(rule, true);
    EXPECT_EQ(rule.a, CPoint(201, 203));
    EXPECT_EQ(rule.b, CPoint(201, 203));
}

TEST(RuleGeometry, TheHostAngleReadsWithACommaOrAPointAndNothingElseCounts)
{
    struct Case
    {
        const char16_t* text;
        std::optional<double> angle;
    };
    const Case cases[] = {
        {u"-1,5", -1.5},       {u"+1,50", 1.5},      {u"12.25", 12.25},      {u"0,00", 0.0},
        {u" 3,5", 3.5},        {u"2,5 deg", 2.5},    {u"", std::nullopt},    {u"abc", std::nullopt},
        {u",5", std::nullopt}, {u"-", std::nullopt}, {u"nan", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseHostAngle(c.text), c.angle) << ToUtf8(c.text);
}

} // namespace
