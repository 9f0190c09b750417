#pragma once
#include <string>
#include <vector>

struct NativeRun
{
    int exitCode = -1;
    std::string output; // standard output
    long peakKilobytes = 0; // the program's peak resident memory, as seen every 2 ms
};

// Runs a program of the host system (not a Windows program) with these arguments, no shell, and
// waits for it. The image library's configuration variable of this process is not passed on, so
// the program sees the system's own policy unless policyFolder names another.
NativeRun RunNative(const std::vector<std::string>& argv, const std::string& policyFolder = {});

// The resident memory of this process, now and at its peak since the last ResetPeakMemory, in
// kilobytes (0 where the system does not tell). ResetPeakMemory also has large blocks given back to
// the system when they are freed, from then on.
long ResidentKilobytes();
long PeakResidentKilobytes();
void ResetPeakMemory();
