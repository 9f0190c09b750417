#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The look-alike helper, copied under `moduleName` and started; it runs until this object ends.
class ForeignProcess
{
public:
    enum class Mode
    {
        Idle,
        Windows
    };

    ForeignProcess(const std::u16string& moduleName, Mode mode);
    ForeignProcess(const ForeignProcess&) = delete;
    ForeignProcess& operator=(const ForeignProcess&) = delete;
    ~ForeignProcess();

    // False when the helper could not be copied or started, or did not report ready.
    bool Ready() const { return m_ready; }
    DWORD Id() const { return m_info.dwProcessId; }
    // Its visible top-level windows, topmost first.
    std::vector<HWND> TopLevelWindows() const;

private:
    std::u16string m_folder;
    std::u16string m_image;
    HANDLE m_readyEvent = nullptr;
    HANDLE m_quitEvent = nullptr;
    PROCESS_INFORMATION m_info{};
    bool m_ready = false;
};
