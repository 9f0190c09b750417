#pragma once
#include <string>
#include <string_view>

// Texts of the stored records are in the system's ANSI code page.
std::u16string AnsiToUtf16(std::string_view ansi);

// Writes text into a fixed ANSI buffer of the given capacity, cut so that it fits with its
// terminator (never in the middle of a double-byte character).
void ToAnsiBuffer(std::u16string_view text, char* buffer, size_t capacity);
