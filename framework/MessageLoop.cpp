#include "framework/MessageLoop.h"

#include "framework/WinApp.h"
#include "framework/Wnd.h"

namespace {
bool PreTranslateUpTheParents(MSG& msg)
{
    for (HWND window = msg.hwnd; window; window = GetParent(window)) {
        if (CWnd* object = CWnd::FromHandlePermanent(window); object && object->PreTranslateMessage(&msg))
            return true;
        if (!(GetWindowLongPtr(window, GWL_STYLE) & WS_CHILD))
            break;
    }
    return false;
}
}

void AfxProcessMessage(MSG& msg)
{
    CWinApp* app = AfxGetApp();
    if (app && app->ProcessMessageFilter(MSGF_DIALOGBOX, &msg))
        return;
    if (PreTranslateUpTheParents(msg))
        return;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
}
