#pragma once
#include "framework/text/String.h"
#include "framework/windows/Wnd.h"

// Positions and results are the list box's own: LB_ERR (-1) when there is no such item.
class CListBox : public CWnd
{
public:
    int AddString(LPCTSTR text) { return Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    int InsertString(int index, LPCTSTR text) { return Send(LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text)); }
    int DeleteString(UINT index) { return Send(LB_DELETESTRING, index, 0); }
    void ResetContent() { Send(LB_RESETCONTENT, 0, 0); }
    int GetCount() const { return Send(LB_GETCOUNT, 0, 0); }
    int GetTopIndex() const { return Send(LB_GETTOPINDEX, 0, 0); }
    int SetTopIndex(int index) { return Send(LB_SETTOPINDEX, index, 0); }
    // Case-insensitive, whole text, searching after startAfter (-1: from the top) and wrapping round.
    int FindStringExact(int startAfter, LPCTSTR text) const
    {
        return Send(LB_FINDSTRINGEXACT, startAfter, reinterpret_cast<LPARAM>(text));
    }
    int GetTextLen(int index) const { return Send(LB_GETTEXTLEN, index, 0); }
    void GetText(int index, CString& text) const
    {
        const int length = GetTextLen(index);
        if (length < 0) {
            text.Empty();
            return;
        }
        Send(LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
        text.ReleaseBuffer(length);
    }
    int SetHorizontalExtent(int extent) { return Send(LB_SETHORIZONTALEXTENT, extent, 0); }

private:
    int Send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return static_cast<int>(SendMessage(message, wParam, lParam));
    }
};
