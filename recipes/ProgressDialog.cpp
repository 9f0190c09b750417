#include "recipes/ProgressDialog.h"

#include "resources/RecipeDialogsIds.h"

#include <new>

BEGIN_MESSAGE_MAP(CProgressDialog, CDialog)
END_MESSAGE_MAP()

CProgressDialog::CProgressDialog(CWnd* parent) : CDialog(IDD_PROGRESS, parent)
{
    // Created without owner whatever the parent: the box stays up when the main window is busy.
    Create(IDD_PROGRESS, nullptr);
    if (m_hWnd)
        SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void CProgressDialog::DoDataExchange(CDataExchange*) {}

void CProgressDialog::PostNcDestroy()
{
    delete this;
}

void CProgressDialog::OnCancel()
{
    DestroyWindow();
}

ProgressBoxScope::ProgressBoxScope()
{
    auto* box = new (std::nothrow) CProgressDialog(nullptr);
    if (box && !box->m_hWnd)
        delete box; // never created: nothing will destroy it
    else if (box)
        m_window = box->m_hWnd;
}

ProgressBoxScope::~ProgressBoxScope()
{
    if (HWND window = Window())
        ::DestroyWindow(window);
}

HWND ProgressBoxScope::Window() const
{
    // A closed box's handle may have been given to another window since: only a window that is still
    // attached to a progress box object counts.
    if (!m_window || !::IsWindow(m_window))
        return nullptr;
    return dynamic_cast<CProgressDialog*>(CWnd::FromHandlePermanent(m_window)) ? m_window : nullptr;
}
