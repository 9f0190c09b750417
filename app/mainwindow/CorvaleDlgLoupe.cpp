#include "app/mainwindow/CorvaleDlg.h"

void CCorvaleDlg::OnBnClickedLoupe()
{
    m_loupe.m_bLoupe = !m_loupe.m_bLoupe;
    ShowLoupe(m_loupe.m_bLoupe);
}

void CCorvaleDlg::ShowLoupe(bool state)
{
    ::ShowLoupe(m_loupe, *this, IDT_LOUPE, state, &m_font);
}

void CCorvaleDlg::DrawLoupe()
{
    ::DrawLoupe(m_loupe, *this, &m_font);
}
