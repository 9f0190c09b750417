#include "tests/recipes/RecipesWithHost.h"

RecipesWithHost::RecipesWithHost(const std::string& scenario)
    : m_documents(u"recipes-documents"), m_host("[edit]\nopen=1\n" + scenario)
{
    CreateDirectory((m_documents.Documents() + u"\\Orvik").c_str(), nullptr);
    CreateDirectory((m_documents.Documents() + u"\\Orvik\\Recipes").c_str(), nullptr);
}

CCorvaleDlg& RecipesWithHost::Open()
{
    m_window.emplace();
    return Window();
}

std::vector<std::u16string> RecipesWithHost::ListedRecipes()
{
    std::vector<std::u16string> names;
    CComboBox& list = Window().RecipeList();
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetLBText(i, text);
        names.push_back(text.Str());
    }
    return names;
}

std::u16string RecipesWithHost::SelectedRecipe()
{
    CComboBox& list = Window().RecipeList();
    CString text;
    if (list.GetCurSel() != CB_ERR)
        list.GetLBText(list.GetCurSel(), text);
    return text.Str();
}

std::vector<BoxShown> RecipesWithHost::Run(void (CCorvaleDlg::*command)(), std::vector<BoxAnswer> answers)
{
    return RunAnswering(
        Handle(), [&] { (Window().*command)(); }, std::move(answers));
}

std::string RecipeLines(const std::u16string& path)
{
    const std::string text = ReadTextFile(path);
    const size_t source = text.find("source=");
    return text.substr(0, source);
}
