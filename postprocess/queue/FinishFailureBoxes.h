#pragma once
#include "framework/text/TString.h"

#include <string>

// Tells the user about a file that could not be finished, in the application's message box on the
// calling worker's thread, which then holds nothing of the queue: neither the image lock nor a place
// among the running workers. One box per task at a time: failures of the task that come while its box
// is open are counted, and closing the box shows one more box with their count and the last message.
void ReportFinishFailure(int task, const TString& text, bool french);

// The same from the user-interface thread, whose queue must go on while the box is open: the box is
// shown on a thread of its own.
void ReportFinishFailureApart(int task, const TString& text, bool french);

// The program is ending: no failure box opens any more, and an open one shows no successor once it is
// closed (the program's last box names every file that was not finished).
void CloseFinishFailureBoxes();
// A failure box is open, or about to open.
bool FinishFailureBoxesOpen();
