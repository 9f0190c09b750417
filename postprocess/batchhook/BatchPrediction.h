#pragma once
#include <windows.h>

#include "framework/text/String.h"

#include <vector>

// The most output files one batch may queue.
constexpr int kMaxBatchFiles = 10000;

// The full paths of the files that the host's batch conversion in hostDialog is going to write, in the
// order it writes them, read from the dialog's file list, output folder, format and renaming fields.
// None (empty, count 0) when there is no dialog, a field is missing, the dialog leaves a read of its
// check box, format or list unanswered, the list is empty, or more than kMaxBatchFiles names would
// result (that last case tells the user). hostAnswered is false when the dialog left a read unanswered.
std::vector<CString> PredictBatchOutputFiles(HWND hostDialog, int& count, bool& hostAnswered);
std::vector<CString> PredictBatchOutputFiles(HWND hostDialog, int& count);
