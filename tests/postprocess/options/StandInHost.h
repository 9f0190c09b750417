#pragma once
#include <windows.h>

// The stand-in host process with its batch dialog at a screen position, ended when this goes.
class StandInHost
{
public:
    StandInHost(int x, int y);
    ~StandInHost();
    StandInHost(const StandInHost&) = delete;
    StandInHost& operator=(const StandInHost&) = delete;

    // The batch dialog as the program's lookup finds it; null when it did not come up.
    HWND BatchDialog() const { return m_dialog; }

private:
    PROCESS_INFORMATION m_process{};
    HWND m_dialog = nullptr;
};
