#include "postprocess/batchhook/HostStartFollow.h"

#include <utility>

void HostStartFollow::Begin(HWND hostDialog, std::vector<CString> names, const PostParams& settings)
{
    End();
    m_dialog = hostDialog;
    DWORD processId = 0;
    if (::GetWindowThreadProcessId(hostDialog, &processId))
        m_hostProcess = ::OpenProcess(SYNCHRONIZE, FALSE, processId);
    m_names = std::move(names);
    m_settings = settings;
    m_pressTick = ::GetTickCount();
    m_dialogGoneTick.reset();
    m_toldLate = false;
}

bool HostStartFollow::HostIsGone() const
{
    return m_hostProcess && ::WaitForSingleObject(m_hostProcess, 0) == WAIT_OBJECT_0;
}

HostStartFollow::Look HostStartFollow::Next()
{
    if (!Following())
        return Look::Idle;
    // Every predicted file was missing before the press, and the host writes them in their order.
    if (::GetFileAttributesW(m_names.front()) != INVALID_FILE_ATTRIBUTES)
        return Look::Taken;
    const DWORD now = ::GetTickCount();
    if (!::IsWindow(m_dialog)) {
        if (HostIsGone()) {
            End();
            return Look::Over;
        }
        // A killed host's windows may go a little before its process ends.
        if (!m_dialogGoneTick)
            m_dialogGoneTick = now;
        return now - *m_dialogGoneTick >= kHostGoneGraceMs ? Look::Taken : Look::Waiting;
    }
    const DWORD elapsed = now - m_pressTick;
    if (elapsed >= kHostStartFollowMs) {
        End();
        return Look::Over;
    }
    if (elapsed >= kHostStartLateMs && !m_toldLate) {
        m_toldLate = true;
        return Look::Late;
    }
    return Look::Waiting;
}

BatchTask HostStartFollow::Take()
{
    BatchTask task(m_names.data(), static_cast<int>(m_names.size()), *m_settings);
    End();
    return task;
}

void HostStartFollow::End()
{
    if (m_hostProcess)
        ::CloseHandle(m_hostProcess);
    m_hostProcess = nullptr;
    m_dialog = nullptr;
    m_names.clear();
    m_settings.reset();
}
