#include "app/CorvaleDlg.h"

// The histogram panel's check boxes: each state member and the check of its box stay equal.

void CCorvaleDlg::SetChannel(bool& member, CButton& box, bool on)
{
    member = on;
    box.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    box.Invalidate(TRUE);
}

void CCorvaleDlg::SetRedOn() { SetChannel(m_bRed, m_chkRed, true); }
void CCorvaleDlg::SetGreenOn() { SetChannel(m_bGreen, m_chkGreen, true); }
void CCorvaleDlg::SetBlueOn() { SetChannel(m_bBlue, m_chkBlue, true); }
void CCorvaleDlg::SetLuminanceOff() { SetChannel(m_bLuminance, m_chkLuminance, false); }

void CCorvaleDlg::OnBnClickedX()
{
    SetChannel(m_bXToggle, m_chkX, !m_bXToggle);
}
