#pragma once
#include "framework/Button.h"
#include "framework/MessageMap.h"

// A push button whose right click opens the main window's notification-area menu at the cursor; a left
// click stays an ordinary click.
class CContextButton : public CButton
{
protected:
    void OnRButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
