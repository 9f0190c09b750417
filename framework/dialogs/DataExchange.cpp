#include "framework/dialogs/DataExchange.h"

#include "framework/app/WinApp.h"

#include <commctrl.h>

#include <climits>

namespace {
// Thrown by Fail, caught by UpdateData: the exchange never leaves the framework's own code with it.
struct ExchangeRefused
{};

constexpr LPCTSTR kNotAnInteger = TEXT("Tapez un nombre entier.");
constexpr LPCTSTR kOutOfRange = TEXT("Tapez un nombre entier compris entre %d et %d.");

bool IsBlank(TCHAR ch)
{
    return ch == TEXT(' ') || ch == TEXT('\t');
}
} // namespace

HWND CDataExchange::PrepareCtrl(int id)
{
    m_lastControl = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    m_lastIsEdit = false;
    return m_lastControl;
}

HWND CDataExchange::PrepareEditCtrl(int id)
{
    PrepareCtrl(id);
    m_lastIsEdit = true;
    return m_lastControl;
}

void CDataExchange::Fail()
{
    if (m_bSaveAndValidate && m_lastControl) {
        ::SetFocus(m_lastControl);
        if (m_lastIsEdit)
            ::SendMessage(m_lastControl, EM_SETSEL, 0, -1);
    }
    throw ExchangeRefused{};
}

BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const ExchangeRefused&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

bool ParseDialogInt(LPCTSTR text, int& value)
{
    if (!text)
        return false;
    while (IsBlank(*text))
        ++text;
    const bool negative = *text == TEXT('-');
    if (*text == TEXT('-') || *text == TEXT('+'))
        ++text;
    long long magnitude = 0;
    int digits = 0;
    for (; *text >= TEXT('0') && *text <= TEXT('9'); ++text, ++digits) {
        magnitude = magnitude * 10 + (*text - TEXT('0'));
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    while (IsBlank(*text))
        ++text;
    const long long signedValue = negative ? -magnitude : magnitude;
    if (!digits || *text || signedValue > INT_MAX)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (control.m_hWnd)
        return;
    if (const HWND window = dx->PrepareCtrl(id))
        control.SubclassWindow(window);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    const HWND button = dx->PrepareCtrl(id);
    if (!button)
        return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(button, BM_GETCHECK, 0, 0));
    else
        ::SendMessage(button, BM_SETCHECK, value >= BST_UNCHECKED && value <= BST_INDETERMINATE ? value : 0, 0);
}

void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    const HWND first = dx->PrepareCtrl(id);
    if (!first)
        return;
    if (dx->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (HWND button = first; button; button = ::GetWindow(button, GW_HWNDNEXT)) {
        if (button != first && (::GetWindowLongPtr(button, GWL_STYLE) & WS_GROUP))
            break;
        if (!(::SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
            continue;
        if (!dx->m_bSaveAndValidate)
            ::SendMessage(button, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        else if (::SendMessage(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
            value = index;
        ++index;
    }
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    const HWND edit = dx->PrepareEditCtrl(id);
    if (!edit)
        return;
    if (!dx->m_bSaveAndValidate) {
        CString text;
        text.Format(TEXT("%d"), value);
        ::SetWindowText(edit, text);
        return;
    }
    CString text;
    CWnd::FromHandle(edit)->GetWindowText(text);
    if (!ParseDialogInt(text, value)) {
        AfxMessageBox(kNotAnInteger, MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
    }
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    const HWND edit = dx->PrepareEditCtrl(id);
    if (!edit)
        return;
    if (dx->m_bSaveAndValidate)
        CWnd::FromHandle(edit)->GetWindowText(value);
    else
        ::SetWindowText(edit, value);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    const HWND combo = dx->PrepareCtrl(id);
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(::SendMessage(combo, CB_GETCURSEL, 0, 0));
    else
        ::SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Slider(CDataExchange* dx, int id, int& value)
{
    const HWND slider = dx->PrepareCtrl(id);
    if (!slider)
        return;
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(::SendMessage(slider, TBM_GETPOS, 0, 0));
    else
        ::SendMessage(slider, TBM_SETPOS, TRUE, value);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minimum, int maximum)
{
    if (!dx->m_bSaveAndValidate || (value >= minimum && value <= maximum))
        return;
    CString text;
    text.Format(kOutOfRange, minimum, maximum);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}
