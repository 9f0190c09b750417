#pragma once
// The main window beside the simulated host, with a documents folder of its own.
#include "hostsim/HostSimSession.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/recipes/RecipeTestSupport.h"

#include <optional>
#include <string>
#include <vector>

class RecipesWithHost
{
public:
    // The host starts with its edit window open on `image`.
    explicit RecipesWithHost(const std::string& scenario = "");

    // Opens the main window: its start scans the recipes folder as it is now.
    CCorvaleDlg& Open();
    CCorvaleDlg& Window() { return **m_window; }
    HWND Handle() { return m_window->Handle(); }

    std::vector<std::u16string> ListedRecipes();
    // The selected item's text; empty for none.
    std::u16string SelectedRecipe();
    std::vector<BoxShown> Run(void (CCorvaleDlg::*command)(), std::vector<BoxAnswer> answers = {});

    std::u16string RecipesFolder() const { return m_documents.RecipesFolder(); }

    DocumentsFolderRedirect m_documents;
    hostsim::Session m_host;

private:
    std::optional<MainWindowUnderTest> m_window;
};

// The simulator's recipe text of a file: the lines after its first, without the image it came from.
std::string RecipeLines(const std::u16string& path);
