#pragma once
#include <string>
#include <vector>

struct NativeRun
{
    int exitCode = -1;
    std::string output;   // standard output
};

// Runs a program of the host system (not a Windows program) with these arguments, no shell, and
// waits for it. The image library's configuration variable of this process is not passed on, so
// the program sees the system's own policy unless policyFolder names another.
NativeRun RunNative(const std::vector<std::string>& argv, const std::string& policyFolder = {});
