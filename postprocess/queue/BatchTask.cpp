#include "postprocess/queue/BatchTask.h"

#include "framework/app/WinApp.h"
#include "settings/Language.h"

BatchTask::BatchTask(const CString* files, int fileCount, PostParams settings)
    : paths(kMaxFiles), state(kMaxFiles, kWaiting), lastSize(kMaxFiles, 0), hadBytes(kMaxFiles, 0), params(settings)
{
    if (fileCount > kMaxFiles) {
        AfxMessageBox(
            Localized(TEXT("Too much files for the batch !"), TEXT("Trop de fichiers pour le traitement par lot !")),
            MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    count = fileCount > 0 ? fileCount : 0;
    for (int i = 0; i < count; ++i)
        paths[i] = files[i];
}
