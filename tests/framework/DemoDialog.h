#pragma once
#include "core_resource.h"
#include "framework/Framework.h"

#include <functional>

// A static text that colours itself and takes its own clicks (reflection), as a hyperlink would.
class DemoLink : public CStatic
{
public:
    static constexpr COLORREF kTextColor = RGB(0, 0, 255);
    int m_clicks = 0;
    HBRUSH m_brush = static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));

protected:
    HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    void OnClicked();

    DECLARE_MESSAGE_MAP()
};

// A dialog with most kinds of control, each exchanged with a member. The hooks let a test act inside
// the dialog's own loop.
class DemoDialog : public CDialog
{
public:
    explicit DemoDialog(CWnd* parent = nullptr) : CDialog(IDD_CORE_DEMO, parent) {}

    int m_shadow = BST_CHECKED;
    int m_position = -1;
    int m_margin = 12;
    CString m_legend{TEXT("Légende")};
    int m_style = 2;
    int m_opacity = 7;

    DemoLink m_link;
    CSliderCtrl m_slider;
    CComboBox m_combo;
    CListBox m_list;
    CProgressCtrl m_progress;
    CScrollBar m_scroll;
    CSpinButtonCtrl m_spin;

    int m_linkClicksSeenHere = 0; // stays 0: the link takes its clicks itself
    CWnd* m_lastScrollBar = nullptr;
    UINT m_lastScrollCode = 0;

    // Run at the end of OnInitDialog, and after each OnOK.
    std::function<void(DemoDialog&)> m_onInit;
    std::function<void(DemoDialog&)> m_afterOK;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    void OnLinkClicked() { ++m_linkClicksSeenHere; }

    DECLARE_MESSAGE_MAP()
};
