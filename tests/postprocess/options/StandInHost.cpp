#include "StandInHost.h"

#include "framework/NativePath.h"
#include "framework/TextConvert.h"
#include "hostlink/HostWindows.h"

#include <string>

StandInHost::StandInHost(int x, int y)
{
    std::u16string commandLine = u"\"" + FromNativePath(STAND_IN_HOST_PATH) + u"\" " +
                                 FromUtf8(std::to_string(x) + " " + std::to_string(y));
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcess(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &m_process))
        return;
    WaitForInputIdle(m_process.hProcess, 10000);
    // A guard against a stand-in that never shows its dialog, not a measure.
    for (int attempt = 0; attempt < 1000 && !m_dialog; ++attempt) {
        m_dialog = FindHostBatchDialog().dialog;
        if (!m_dialog)
            Sleep(10);
    }
}

StandInHost::~StandInHost()
{
    if (!m_process.hProcess)
        return;
    TerminateProcess(m_process.hProcess, 0);
    WaitForSingleObject(m_process.hProcess, 10000);
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}
