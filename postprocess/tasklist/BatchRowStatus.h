#pragma once
#include <windows.h>

// What a task-list row says about its file. The window keeps the status of each row beside its text,
// so rows are counted and found by status, whatever language their text was written in.
enum class BatchRowStatus : int
{
    Waiting,
    Processing,
    OK,
    Cancelled,
    Failed, // the worker could not finish the file; done, as a cancelled row is
    Abandoned, // the program ended while the file was being finished; the file is as the host wrote it
};

// The texts are constants; only the choice of language changes. Batch::AddTask sets it from the
// language flag, and every row written afterwards, by any thread, uses it.
void SetBatchStatusLanguage(bool french);
LPCTSTR BatchStatusText(BatchRowStatus status);

// Failed, cancelled or abandoned: the file stays as the host wrote it, which the user is told at the end.
bool IsUnfinished(BatchRowStatus status);
