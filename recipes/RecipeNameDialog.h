#pragma once
#include "framework/dialogs/Dialog.h"
#include "framework/text/String.h"

// Asks for a recipe name: empty for a new recipe, the current name for a rename. After IDOK m_strName
// holds the text exactly as typed; after cancel it is empty.
class CCreateRecipeDialog : public CDialog
{
    DECLARE_DYNAMIC(CCreateRecipeDialog)

public:
    // Without a parent the main window owns the dialog.
    explicit CCreateRecipeDialog(const CString& initialName, CWnd* parent = nullptr);
    ~CCreateRecipeDialog() override = default;

    CString m_strInitialName;
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // Puts the initial name in the edit box, selected, with the focus there, so that typing replaces it.
    BOOL OnInitDialog() override;

    DECLARE_MESSAGE_MAP()
};
