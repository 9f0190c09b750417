#include "postprocess/tasklist/BatchStatusQueue.h"

#include "framework/app/CriticalSectionLock.h"

void BatchStatusQueue::Push(const BatchStatusMessage& report)
{
    CriticalSectionLock lock(m_lock);
    m_reports.push_back(report);
}

std::optional<BatchStatusMessage> BatchStatusQueue::Take()
{
    CriticalSectionLock lock(m_lock);
    if (m_reports.empty())
        return std::nullopt;
    const BatchStatusMessage report = m_reports.front();
    m_reports.pop_front();
    return report;
}
