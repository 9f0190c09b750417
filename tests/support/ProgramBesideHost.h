#pragma once
#include <windows.h>

#include "hostsim/HostSimSession.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/WaitUntil.h"

#include <string>
#include <vector>

// The program started as its own process beside a simulated host that opens its batch dialog on the
// given scenario, and what the user does and sees there.

// A visible top-level window of the process with that title (and that owner, when one is given).
HWND FindTopLevel(DWORD process, const std::u16string& title, HWND owner = nullptr);

// Raw images C:\raw\IMG_0001.CR2, IMG_0002.CR2 ... as the sources of a batch (fewer than ten).
std::vector<std::string> BatchSources(int count);

// A batch scenario of the host on the given sources: its output folder, format (0 JPEG ... 4) and
// any further scenario lines.
std::string BatchScenario(const std::vector<std::string>& sources, const std::u16string& folder, int format,
                          const std::string& extra = {});

class ProgramBesideHost
{
public:
    explicit ProgramBesideHost(const std::string& scenario);

    HWND ExecuteBatchButton() const;
    // The button shown and enabled over the host's dialog, within a few seconds.
    bool ButtonReady() const;
    void ClickExecuteBatch() const;
    // Waits until the program's interface thread has done what it was doing, then until the host has
    // worked through every message that had been posted to its batch dialog: afterwards, whatever the
    // program was going to make the host do meanwhile is in the host's log. False when either does not
    // answer within a few seconds.
    bool Settle();

    // The file and status columns of the task-list window; empty while it is not there.
    std::vector<std::u16string> TaskFiles() const;
    std::vector<std::u16string> TaskStates() const;
    // For a failure's message: the host's events since the mark, and the visible top-level windows of
    // the program and the host, each with its owner.
    std::string Describe(const std::string& mark) const;

private:
    // The task list stays shown once every file is done, to be read then: with "close when done"
    // ticked it hides as the last row turns "OK", often before a test has seen that row.
    RegistryValueAside m_closeWhenDone;

public:
    hostsim::Session host;
    ProgramUnderTest program;
    bool started = false;
    HWND hostDialog = nullptr;
};
