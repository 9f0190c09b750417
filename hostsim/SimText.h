#pragma once
// Text helpers of the simulated host. It shares no code with the program on purpose.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

std::string Utf8(std::u16string_view text);
std::u16string Utf16(std::string_view utf8);

std::string Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Lower(std::string_view text);
// A value in double quotes keeps its blanks: the quotes go, the inside stays as written.
std::string Unquote(std::string_view text);

// A whole decimal integer (optional sign, surrounding blanks allowed); nothing else.
std::optional<long> ParseInt(std::string_view text);
// Hex with 0x, or decimal: window handles passed as text.
std::optional<unsigned long long> ParseHandle(std::string_view text);

std::string Hex(const void* handle);

} // namespace sim
