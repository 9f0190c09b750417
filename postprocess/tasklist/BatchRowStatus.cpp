#include "postprocess/tasklist/BatchRowStatus.h"

#include <atomic>

namespace {

struct StatusTexts
{
    LPCTSTR english;
    LPCTSTR french;
};

// Indexed by BatchRowStatus.
constexpr StatusTexts kStatusTexts[] = {
    {TEXT("Waiting for DPP conversion..."), TEXT("Attente de la conversion DPP...")},
    {TEXT("Larkspur is processing..."), TEXT("Traitement Larkspur en cours...")},
    {TEXT("OK"), TEXT("OK")},
    {TEXT("Cancelled"), TEXT("Annulé")},
    {TEXT("Failed"), TEXT("Échec")},
    {TEXT("Abandoned"), TEXT("Abandonné")},
};

std::atomic<bool> g_bStatusFrench{false};

} // namespace

void SetBatchStatusLanguage(bool french)
{
    g_bStatusFrench = french;
}

LPCTSTR BatchStatusText(BatchRowStatus status)
{
    const StatusTexts& texts = kStatusTexts[static_cast<int>(status)];
    return g_bStatusFrench ? texts.french : texts.english;
}

bool IsUnfinished(BatchRowStatus status)
{
    return status == BatchRowStatus::Failed || status == BatchRowStatus::Cancelled ||
           status == BatchRowStatus::Abandoned;
}
