#pragma once
#include "postprocess/options/PostParams.h"

#include <climits>
#include <span>

// One registry value of the settings record, named exactly as its field. The table lists them in
// the order in which they are written.
struct PostParamsField
{
    enum class Kind
    {
        Integer,
        Font,
        Text
    };
    // What a stored integer outside [lowest, highest] becomes: an index or a flag that is no choice of
    // the options dialog takes the default; a size is brought to the nearest limit, as the dialog's
    // entries cap what is typed.
    enum class OutOfRange
    {
        TakeDefault,
        Clamp
    };

    const TCHAR* name;
    Kind kind;
    int PostParams::*integer = nullptr;
    LOGFONTA PostParams::*font = nullptr;
    char (PostParams::*text)[PostParams::TextCapacity] = nullptr;
    int defaultValue = 0;
    int lowest = INT_MIN;
    int highest = INT_MAX;
    OutOfRange outOfRange = OutOfRange::TakeDefault;
    const char* defaultText = nullptr; // ANSI
    LOGFONTA (*defaultFont)() = nullptr;

    int Loaded(int stored) const
    {
        if (stored >= lowest && stored <= highest)
            return stored;
        if (outOfRange == OutOfRange::TakeDefault)
            return defaultValue;
        return stored < lowest ? lowest : highest;
    }
};

std::span<const PostParamsField> PostParamsFields();
