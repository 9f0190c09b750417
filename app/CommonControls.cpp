#include "app/CommonControls.h"

#include <commctrl.h>
extern "C" {
#include <uxtheme.h>
}

namespace {

BOOL CALLBACK DrawWithoutVisualStyles(HWND control, LPARAM)
{
    // A name no theme has a section for: the control falls back to the classic drawing.
    ::SetWindowTheme(control, TEXT(" "), TEXT(" "));
    return TRUE;
}

} // namespace

bool RegisterCommonControls()
{
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    return InitCommonControlsEx(&classes) != FALSE;
}

void DrawControlsWithoutVisualStyles(HWND window)
{
    ::EnumChildWindows(window, DrawWithoutVisualStyles, 0);
}
