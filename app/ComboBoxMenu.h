#pragma once
#include "framework/ComboBox.h"
#include "framework/MessageMap.h"

// A combo box whose right click opens the main window's recipe menu at the cursor instead of reaching
// the combo box itself.
class CComboBoxMenu : public CComboBox
{
protected:
    void OnRButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
