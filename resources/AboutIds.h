#pragma once
// About and Help boxes of both products.
#define IDD_ABOUT_ORVIK    100
#define IDI_ORVIK          128
#define IDD_HELP_ORVIK     140
#define IDD_ABOUT_LARKSPUR 223
#define IDD_HELP_LARKSPUR  224

#define IDC_ORVIK_CONTACT      1012
#define IDC_ORVIK_SITE         1016
#define IDC_ORVIK_ICONS_1      1019
#define IDC_ORVIK_ICONS_2      1021
#define IDC_ORVIK_ICONS_3      1022
#define IDC_ORVIK_ICONS_4      1023
#define IDC_ORVIK_HELP         1241
#define IDC_LARKSPUR_CONTACT   1248
#define IDC_LARKSPUR_SITE_EN   1249
#define IDC_LARKSPUR_IMAGE_LIB 1250
#define IDC_LARKSPUR_ICONS     1251
#define IDC_LARKSPUR_HELP_EN   1253
#define IDC_LARKSPUR_HELP_FR   1254
#define IDC_LARKSPUR_SITE_FR   1255
