#include "postprocess/queue/FinishFailureBoxes.h"

#include "framework/CriticalSectionLock.h"
#include "framework/String.h"
#include "postprocess/finishing/FinishMessages.h"

#include <map>

namespace {

struct OpenBox
{
    int unreported = 0; // failures of the task since its box was opened
    TString lastText; // the latest of them
};

inline constexpr FinishMessage kMoreFailures{
    TEXT("%d more files of this batch could not be finished. The last one:\n"),
    TEXT("%d autres fichiers de ce lot n'ont pas pu être terminés. Le dernier :\n")};

// The boxes live on worker threads that may outlast the queue: this state lives as long as the process.
CRITICAL_SECTION& BoxesLock()
{
    static CRITICAL_SECTION lock;
    static const bool ready = [] {
        InitializeCriticalSection(&lock);
        return true;
    }();
    static_cast<void>(ready);
    return lock;
}

std::map<int, OpenBox>& OpenBoxes()
{
    static std::map<int, OpenBox> boxes;
    return boxes;
}

} // namespace

void ReportFinishFailure(int task, const TString& text, bool french)
{
    {
        const CriticalSectionLock lock(BoxesLock());
        const auto [box, opened] = OpenBoxes().try_emplace(task);
        if (!opened) {
            ++box->second.unreported;
            box->second.lastText = text;
            return;
        }
    }
    TString shown = text;
    for (;;) {
        ShowFinishMessage(shown.c_str());
        const CriticalSectionLock lock(BoxesLock());
        OpenBox& box = OpenBoxes()[task];
        if (box.unreported == 0) {
            OpenBoxes().erase(task);
            return;
        }
        CString more;
        more.Format(kMoreFailures.Text(french), box.unreported);
        shown = more.Str() + box.lastText;
        box = OpenBox{};
    }
}
