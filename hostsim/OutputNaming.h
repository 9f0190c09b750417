#pragma once
#include <string>
#include <vector>

namespace sim {

// What the batch dialog holds at the moment its start button is pressed.
struct BatchRequest
{
    std::vector<std::u16string> rows; // list 1751: file names with extension
    std::u16string folder; // edit 1753, as typed
    int format = 0; // combo 1757 selection; -1 = none
    bool rename = false; // 1781
    std::u16string renameBase; // 1782
    std::u16string renameStart; // 1783
    std::u16string suffix; // 1795
};

enum class NamingMode
{
    Faithful,
    Divergent
};

// The files the conversion writes, in writing order: per source in list order, TIF before JPG.
// Divergent mode adds "-dv" to each stem and writes lower-case extensions, so that a correct
// prediction never sees its files.
std::vector<std::u16string> OutputFileNames(const BatchRequest& request, NamingMode mode = NamingMode::Faithful);

// Leading decimal of a start text the way a C library reads it: blanks, a sign, digits; 0 without digits.
long long LeadingNumber(const std::u16string& text);

} // namespace sim
