#pragma once
#include "framework/windows/Wnd.h"

class CStatic : public CWnd
{
public:
    // Returns the bitmap shown before.
    HBITMAP SetBitmap(HBITMAP bitmap)
    {
        return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
};
