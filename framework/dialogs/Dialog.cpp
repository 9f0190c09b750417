#include "framework/dialogs/Dialog.h"

#include "framework/app/MessageLoop.h"
#include "framework/app/WinApp.h"
#include "framework/windows/WindowAttachment.h"

namespace {
// Every message reaches the object's map before DefDlgProc; what DefDlgProc then hands here gets the
// system's default dialog behaviour.
INT_PTR CALLBACK DefaultDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

bool IsInputMessage(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}
} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

BOOL CDialog::CreateFromTemplate(HWND owner)
{
    const HINSTANCE instance = AfxGetInstanceHandle();
    const HRSRC resource = FindResource(instance, MAKEINTRESOURCE(m_nIDTemplate), RT_DIALOG);
    const HGLOBAL loaded = resource ? LoadResource(instance, resource) : nullptr;
    const auto* dialogTemplate = loaded ? static_cast<LPCDLGTEMPLATE>(LockResource(loaded)) : nullptr;
    if (!dialogTemplate || m_hWnd)
        return FALSE;
    const WindowAttachment attachment(this);
    return CreateDialogIndirectParam(instance, dialogTemplate, owner, &DefaultDialogProc, 0) != nullptr;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    m_modal = false;
    return CreateFromTemplate(parent ? parent->m_hWnd : nullptr);
}

HWND CDialog::ModalOwner() const
{
    const CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!parent || parent == this || !parent->m_hWnd)
        return nullptr;
    HWND owner = parent->m_hWnd;
    while (GetWindowLongPtr(owner, GWL_STYLE) & WS_CHILD)
        owner = ::GetParent(owner);
    return owner;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    const HWND owner = ModalOwner();
    const bool disablesOwner = owner && ::IsWindowEnabled(owner);
    if (disablesOwner)
        ::EnableWindow(owner, FALSE);
    m_modal = true;
    m_endModal = false;
    m_modalResult = -1;
    if (CreateFromTemplate(owner))
        RunModalLoop();
    if (disablesOwner)
        ::EnableWindow(owner, TRUE);
    if (m_hWnd) {
        if (owner && ::GetActiveWindow() == m_hWnd)
            ::SetActiveWindow(owner);
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        DestroyWindow();
    }
    m_modal = false;
    return m_modalResult;
}

void CDialog::RunModalLoop()
{
    // A dialog that is not visible once it is initialised is shown when the queue first runs dry.
    bool shown = (GetStyle() & WS_VISIBLE) != 0;
    MSG msg;
    while (!m_endModal && m_hWnd) {
        if (!shown && !PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            shown = true;
            ShowWindow(SW_SHOWNORMAL);
            continue;
        }
        const BOOL got = GetMessage(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0) // the quit request belongs to the loop outside this one
                PostQuitMessage(static_cast<int>(msg.wParam));
            m_modalResult = -1;
            return;
        }
        AfxProcessMessage(msg);
    }
}

void CDialog::EndDialog(int result)
{
    if (!m_modal) {
        ::EndDialog(m_hWnd, result);
        return;
    }
    m_modalResult = result;
    m_endModal = true;
    if (m_hWnd) // wakes the loop when this runs outside it (another loop, another thread)
        PostMessage(WM_NULL);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (!m_hWnd || !IsInputMessage(msg->message) || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)))
        return FALSE;
    return ::IsDialogMessage(m_hWnd, msg);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}
