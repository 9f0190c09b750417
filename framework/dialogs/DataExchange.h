#pragma once
#include "framework/text/String.h"
#include "framework/windows/Wnd.h"

// The state of one UpdateData run. The DDX_ functions move one field between a member and a control of
// m_pDlgWnd; in the saving direction a refused field ends the run (Fail) with the focus on its control.
class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control with this id, remembered as the one a failure focuses; null when the dialog has none.
    HWND PrepareCtrl(int id);
    // The same for an edit, whose text is then selected on failure.
    HWND PrepareEditCtrl(int id);
    // Focuses the last prepared control and ends the exchange: UpdateData returns FALSE.
    [[noreturn]] void Fail();

    const BOOL m_bSaveAndValidate;
    CWnd* const m_pDlgWnd;

private:
    HWND m_lastControl = nullptr;
    bool m_lastIsEdit = false;
};

// Subclasses the control with this id on the first exchange (either direction).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// Check state 0, 1 or 2.
void DDX_Check(CDataExchange* dx, int id, int& value);
// id is the first radio button of a group (WS_GROUP); value is the index of the checked button among
// the group's radio buttons in template order, -1 when none is checked.
void DDX_Radio(CDataExchange* dx, int id, int& value);
// A decimal int; text that is not one refuses the field with the library's message
// "Tapez un nombre entier.".
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, CString& value);
// The index of the selected item of a combo box, -1 for none.
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
// A trackbar's position.
void DDX_Slider(CDataExchange* dx, int id, int& value);
// In the saving direction, refuses the last exchanged field unless minimum <= value <= maximum.
void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum);

// The text DDX_Text(int) reads: optional blanks, an optional sign, decimal digits, optional blanks,
// within the range of an int. False for anything else.
bool ParseDialogInt(LPCTSTR text, int& value);
