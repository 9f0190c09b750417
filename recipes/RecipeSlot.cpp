#include "recipes/RecipeSlot.h"

#include "framework/app/WinApp.h"

#include <windows.h>

namespace {

struct SlotValue
{
    LPCTSTR name;
    int defaultValue;
};

constexpr int kStyleField = 3;
constexpr SlotValue kSlotValues[RecipeSlot::kFieldCount] = {
    {TEXT("brightness"), 0},     {TEXT("balance"), 0},         {TEXT("temp"), 0},           {TEXT("style"), 0},
    {TEXT("contrast"), -1},      {TEXT("highlight"), 0},       {TEXT("shadow"), 0},         {TEXT("linear"), 0},
    {TEXT("color_tone"), 0},     {TEXT("color_satur"), 2},     {TEXT("filter_effect"), -2}, {TEXT("toning_effect"), -2},
    {TEXT("sharpness_type"), 0}, {TEXT("sharpness_value"), 5}, {TEXT("usm_strength"), 0},   {TEXT("usm_fineness"), 0},
    {TEXT("usm_thRNeshold"), 0},
};
// The host's style index of each slot by default; there is no 4.
constexpr int kDefaultStyles[RecipeSlot::kSlotCount] = {0, 1, 2, 3, 5};

} // namespace

void RecipeSlot::Clear()
{
    m_values.fill(0);
}

void RecipeSlot::Load(int n)
{
    if (n < 1 || n > kSlotCount)
        return;
    TCHAR section[16];
    wsprintf(section, TEXT("Recipe%d"), n);
    for (int field = 0; field < kFieldCount; ++field) {
        const int defaultValue = field == kStyleField ? kDefaultStyles[n - 1] : kSlotValues[field].defaultValue;
        m_values[field] = static_cast<int>(AfxGetApp()->GetProfileInt(section, kSlotValues[field].name, defaultValue));
    }
}
