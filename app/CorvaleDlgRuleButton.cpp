#include "app/CorvaleDlg.h"

// The straightening rule takes the left button while the host's crop window is open. The rule itself
// is not built yet: until it is, such a click does nothing but the default processing.
void CCorvaleDlg::OnRuleLButtonDown(UINT flags, CPoint point)
{
    CTrayDialog::OnLButtonDown(flags, point);
}
