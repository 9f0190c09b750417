#pragma once
// Templates of the window and dialog tests and of the demo dialog.
#define IDD_CORE_SMALL    500
#define IDD_CORE_MODELESS 501
#define IDD_CORE_DEMO     502

#define IDC_CORE_EDIT1 1501
#define IDC_CORE_EDIT2 1502
#define IDC_CORE_LINK  1503

#define IDC_DEMO_CHECK    1601
#define IDC_DEMO_RADIO1   1602
#define IDC_DEMO_RADIO2   1603
#define IDC_DEMO_RADIO3   1604
#define IDC_DEMO_NUMBER   1605
#define IDC_DEMO_SPIN     1606
#define IDC_DEMO_NAME     1607
#define IDC_DEMO_COMBO    1608
#define IDC_DEMO_SLIDER   1609
#define IDC_DEMO_LIST     1610
#define IDC_DEMO_PROGRESS 1611
#define IDC_DEMO_SCROLL   1612
#define IDC_DEMO_LINK     1613
#define IDC_DEMO_GROUP    1615
