#pragma once
#include <array>

// One of the main window's five memory slots: seventeen recipe settings read from the section
// "Recipe<n>" at start and kept for the run.
struct RecipeSlot
{
    static constexpr int kFieldCount = 17;
    static constexpr int kSlotCount = 5;

    // Every field 0.
    void Clear();
    // Reads slot n (1 to kSlotCount) with each value's default.
    void Load(int n);

    // In the order of the registry values: brightness, balance, temp, style, contrast, highlight,
    // shadow, linear, color_tone, color_satur, filter_effect, toning_effect, sharpness_type,
    // sharpness_value, usm_strength, usm_fineness, usm_thRNeshold.
    std::array<int, kFieldCount> m_values{};
};
