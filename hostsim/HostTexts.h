#pragma once
#include <string>

namespace sim {

// Every text of the simulated host that follows its language.
enum class Text
{
    BatchTitle,
    BatchExecute,
    BatchSameFolder,
    BatchRename,
    BatchEditor,
    BatchOutputFolder,
    BatchFiles,
    BatchSuffix,
    RecipeFilter,
    StyleFilter,
    AllFilesFilter,
    SaveRecipeTitle,
    LoadRecipeTitle,
    OpenStyleTitle,
    CropCustomRatio,
    ColourTitle,
    Hue,
    Strength,
    EditTitleSuffix,
    Ok,
    Cancel,
    LoadStyle,
    FileName,
    ErrorTitle,
    OverwritePrompt,
    MissingFolder,
    MissingFile,
    WriteFailed,
    Count,
};

const std::u16string& HostText(Text text, bool french);

// The menu bars of the main and edit windows; `item0` replaces the first bar item's text when set.
struct MenuTexts
{
    static const char16_t* const* Bar(bool french); // 5 items
    static const char16_t* const* EditItems(bool french); // 16 items of submenu 1, nullptr = separator
};

} // namespace sim
