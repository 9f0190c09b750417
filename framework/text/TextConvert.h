#pragma once
#include "framework/text/TString.h"

#include <string>
#include <string_view>

// The program's text (TCHAR, the W APIs' UTF-16) to and from UTF-8 (native libraries, files, the
// console) and the system's ANSI code page (stored records).
std::string ToUtf8(TStringView text);
// Throws std::invalid_argument on bytes that are not valid UTF-8.
TString FromUtf8(std::string_view text);

TString FromAnsi(std::string_view ansi);
// True when the text reads back unchanged from the ANSI code page: no letter is lost or replaced.
bool IsAnsiText(TStringView text);
// Writes text into a fixed ANSI buffer of the given capacity, cut so that it fits with its
// terminator (never in the middle of a double-byte character).
void ToAnsiBuffer(TStringView text, char* buffer, size_t capacity);
