#pragma once
#include "framework/controls/Button.h"
#include "framework/controls/ComboBox.h"
#include "framework/windows/MessageMap.h"

#include <functional>

// What a right click on a context-menu control reaches besides the handler.
enum class RightClickReaches
{
    HandlerOnly, // the control neither drops down nor takes the focus
    HandlerAndControl, // a left click stays an ordinary click, and so does the right one
};

// A control whose right click calls the handler it was given, with the cursor in screen coordinates,
// instead of reaching up to the window that shows the menu.
template <class Control, RightClickReaches reaches>
class CContextMenuControl : public Control
{
public:
    using RightClickHandler = std::function<void(CPoint screenPoint)>;
    void SetRightClickHandler(RightClickHandler handler) { m_onRightClick = std::move(handler); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_RBUTTONDOWN) {
            CPoint screen = FRAMEWORK_POINT(lParam);
            this->ClientToScreen(&screen);
            if (m_onRightClick)
                m_onRightClick(screen);
            if constexpr (reaches == RightClickReaches::HandlerOnly)
                return 0;
        }
        return Control::WindowProc(message, wParam, lParam);
    }

private:
    RightClickHandler m_onRightClick;
};

// The recipe list.
using CComboBoxMenu = CContextMenuControl<CComboBox, RightClickReaches::HandlerOnly>;
// The Orvik button.
using CContextButton = CContextMenuControl<CButton, RightClickReaches::HandlerAndControl>;
