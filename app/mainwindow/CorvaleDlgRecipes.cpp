#include "app/mainwindow/CorvaleDlg.h"

#include "recipes/RecipeCommands.h"

void CCorvaleDlg::OnCreateRecipe()
{
    CreateRecipe(m_cbRecipes);
}
void CCorvaleDlg::OnDeleteRecipe()
{
    DeleteRecipe(m_cbRecipes);
}
void CCorvaleDlg::OnUpdateRecipe()
{
    UpdateRecipe(m_cbRecipes);
}
void CCorvaleDlg::OnRenameRecipe()
{
    RenameRecipe(m_cbRecipes);
}
void CCorvaleDlg::OnImportRecipes()
{
    ImportRecipes(m_cbRecipes, this);
}
void CCorvaleDlg::OnExportRecipe()
{
    ExportRecipe(m_cbRecipes, this);
}
void CCorvaleDlg::OnCbnSelchangeRecipe()
{
    ApplySelectedRecipe(m_cbRecipes, m_hWnd);
}
