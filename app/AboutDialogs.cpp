#include "app/AboutDialogs.h"

#include "resources/AboutIds.h"

namespace {

const std::array<LinkTarget, 5> kAboutLarkspurLinks{{
    {IDC_LARKSPUR_CONTACT, TEXT("mailto:lark@example.org")},
    {IDC_LARKSPUR_SITE_EN, TEXT("https://larkspur.example.org/en/")},
    {IDC_LARKSPUR_SITE_FR, TEXT("https://larkspur.example.org/fr/")},
    {IDC_LARKSPUR_IMAGE_LIB, TEXT("https://imagemagick.org/")},
    {IDC_LARKSPUR_ICONS, TEXT("https://larkspur.example.org/icons/")},
}};

const std::array<LinkTarget, 2> kLarkspurHelpLinks{{
    {IDC_LARKSPUR_HELP_EN, TEXT("https://larkspur.example.org/en/help/")},
    {IDC_LARKSPUR_HELP_FR, TEXT("https://larkspur.example.org/fr/help/")},
}};

const std::array<LinkTarget, 6> kAboutOrvikLinks{{
    {IDC_ORVIK_CONTACT, TEXT("mailto:orvik@example.org")},
    {IDC_ORVIK_SITE, TEXT("https://orvik.example.org/")},
    {IDC_ORVIK_ICONS_1, TEXT("https://orvik.example.org/icons/1/")},
    {IDC_ORVIK_ICONS_2, TEXT("https://orvik.example.org/icons/2/")},
    {IDC_ORVIK_ICONS_3, TEXT("https://orvik.example.org/icons/3/")},
    {IDC_ORVIK_ICONS_4, TEXT("https://orvik.example.org/icons/4/")},
}};

const std::array<LinkTarget, 1> kOrvikHelpLinks{{
    {IDC_ORVIK_HELP, TEXT("https://orvik.example.org/help/")},
}};

} // namespace

CAboutLarkspurDialog::CAboutLarkspurDialog(CWnd* parent)
    : CLinkBoxDialog(IDD_ABOUT_LARKSPUR, kAboutLarkspurLinks, parent)
{}

CLarkspurHelpDialog::CLarkspurHelpDialog(CWnd* parent) : CLinkBoxDialog(IDD_HELP_LARKSPUR, kLarkspurHelpLinks, parent)
{}

CAboutDlg::CAboutDlg(CWnd* parent) : CLinkBoxDialog(IDD_ABOUT_ORVIK, kAboutOrvikLinks, parent) {}

CHelpDlg::CHelpDlg(CWnd* parent) : CLinkBoxDialog(IDD_HELP_ORVIK, kOrvikHelpLinks, parent) {}
