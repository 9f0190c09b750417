#include "postprocess/ProcessImageThread.h"

#include "postprocess/Batch.h"
#include "postprocess/ExternalEditor.h"
#include "postprocess/FinishImage.h"
#include "postprocess/FinishMessages.h"
#include "postprocess/ImageWorkLock.h"
#include "settings/Language.h"

#include <string>

namespace {

void FinishFile(const BatchWorkItem& item)
{
    const TString path(item.path);
    const LPCTSTR rowName = BatchRowName(item.path);
    // Before the image lock: a file that waits for its turn already shows that it is taken.
    SendBatchStatus(item.window, item.row, rowName, BatchRowStatus::Processing);

    // One unit under the lock: the image, its row's "OK" and its editor, or the failure box, so that
    // no other image is worked on while the user reads about this one.
    const ImageWorkLock imageLock;
    const FinishResult result = FinishImageFile(path, item.params, g_bFrench);
    if (!result.succeeded) {
        ShowFinishMessage(FinishFailureText(result, g_bFrench).c_str());
        return;
    }
    SendBatchStatus(item.window, item.row, rowName, BatchRowStatus::OK);
    if (item.editorCommand[0])
        StartExternalEditor(item.editorCommand, path);
}

} // namespace

DWORD WINAPI ProcessImageThread(LPVOID workItem)
{
    auto* item = static_cast<BatchWorkItem*>(workItem);
    try {
        FinishFile(*item);
    } catch (...) {
        // Out of memory and the like: the row keeps its processing text, as after an image failure;
        // the work item and the worker's place are given back all the same.
    }
    if (!HeapFree(GetProcessHeap(), 0, item)) {
        ShowFinishMessage(Localized(TEXT("HeapFree : Memory not released !"),
                                    TEXT("HeapFree : la mémoire n'a pas pu être libérée !")));
    }
    EnterCriticalSection(&g_csRunningWorkers);
    --g_nRunningWorkers;
    LeaveCriticalSection(&g_csRunningWorkers);
    return 0;
}
