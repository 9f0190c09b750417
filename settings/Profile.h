#pragma once
#include <windows.h>

#include <array>
#include <climits>

// One integer value of the settings store with the default that a missing value reads as. All values
// live under the application's profile location, fixed once at start. A stored value outside
// [lowest, highest] did not come from the control that writes it and is brought to the nearer limit.
struct IntSetting
{
    LPCTSTR section;
    LPCTSTR entry;
    int defaultValue;
    int lowest = INT_MIN;
    int highest = INT_MAX;
};

int LoadSetting(const IntSetting& setting);
void SaveSetting(const IntSetting& setting, int value);

// The items of the right-click menu's "Squares Size" (the rule's handle half-size) and "Rule
// Thickness" (its pen width), in menu order. Anything far beyond them paints the rule over the
// whole screen.
inline constexpr std::array<int, 3> kRuleHalfSizeChoices = {4, 6, 8};
inline constexpr std::array<int, 3> kRuleThicknessChoices = {1, 2, 4};

// The shell's own values.
namespace ShellSetting {
inline constexpr IntSetting ShowStats{TEXT("General"), TEXT("ShowStats"), 1};
// A count of starts: one more is stored at each start, so the largest one read leaves room for it.
inline constexpr IntSetting UseCount{TEXT("Custom Ratios"), TEXT("NbUses"), 0, INT_MIN, INT_MAX - 1};
inline constexpr IntSetting SquareSize{TEXT("Custom Ratios"), TEXT("SquareSize"), 6, kRuleHalfSizeChoices.front(),
                                       kRuleHalfSizeChoices.back()};
inline constexpr IntSetting RuleThickness{TEXT("Custom Ratios"), TEXT("RuleThickness"), 1,
                                          kRuleThicknessChoices.front(), kRuleThicknessChoices.back()};
} // namespace ShellSetting
