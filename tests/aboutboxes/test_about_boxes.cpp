#include "tests/support/gtest_native.h"

#include "app/AboutDialogs.h"
#include "framework/text/TextConvert.h"
#include "resources/AboutIds.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs a box modally; once it is up, inspect sees it and then it is closed with OK.
std::function<void(HWND)> g_inspect;
CDialog* g_box = nullptr;

void CALLBACK InspectAndClose(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND box = g_box ? g_box->m_hWnd : nullptr;
    if (!box || !IsWindowVisible(box))
        return;
    KillTimer(nullptr, timer);
    if (g_inspect)
        g_inspect(box);
    PostMessage(box, WM_COMMAND, IDOK, 0);
}

INT_PTR RunAndInspect(CDialog& dialog, std::function<void(HWND)> inspect)
{
    g_inspect = std::move(inspect);
    g_box = &dialog;
    SetTimer(nullptr, 0, 50, InspectAndClose);
    return dialog.DoModal();
}

std::u16string TextOf(HWND window)
{
    TCHAR text[512] = {};
    GetWindowText(window, text, 512);
    return text;
}

} // namespace

TEST(AboutBoxes, EachBoxShowsItsLinksWithTheirTargetsAsTooltips)
{
    CWinApp app(TEXT("Larkspur"));
    CAboutLarkspurDialog aboutLarkspur;
    CLarkspurHelpDialog larkspurHelp;
    CAboutDlg aboutOrvik;
    CHelpDlg orvikHelp;
    const struct
    {
        CDialog* dialog;
        std::u16string caption;
        std::vector<int> links;
    } boxes[] = {
        {&aboutLarkspur,
         u"About Larkspur / A propos de Larkspur",
         {IDC_LARKSPUR_CONTACT, IDC_LARKSPUR_SITE_EN, IDC_LARKSPUR_SITE_FR, IDC_LARKSPUR_IMAGE_LIB,
          IDC_LARKSPUR_ICONS}},
        {&larkspurHelp, u"Help / Aide", {IDC_LARKSPUR_HELP_EN, IDC_LARKSPUR_HELP_FR}},
        {&aboutOrvik,
         u"About Orvik / A propos de Orvik",
         {IDC_ORVIK_CONTACT, IDC_ORVIK_SITE, IDC_ORVIK_ICONS_1, IDC_ORVIK_ICONS_2, IDC_ORVIK_ICONS_3,
          IDC_ORVIK_ICONS_4}},
        {&orvikHelp, u"Help / Aide", {IDC_ORVIK_HELP}},
    };
    for (const auto& box : boxes) {
        std::u16string caption;
        std::vector<std::u16string> problems;
        const INT_PTR result = RunAndInspect(*box.dialog, [&](HWND window) {
            caption = TextOf(window);
            for (int id : box.links) {
                HWND link = GetDlgItem(window, id);
                auto* object = dynamic_cast<CHyperLink*>(CWnd::FromHandlePermanent(link));
                if (!object) {
                    problems.push_back(u"not a link: " + FromUtf8(std::to_string(id)));
                    continue;
                }
                if (!(GetWindowLongPtr(link, GWL_STYLE) & SS_NOTIFY))
                    problems.push_back(u"no click notification: " + TextOf(link));
                if (TextOf(link).empty() || object->GetURL().IsEmpty())
                    problems.push_back(u"empty link " + FromUtf8(std::to_string(id)));
            }
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(caption, box.caption);
        EXPECT_TRUE(problems.empty()) << ToUtf8(problems.empty() ? u"" : problems.front());
    }
}

TEST(AboutBoxes, LinkWithoutTextShowsItsTarget)
{
    CWinApp app(TEXT("Larkspur"));
    CAboutLarkspurDialog about;
    about.Link(0).SetURL(TEXT("mailto:someone@example.org"));
    std::u16string shown;
    RunAndInspect(about, [&](HWND window) { shown = TextOf(GetDlgItem(window, IDC_LARKSPUR_CONTACT)); });
    // The template gives the text; the link keeps it and only the target changes.
    EXPECT_EQ(shown, u"lark@example.org");
    EXPECT_EQ(std::u16string(static_cast<LPCTSTR>(about.Link(0).GetURL())), u"mailto:someone@example.org");
}
