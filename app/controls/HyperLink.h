#pragma once
#include "framework/Framework.h"

// A static text that behaves like a web link: link colour, underlined and red while the mouse is over
// it, the hand cursor, a tooltip with the target, and a click that opens the target through the shell
// and then ends the dialog that holds it.
class CHyperLink : public CStatic
{
public:
    CHyperLink() = default;

    void SetURL(const CString& link);
    const CString& GetURL() const { return m_strURL; }
    void SetVisited(bool visited = true);
    bool IsVisited() const { return m_bVisited; }
    // 1 always underlined, -1 only while hovered, anything else never.
    void SetUnderline(int mode);

    // Opens the link with the shell's "open"; a result above 32 means success.
    static int GotoURL(LPCTSTR link, int showCommand);
    // "Unable to open hyperlink:" and the text for a shell result code, in a box with the program's title.
    static void ReportError(int code);
    static CString ErrorText(int code);

    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    void PreSubclassWindow() override;

    HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnMouseMove(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);
    void OnClicked();
    BOOL OnEraseBkgnd(CDC* dc);

    DECLARE_MESSAGE_MAP()

private:
    void SetDefaultCursor();
    void SelectFont(bool underlined);

    static constexpr UINT_PTR kHoverTimer = 100;

    COLORREF m_crLinkColour = RGB(0, 0, 255);
    COLORREF m_crVisitedColour = RGB(0, 0, 255);
    COLORREF m_crHoverColour = RGB(255, 0, 0);
    bool m_bOverControl = false;
    bool m_bVisited = false;
    int m_nUnderline = 1;
    CString m_strURL;
    CFont m_UnderlineFont;
    CFont m_StdFont;
    HCURSOR m_hLinkCursor = nullptr; // shared system cursor, never destroyed
    CToolTipCtrl m_ToolTip;
};
