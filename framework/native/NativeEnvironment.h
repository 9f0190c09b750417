#pragma once
#include <string>

// Sets a variable of the environment that the native libraries read with the C runtime's getenv
// (under Wine the Unix process environment, on Windows the C runtime's own copy, which
// SetEnvironmentVariable does not change).
void SetNativeEnvironmentVariable(const char* name, const std::string& value);
