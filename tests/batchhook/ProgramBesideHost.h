#pragma once
// The program started as its own process beside the simulated host, which it starts itself, with the
// host's batch dialog open on the scenario given; for the end-to-end tests and the batch benchmark.
#include "hostsim/HostSimSession.h"
#include "tests/app/ProgramUnderTest.h"

#include <windows.h>

#include <string>

template <typename Condition>
bool WaitUntil(Condition condition, DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > milliseconds)
            return false;
        Sleep(50);
    }
    return true;
}

// A visible top-level window of the process with that title (and that owner, when one is given).
HWND FindTopLevel(DWORD process, const std::u16string& title, HWND owner = nullptr);

class ProgramBesideHost
{
public:
    explicit ProgramBesideHost(const std::string& scenario);

    HWND ExecuteBatchButton() const;
    // True once "Execute Batch" is shown and enabled over the host's batch dialog.
    bool ButtonReady() const;
    void ClickExecuteBatch() const;

    // First: it prepares the environment that the program hands down to the host, and it ends the
    // host after the program has ended.
    hostsim::Session host;
    ProgramUnderTest program;
    bool started = false;
    HWND hostDialog = nullptr;
};
