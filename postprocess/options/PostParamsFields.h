#pragma once
#include "postprocess/options/PostParams.h"

#include <span>

// One registry value of the settings record, named exactly as its field. The table lists them in
// the order in which they are written.
struct PostParamsField
{
    enum class Kind { Integer, Font, Text };

    const TCHAR* name;
    Kind kind;
    int PostParams::*integer = nullptr;
    LOGFONTA PostParams::*font = nullptr;
    char (PostParams::*text)[PostParams::TextCapacity] = nullptr;
    int defaultValue = 0;
    // For the fields that index a fixed table: the table's size. A stored value outside it takes the
    // default instead of reaching past the table.
    int indexCount = 0;
    const char* defaultText = nullptr;   // ANSI
    LOGFONTA (*defaultFont)() = nullptr;

    bool Accepts(int value) const { return indexCount == 0 || (value >= 0 && value < indexCount); }
};

std::span<const PostParamsField> PostParamsFields();
