#include "postprocess/queue/ProcessImageThread.h"

#include "framework/app/CriticalSectionLock.h"
#include "framework/text/TextConvert.h"
#include "postprocess/tasklist/BatchDialog.h"
#include "postprocess/queue/BatchWorkItem.h"
#include "postprocess/queue/CancelReasons.h"
#include "postprocess/editor/ExternalEditor.h"
#include "postprocess/queue/FinishFailureBoxes.h"
#include "postprocess/finishing/FinishImage.h"
#include "postprocess/finishing/FinishMessages.h"
#include "postprocess/finishing/ImageWorkLock.h"
#include "settings/Language.h"

#include <optional>
#include <string>

namespace {

// The image, its row's "OK" and its editor as one unit under the image lock; a failure leaves the
// lock before its row says so. The text for the user when the file failed.
std::optional<TString> FinishFile(const BatchWorkItem& item)
{
    const TString path(item.path);
    const LPCTSTR rowName = BatchRowName(item.path);
    // Before the image lock: a file that waits for its turn already shows that it is taken.
    SendBatchStatus(item.window, item.row, rowName, BatchRowStatus::Processing);
    std::optional<TString> failure;
    TString reason; // the failure's own words, for the program's last box
    try {
        const CriticalSectionLock imageLock(g_csImage);
        const FinishResult result = FinishImageFile(path, item.params, g_bFrench);
        if (result.succeeded) {
            SendBatchStatus(item.window, item.row, rowName, BatchRowStatus::OK);
            if (item.editorCommand[0])
                StartExternalEditor(item.editorCommand, path);
            return std::nullopt;
        }
        if (result.abandoned) {
            // The program is ending: its last box tells every file that was not finished.
            SendBatchStatus(item.window, item.row, rowName, BatchRowStatus::Abandoned,
                            kAbandonedAtExit.Text(g_bFrench));
            return std::nullopt;
        }
        failure = FinishFailureText(result, g_bFrench);
        reason = result.errorMessage;
    } catch (const std::exception& error) {
        // Out of memory and the like: a failure of this file like any other.
        reason = FromUtf8(error.what());
        failure = FinishFailureText({false, reason, path}, g_bFrench);
    }
    SendBatchStatus(item.window, item.row, rowName, BatchRowStatus::Failed, reason.c_str());
    return failure;
}

} // namespace

DWORD WINAPI ProcessImageThread(LPVOID workItem)
{
    auto* item = static_cast<BatchWorkItem*>(workItem);
    std::optional<TString> failure;
    try {
        failure = FinishFile(*item);
    } catch (...) {
        // Not even the failure could be told to the row; the work item and the worker's place are
        // given back all the same.
    }
    const int task = item->task;
    const HANDLE finished = item->finished;
    const bool freed = HeapFree(GetProcessHeap(), 0, item);
    {
        const CriticalSectionLock workers(g_csRunningWorkers);
        --g_nRunningWorkers;
    }
    SetEvent(finished); // from here on nothing of the queue is touched: its exit need not wait
    if (!freed) {
        ShowFinishMessage(Localized(TEXT("HeapFree : Memory not released !"),
                                    TEXT("HeapFree : la mémoire n'a pas pu être libérée !")));
    }
    if (failure)
        ReportFinishFailure(task, *failure, g_bFrench);
    return 0;
}
