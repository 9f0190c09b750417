#include "DemoDialog.h"

BEGIN_MESSAGE_MAP(DemoLink, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(STN_CLICKED, &DemoLink::OnClicked)
END_MESSAGE_MAP()

HBRUSH DemoLink::CtlColor(CDC* dc, UINT)
{
    dc->SetTextColor(kTextColor);
    dc->SetBkMode(TRANSPARENT);
    return m_brush;
}

void DemoLink::OnClicked()
{
    ++m_clicks;
}

BEGIN_MESSAGE_MAP(DemoDialog, CDialog)
    ON_WM_HSCROLL()
    ON_CONTROL(STN_CLICKED, IDC_DEMO_LINK, &DemoDialog::OnLinkClicked)
END_MESSAGE_MAP()

void DemoDialog::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    m_lastScrollBar = bar;
    m_lastScrollCode = code;
    CDialog::OnHScroll(code, position, bar);
}

BOOL DemoDialog::OnInitDialog()
{
    // The template carries no list items: they are filled before the first exchange selects one.
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_DEMO_COMBO));
    for (LPCTSTR style : {TEXT("Aucun"), TEXT("Léger"), TEXT("Moyen"), TEXT("Fort"), TEXT("Très fort")})
        combo->AddString(style);
    CDialog::OnInitDialog();

    m_slider.SetRange(0, 10, TRUE);
    m_list.AddString(TEXT("IMG_0001.JPG  terminé"));
    m_list.AddString(TEXT("IMG_0002.JPG  en cours"));
    m_progress.SetRange(0, 100);
    m_progress.SetPos(60);
    m_scroll.SetScrollRange(-255, 255);
    m_scroll.SetScrollPos(0);
    m_spin.SetRange32(0, 999);
    if (m_onInit)
        m_onInit(*this);
    return TRUE;
}

void DemoDialog::OnOK()
{
    CDialog::OnOK();
    if (m_afterOK)
        m_afterOK(*this);
}

void DemoDialog::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_DEMO_LINK, m_link);
    DDX_Control(dx, IDC_DEMO_SLIDER, m_slider);
    DDX_Control(dx, IDC_DEMO_COMBO, m_combo);
    DDX_Control(dx, IDC_DEMO_LIST, m_list);
    DDX_Control(dx, IDC_DEMO_PROGRESS, m_progress);
    DDX_Control(dx, IDC_DEMO_SCROLL, m_scroll);
    DDX_Control(dx, IDC_DEMO_SPIN, m_spin);
    DDX_Check(dx, IDC_DEMO_CHECK, m_shadow);
    DDX_Radio(dx, IDC_DEMO_RADIO1, m_position);
    DDX_Text(dx, IDC_DEMO_NUMBER, m_margin);
    DDX_Text(dx, IDC_DEMO_NAME, m_legend);
    DDX_CBIndex(dx, IDC_DEMO_COMBO, m_style);
    DDX_Slider(dx, IDC_DEMO_SLIDER, m_opacity);
    DDV_MinMaxInt(dx, m_opacity, 0, 10);
}
