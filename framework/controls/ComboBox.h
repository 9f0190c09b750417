#pragma once
#include "framework/text/String.h"
#include "framework/windows/Wnd.h"

// Positions and results are the combo box's own: CB_ERR (-1) when there is no such item.
class CComboBox : public CWnd
{
public:
    int AddString(LPCTSTR text) { return Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    int InsertString(int index, LPCTSTR text) { return Send(CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text)); }
    int DeleteString(UINT index) { return Send(CB_DELETESTRING, index, 0); }
    void ResetContent() { Send(CB_RESETCONTENT, 0, 0); }
    int GetCount() const { return Send(CB_GETCOUNT, 0, 0); }
    int GetCurSel() const { return Send(CB_GETCURSEL, 0, 0); }
    // -1 clears the selection.
    int SetCurSel(int index) { return Send(CB_SETCURSEL, index, 0); }
    int GetLBTextLen(int index) const { return Send(CB_GETLBTEXTLEN, index, 0); }
    void GetLBText(int index, CString& text) const
    {
        const int length = GetLBTextLen(index);
        if (length < 0) {
            text.Empty();
            return;
        }
        Send(CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
        text.ReleaseBuffer(length);
    }
    // Case-insensitive, whole text, after startAfter (-1: from the top).
    int FindStringExact(int startAfter, LPCTSTR text) const
    {
        return Send(CB_FINDSTRINGEXACT, startAfter, reinterpret_cast<LPARAM>(text));
    }
    // Selects the first item that starts with the text (case-insensitive); returns its index.
    int SelectString(int startAfter, LPCTSTR prefix)
    {
        return Send(CB_SELECTSTRING, startAfter, reinterpret_cast<LPARAM>(prefix));
    }
    // The pointer is not owned by the combo box: whoever stores it frees it.
    int SetItemDataPtr(int index, void* data) { return Send(CB_SETITEMDATA, index, reinterpret_cast<LPARAM>(data)); }
    void* GetItemDataPtr(int index) const
    {
        return reinterpret_cast<void*>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
    }
    int GetTopIndex() const { return Send(CB_GETTOPINDEX, 0, 0); }
    int SetTopIndex(int index) { return Send(CB_SETTOPINDEX, index, 0); }
    BOOL GetDroppedState() const { return Send(CB_GETDROPPEDSTATE, 0, 0); }
    void ShowDropDown(BOOL show = TRUE) { Send(CB_SHOWDROPDOWN, show, 0); }
    void GetDroppedControlRect(LPRECT rect) const
    {
        SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(rect));
    }
    int GetItemHeight(int index) const { return Send(CB_GETITEMHEIGHT, index, 0); }

private:
    int Send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return static_cast<int>(SendMessage(message, wParam, lParam));
    }
};
