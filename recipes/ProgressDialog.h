#pragma once
#include "framework/dialogs/Dialog.h"

// "operation in progress..." / "opération en cours..." while a longer file operation runs: modeless,
// topmost, without owner or buttons. Allocated with new; the object deletes itself once its window is
// destroyed, by its owner's DestroyWindow or earlier by Esc or a close request.
class CProgressDialog : public CDialog
{
public:
    // Creates and shows the window at once.
    explicit CProgressDialog(CWnd* parent = nullptr);
    ~CProgressDialog() override = default;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void PostNcDestroy() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()
};

// The progress box for the time of one operation. The box can be closed by the user before the
// operation ends, which deletes its object: only the window handle is kept, and the box is destroyed
// at the end only while that window is still the box.
class ProgressBoxScope
{
public:
    ProgressBoxScope();
    ~ProgressBoxScope();
    ProgressBoxScope(const ProgressBoxScope&) = delete;
    ProgressBoxScope& operator=(const ProgressBoxScope&) = delete;

    // The box's window while it is open; nullptr once it has been closed.
    HWND Window() const;

private:
    HWND m_window = nullptr;
};
