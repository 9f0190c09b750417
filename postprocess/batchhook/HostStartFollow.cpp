#include "postprocess/batchhook/HostStartFollow.h"

#include <utility>

void HostStartFollow::Begin(HWND hostDialog, std::vector<CString> names, const PostParams& settings)
{
    m_dialog = hostDialog;
    m_names = std::move(names);
    m_settings = settings;
    m_pressTick = ::GetTickCount();
    m_toldLate = false;
}

bool HostStartFollow::HostTookIt() const
{
    // Every predicted file was missing before the press, and the host writes them in their order.
    return !::IsWindow(m_dialog) || ::GetFileAttributesW(m_names.front()) != INVALID_FILE_ATTRIBUTES;
}

HostStartFollow::Look HostStartFollow::Next()
{
    if (!Following())
        return Look::Idle;
    if (HostTookIt())
        return Look::Taken;
    const DWORD elapsed = ::GetTickCount() - m_pressTick;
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
    m_dialog = nullptr;
    m_names.clear();
    m_settings.reset();
}
