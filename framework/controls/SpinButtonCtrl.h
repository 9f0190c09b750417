#pragma once
#include "framework/windows/Wnd.h"

#include <commctrl.h>

// An up-down control.
class CSpinButtonCtrl : public CWnd
{
public:
    void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    void GetRange32(int& lower, int& upper) const
    {
        SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    }
};
