#include "tests/support/gtest_native.h"

#include "app/controls/ComboDropCapacity.h"

namespace {
// The capacity follows the drop-down's height in whole list rows, less a margin of five rows.
TEST(GetComboDropCapacity, CountsWholeRowsLessFive)
{
    HWND parent = CreateWindowEx(0, TEXT("STATIC"), TEXT(""), WS_POPUP, 0, 0, 300, 900, nullptr, nullptr,
                                 GetModuleHandle(nullptr), nullptr);
    auto capacityAt = [parent](int height) {
        HWND combo = CreateWindowEx(0, TEXT("ComboBox"), TEXT(""), WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 0, 100,
                                    height, parent, nullptr, GetModuleHandle(nullptr), nullptr);
        const int capacity = GetComboDropCapacity(combo);
        DestroyWindow(combo);
        return capacity;
    };
    HWND probe = CreateWindowEx(0, TEXT("ComboBox"), TEXT(""), WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100, parent,
                                nullptr, GetModuleHandle(nullptr), nullptr);
    const int row = static_cast<int>(SendMessage(probe, CB_GETITEMHEIGHT, 0, 0));
    DestroyWindow(probe);
    ASSERT_GT(row, 0);

    const int base = capacityAt(30 * row);
    struct
    {
        int rows;
        int capacity;
    } cases[] = {{31, base + 1}, {35, base + 5}, {40, base + 10}};
    for (const auto& c : cases)
        EXPECT_EQ(capacityAt(c.rows * row), c.capacity) << c.rows;
    EXPECT_LE(capacityAt(5 * row), 0) << "a drop-down of five rows or fewer has no capacity";
    EXPECT_LT(capacityAt(row), 0);
    DestroyWindow(parent);
}

} // namespace
