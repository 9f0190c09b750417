#include "tests/hostlink/ForeignProcess.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "tests/hostlink/HostShapes.h"

#include <atomic>
#include <string>

namespace {

std::u16string UniqueSuffix()
{
    static std::atomic<unsigned long> counter{0};
    return FromUtf8(std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter));
}

constexpr DWORD kStartMillis = 20000;
constexpr DWORD kQuitMillis = 5000;

} // namespace

ForeignProcess::ForeignProcess(const std::u16string& moduleName, Mode mode)
{
    const std::u16string suffix = UniqueSuffix();
    TCHAR temp[MAX_PATH] = {};
    GetTempPath(MAX_PATH, temp);
    m_folder = std::u16string(temp) + u"hostlink-" + suffix;
    m_image = m_folder + u"\\" + moduleName;
    // Process identifiers come round again, and a folder of an earlier process may be left behind.
    const bool folder = CreateDirectory(m_folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
    if (!folder || !CopyFile(FromNativePath(HOSTLINK_LOOKALIKE_IMAGE).c_str(), m_image.c_str(), FALSE))
        return;

    const std::u16string readyName = u"hostlink-ready-" + suffix;
    const std::u16string quitName = u"hostlink-quit-" + suffix;
    m_readyEvent = CreateEvent(nullptr, TRUE, FALSE, readyName.c_str());
    m_quitEvent = CreateEvent(nullptr, TRUE, FALSE, quitName.c_str());
    std::u16string commandLine =
        u"\"" + m_image + u"\" " + readyName + u" " + quitName + (mode == Mode::Windows ? u" windows" : u" idle");
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcess(m_image.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &m_info))
        return;
    const HANDLE waits[] = {m_readyEvent, m_info.hProcess};
    m_ready = WaitForMultipleObjects(2, waits, FALSE, kStartMillis) == WAIT_OBJECT_0;
}

ForeignProcess::~ForeignProcess()
{
    if (m_info.hProcess) {
        SetEvent(m_quitEvent);
        if (WaitForSingleObject(m_info.hProcess, kQuitMillis) != WAIT_OBJECT_0)
            TerminateProcess(m_info.hProcess, 1);
        WaitForSingleObject(m_info.hProcess, kQuitMillis);
        CloseHandle(m_info.hThread);
        CloseHandle(m_info.hProcess);
    }
    for (HANDLE event : {m_readyEvent, m_quitEvent})
        if (event)
            CloseHandle(event);
    DeleteFile(m_image.c_str());
    RemoveDirectory(m_folder.c_str());
}

std::vector<HWND> ForeignProcess::TopLevelWindows() const
{
    return shapes::VisibleTopLevelWindowsOf(Id());
}
