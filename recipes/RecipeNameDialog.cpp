#include "recipes/RecipeNameDialog.h"

#include "framework/dialogs/DataExchange.h"
#include "resources/RecipeDialogsIds.h"

IMPLEMENT_DYNAMIC(CCreateRecipeDialog, CDialog)

BEGIN_MESSAGE_MAP(CCreateRecipeDialog, CDialog)
END_MESSAGE_MAP()

CCreateRecipeDialog::CCreateRecipeDialog(const CString& initialName, CWnd* parent)
    : CDialog(IDD_RECIPE_NAME, parent), m_strInitialName(initialName)
{}

void CCreateRecipeDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_RECIPE_NAME, m_strName);
}

BOOL CCreateRecipeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND edit = ::GetDlgItem(m_hWnd, IDC_RECIPE_NAME);
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    ::SendMessage(edit, EM_SCROLLCARET, 0, 0);
    ::SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(m_strInitialName)));
    ::SendMessage(edit, EM_SETSEL, 0, -1);
    ::SendMessage(edit, EM_SCROLLCARET, 0, 0);
    ::SetFocus(edit);
    return FALSE;
}
