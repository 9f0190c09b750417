#pragma once
#include "framework/windows/MessageMap.h"
#include "framework/windows/Wnd.h"

// A dialog from a template resource, modal (DoModal, the framework's own loop) or modeless (Create).
// The object owns the window from its creation on, so WM_CREATE and messages sent before WM_INITDIALOG
// reach the map already.
class CDialog : public CWnd
{
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

    // Without a parent the application's main window owns the dialog. The owner is disabled while the
    // dialog runs and enabled again before the dialog is destroyed. Returns EndDialog's code, or -1 when
    // the dialog could not be created.
    virtual INT_PTR DoModal();
    // Modeless: a null parent gives a dialog without an owner.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Modal: the loop ends with this code (the system's ::EndDialog does not end the framework's loop:
    // call this one, also from a child control). Modeless: the dialog is hidden.
    void EndDialog(int result);

    // Keyboard and mouse input for this dialog goes through IsDialogMessage (Tab, Enter, Esc, ...).
    BOOL PreTranslateMessage(MSG* msg) override;

    DECLARE_DYNAMIC(CDialog)

protected:
    // Exchanges into the controls. TRUE lets the system focus the first control; FALSE says the
    // handler set the focus itself. Templates carry no list items here: an override fills its lists
    // before it calls this base, so that the first exchange can select in them.
    virtual BOOL OnInitDialog();
    // Exchanges out of the controls; only when that succeeds the dialog ends with IDOK.
    virtual void OnOK();
    virtual void OnCancel();

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr; // not owned

    DECLARE_MESSAGE_MAP()

private:
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    BOOL CreateFromTemplate(HWND owner);
    HWND ModalOwner() const;
    void RunModalLoop();

    bool m_modal = false;
    bool m_endModal = false;
    int m_modalResult = -1;
};
