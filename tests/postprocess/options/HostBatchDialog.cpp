#include "HostBatchDialog.h"

#include "hostlink/HostWindows.h"

HostBatchDialog::HostBatchDialog() : m_host("")
{
    if (!m_host.Started() || !m_host.Command("open batch").ok)
        return;
    // A guard against a dialog that never comes up, not a measure.
    for (int attempt = 0; attempt < 1000 && !m_dialog; ++attempt) {
        m_dialog = FindHostBatchDialog().dialog;
        if (!m_dialog)
            Sleep(10);
    }
}

POINT HostBatchDialog::TopLeft() const
{
    RECT r{};
    GetWindowRect(m_dialog, &r);
    return {r.left, r.top};
}
