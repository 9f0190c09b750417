#pragma once
#include "framework/ComboBox.h"
#include "framework/MessageMap.h"

#include <functional>

// A combo box whose right click calls the handler it was given, with the cursor in screen
// coordinates, instead of reaching the combo box itself.
class CComboBoxMenu : public CComboBox
{
public:
    using RightClickHandler = std::function<void(CPoint screenPoint)>;
    void SetRightClickHandler(RightClickHandler handler) { m_onRightClick = std::move(handler); }

protected:
    void OnRButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    RightClickHandler m_onRightClick;
};
