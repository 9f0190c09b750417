#include "app/controls/ComboDropCapacity.h"

int GetComboDropCapacity(HWND comboBox)
{
    RECT dropped{};
    SendMessage(comboBox, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const int itemHeight = static_cast<int>(SendMessage(comboBox, CB_GETITEMHEIGHT, 0, 0));
    if (itemHeight <= 0)
        return -5;
    return (dropped.bottom - dropped.top) / itemHeight - 5;
}
