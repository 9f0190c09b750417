#pragma once
#include "framework/Button.h"
#include "framework/MessageMap.h"

#include <functional>

// A push button whose right click calls the handler it was given, with the cursor in screen
// coordinates; a left click stays an ordinary click.
class CContextButton : public CButton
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
