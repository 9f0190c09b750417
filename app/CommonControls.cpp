#include "app/CommonControls.h"

#include <windows.h>
#include <commctrl.h>

bool RegisterCommonControls()
{
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS};
    return InitCommonControlsEx(&classes) != FALSE;
}
