#pragma once
#include <windows.h>

// One integer value of the settings store with the default that a missing value reads as. All values
// live under the application's profile location, fixed once at start.
struct IntSetting
{
    LPCTSTR section;
    LPCTSTR entry;
    int defaultValue;
};

int LoadSetting(const IntSetting& setting);
void SaveSetting(const IntSetting& setting, int value);

// The shell's own values.
namespace ShellSetting {
inline constexpr IntSetting ShowStats{TEXT("General"), TEXT("ShowStats"), 1};
inline constexpr IntSetting UseCount{TEXT("Custom Ratios"), TEXT("NbUses"), 0};
inline constexpr IntSetting SquareSize{TEXT("Custom Ratios"), TEXT("SquareSize"), 6};
inline constexpr IntSetting RuleThickness{TEXT("Custom Ratios"), TEXT("RuleThickness"), 1};
} // namespace ShellSetting
