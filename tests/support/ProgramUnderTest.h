#pragma once
#include <windows.h>

#include "framework/text/String.h"

#include <optional>
#include <vector>

// The Larkspur executable started as its own process, as the user starts it.
class ProgramUnderTest
{
public:
    ProgramUnderTest() = default;
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;
    // Quits a program still running, and kills it when it does not end.
    ~ProgramUnderTest();

    // Starts it and waits until its main window is initialised; false when it never gets there.
    bool Start();
    bool IsRunning() const;
    // True when the process ended within the time.
    bool WaitForExit(DWORD milliseconds) const;
    // The "Quit" command of the tray menu.
    void Quit() const;

    HWND MainWindow() const { return m_window; }
    DWORD ProcessId() const { return m_process.dwProcessId; }

private:
    PROCESS_INFORMATION m_process{};
    HWND m_window = nullptr;
};

// Number of running processes that pass for the host.
int CountHostProcesses();
// Ends every host process.
void EndHostProcesses();

// A registry value taken away for a test, whatever the test stores there meanwhile, and put back as it
// was afterwards.
class RegistryValueAside
{
public:
    RegistryValueAside(HKEY root, LPCTSTR key, LPCTSTR value);
    ~RegistryValueAside();

private:
    struct Saved
    {
        DWORD type = REG_NONE;
        std::vector<BYTE> bytes;
    };
    HKEY m_root;
    CString m_key;
    CString m_value;
    std::optional<Saved> m_saved;
};
