#include "app/controls/HyperLink.h"

#include <shellapi.h>

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_CONTROL_REFLECT(STN_CLICKED, &CHyperLink::OnClicked)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void CHyperLink::SetURL(const CString& link)
{
    m_strURL = link;
    if (m_hWnd && m_ToolTip.m_hWnd)
        m_ToolTip.UpdateTipText(m_strURL, this, 1);
}

void CHyperLink::SetVisited(bool visited)
{
    m_bVisited = visited;
    if (m_hWnd)
        Invalidate();
}

void CHyperLink::SetUnderline(int mode)
{
    if (mode == m_nUnderline)
        return;
    if (m_hWnd) {
        SelectFont(mode == 1);
        Invalidate();
    }
    m_nUnderline = mode;
}

void CHyperLink::SelectFont(bool underlined)
{
    SetFont(underlined ? &m_UnderlineFont : &m_StdFont, TRUE);
}

void CHyperLink::PreSubclassWindow()
{
    ModifyStyle(0, SS_NOTIFY);
    CString text;
    GetWindowText(text);
    if (m_strURL.IsEmpty())
        m_strURL = text;
    if (text.IsEmpty())
        SetWindowText(m_strURL);

    HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    if (!font)
        font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if (!font)
        font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    LOGFONT description{};
    ::GetObject(font, sizeof(description), &description);
    m_StdFont.CreateFontIndirect(&description);
    description.lfUnderline = TRUE;
    m_UnderlineFont.CreateFontIndirect(&description);

    SetDefaultCursor();
    SetUnderline(-1);

    m_ToolTip.Create(this);
    CRect client;
    GetClientRect(&client);
    m_ToolTip.AddTool(this, m_strURL, &client, 1);

    CStatic::PreSubclassWindow();
}

// The system's own hand cursor; it is shared, so it is never destroyed.
void CHyperLink::SetDefaultCursor()
{
    if (!m_hLinkCursor)
        m_hLinkCursor = ::LoadCursor(nullptr, IDC_HAND);
}

BOOL CHyperLink::DestroyWindow()
{
    KillTimer(kHoverTimer);
    return CStatic::DestroyWindow();
}

BOOL CHyperLink::PreTranslateMessage(MSG* msg)
{
    if (m_ToolTip.m_hWnd)
        m_ToolTip.RelayEvent(msg);
    return CStatic::PreTranslateMessage(msg);
}

HBRUSH CHyperLink::CtlColor(CDC* dc, UINT)
{
    if (m_bOverControl)
        dc->SetTextColor(m_crHoverColour);
    else if (m_bVisited)
        dc->SetTextColor(m_crVisitedColour);
    else
        dc->SetTextColor(m_crLinkColour);
    dc->SetBkMode(TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
}

BOOL CHyperLink::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (m_hLinkCursor) {
        ::SetCursor(m_hLinkCursor);
        return TRUE;
    }
    return CStatic::OnSetCursor(window, hitTest, message);
}

void CHyperLink::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_bOverControl) {
        m_bOverControl = true;
        if (m_nUnderline == -1)
            SelectFont(true);
        Invalidate();
        SetTimer(kHoverTimer, 100);
    }
    CStatic::OnMouseMove(flags, point);
}

void CHyperLink::OnTimer(UINT_PTR id)
{
    CPoint point = GetCurrentMessage()->pt;
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        m_bOverControl = false;
        KillTimer(kHoverTimer);
        if (m_nUnderline != 1)
            SelectFont(false);
        client.bottom += 10;
        InvalidateRect(&client);
    }
    CStatic::OnTimer(id);
}

void CHyperLink::OnClicked()
{
    m_bOverControl = false;
    const int result = GotoURL(m_strURL, SW_SHOW);
    m_bVisited = result > 32;
    if (!m_bVisited) {
        MessageBeep(MB_ICONEXCLAMATION);
        ReportError(result);
    } else {
        SetVisited(true);
    }
    if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))))
        dialog->EndDialog(IDOK);
}

BOOL CHyperLink::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, ::GetSysColor(COLOR_3DFACE));
    return TRUE;
}

// Only the shell opens links: a command line built from registry text would run whatever a per-user
// key says, with the link as unquoted arguments.
int CHyperLink::GotoURL(LPCTSTR link, int showCommand)
{
    const HINSTANCE result = ::ShellExecute(nullptr, TEXT("open"), link, nullptr, nullptr, showCommand);
    return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

CString CHyperLink::ErrorText(int code)
{
    static const struct
    {
        int code;
        const TCHAR* text;
    } texts[] = {
        {0, TEXT("The operating system is out\nof memory or resources.")},
        {SE_ERR_FNF, TEXT("The specified file was not found.")},
        {SE_ERR_PNF, TEXT("The specified path was not found.")},
        {SE_ERR_ACCESSDENIED, TEXT("The operating system denied\naccess to the specified file.")},
        {SE_ERR_OOM, TEXT("There was not enough memory to complete the operation.")},
        {ERROR_BAD_FORMAT, TEXT("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).")},
        {SE_ERR_SHARE, TEXT("A sharing violation occurred. ")},
        {SE_ERR_ASSOCINCOMPLETE, TEXT("The filename association is\nincomplete or invalid.")},
        {SE_ERR_DDETIMEOUT, TEXT("The DDE transaction could not\nbe completed because the request timed out.")},
        {SE_ERR_DDEFAIL, TEXT("The DDE transaction failed.")},
        {SE_ERR_DDEBUSY,
         TEXT("The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed.")},
        {SE_ERR_NOASSOC, TEXT("There is no application associated\nwith the given filename extension.")},
        {SE_ERR_DLLNOTFOUND, TEXT("The specified dynamic-link library was not found.")},
    };
    for (const auto& entry : texts) {
        if (entry.code == code)
            return entry.text;
    }
    CString unknown;
    unknown.Format(TEXT("Unknown Error (%d) occurred."), code);
    return unknown;
}

void CHyperLink::ReportError(int code)
{
    AfxMessageBox(CString(TEXT("Unable to open hyperlink:\n\n")) + ErrorText(code), MB_ICONEXCLAMATION | MB_OK);
}
