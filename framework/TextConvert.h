#pragma once
#include <string>
#include <string_view>

// UTF-16 (the W APIs' text) to and from UTF-8 (native libraries, files, the console).
std::string ToUtf8(std::u16string_view text);
// Throws std::invalid_argument on bytes that are not valid UTF-8.
std::u16string FromUtf8(std::string_view text);
