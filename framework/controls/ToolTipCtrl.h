#pragma once
#include "framework/windows/Wnd.h"

#include <commctrl.h>

// A tooltip window owned by another window; tools are rectangles of a window, each with an id.
class CToolTipCtrl : public CWnd
{
public:
    BOOL Create(CWnd* owner, DWORD style = 0);
    BOOL AddTool(CWnd* window, LPCTSTR text, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
    void UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR toolId = 0);
    // Hands a mouse message of the tool's window to the tooltip, which shows and hides itself from them.
    void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
    int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
};
