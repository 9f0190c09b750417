#pragma once
#include "framework/windows/Wnd.h"

#include <commctrl.h>

// A trackbar.
class CSliderCtrl : public CWnd
{
public:
    void SetRange(int minimum, int maximum, BOOL redraw = FALSE)
    {
        SendMessage(TBM_SETRANGEMIN, FALSE, minimum);
        SendMessage(TBM_SETRANGEMAX, FALSE, maximum);
        // Wine's trackbar places its thumb only when the position changes, so a new range would leave
        // the thumb where the old range had it: move away and back.
        const int position = GetPos();
        SendMessage(TBM_SETPOS, FALSE, position == minimum ? maximum : minimum);
        SendMessage(TBM_SETPOS, redraw, position);
    }
    int GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
    int GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
    void SetPos(int position) { SendMessage(TBM_SETPOS, TRUE, position); }
};
