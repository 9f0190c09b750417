#include "postprocess/queue/FinishFailureBoxes.h"

#include "framework/app/CriticalSectionLock.h"
#include "framework/text/String.h"
#include "postprocess/finishing/FinishMessages.h"

#include <map>
#include <memory>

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

bool g_bClosed = false; // guarded by BoxesLock()

// Counts the failure into the box of its task when one is open; otherwise opens one for it, which the
// caller then shows. Once the boxes are closed, the failure is left to the program's last box.
bool JoinOpenBox(int task, const TString& text)
{
    const CriticalSectionLock lock(BoxesLock());
    if (g_bClosed)
        return true;
    const auto [box, opened] = OpenBoxes().try_emplace(task);
    if (opened)
        return false;
    ++box->second.unreported;
    box->second.lastText = text;
    return true;
}

// The box just opened, then one more for the failures counted while it was shown, until none came.
void ShowBoxes(int task, TString shown, bool french)
{
    for (;;) {
        ShowFinishMessage(shown.c_str());
        const CriticalSectionLock lock(BoxesLock());
        OpenBox& box = OpenBoxes()[task];
        if (box.unreported == 0 || g_bClosed) {
            OpenBoxes().erase(task);
            return;
        }
        CString more;
        more.Format(kMoreFailures.Text(french), box.unreported);
        shown = more.Str() + box.lastText;
        box = OpenBox{};
    }
}

struct ApartBox
{
    int task;
    TString text;
    bool french;
};

DWORD WINAPI ShowApartBoxes(LPVOID box)
{
    const std::unique_ptr<ApartBox> owned(static_cast<ApartBox*>(box));
    try {
        ShowBoxes(owned->task, owned->text, owned->french);
    } catch (...) {
        // Nothing may leave a thread procedure; the rest is simply not shown.
    }
    return 0;
}

} // namespace

void CloseFinishFailureBoxes()
{
    const CriticalSectionLock lock(BoxesLock());
    g_bClosed = true;
}

bool FinishFailureBoxesOpen()
{
    const CriticalSectionLock lock(BoxesLock());
    return !OpenBoxes().empty();
}

void ReportFinishFailure(int task, const TString& text, bool french)
{
    if (!JoinOpenBox(task, text))
        ShowBoxes(task, text, french);
}

void ReportFinishFailureApart(int task, const TString& text, bool french)
{
    // Joined here, on the caller's thread: failures are told in the order they came.
    if (JoinOpenBox(task, text))
        return;
    auto box = std::make_unique<ApartBox>(ApartBox{task, text, french});
    if (const HANDLE thread = CreateThread(nullptr, 0, ShowApartBoxes, box.get(), 0, nullptr)) {
        box.release(); // the thread's now
        CloseHandle(thread);
        return;
    }
    // No thread for it: told here, the queue waiting until the box is closed.
    ShowBoxes(task, text, french);
}
