#include "recipes/SnapshotCycling.h"

void ResetRestoreButtonStyles(const RestoreButtons& buttons)
{
    for (HWND button : buttons)
        if (button)
            SendMessage(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

// "FILE->" and "CAM->" leave 6 and 7, which name no button: the stepping then starts as from none.
void CycleRestoreButtons(const RestoreButtons& buttons, int current, bool up)
{
    constexpr int count = static_cast<int>(std::tuple_size_v<RestoreButtons>);
    int n = current >= 1 && current <= count ? current : 0;
    HWND button = nullptr;
    for (int tries = 0; tries < count && !button; ++tries) {
        n = up ? (n - 1 < 1 ? count : n - 1) : (n + 1 > count ? 1 : n + 1);
        HWND candidate = buttons[static_cast<size_t>(n - 1)];
        if (candidate && IsWindowEnabled(candidate))
            button = candidate;
    }
    if (!button)
        return;
    ResetRestoreButtonStyles(buttons);
    const UINT style = UINT(GetWindowLongPtr(button, GWL_STYLE) & 0xFFFF);
    SendMessage(button, BM_SETSTYLE, style | BS_DEFPUSHBUTTON, TRUE);
    SendMessage(button, WM_LBUTTONDOWN, 0, 0);
    SendMessage(button, WM_LBUTTONUP, 0, 0);
}
