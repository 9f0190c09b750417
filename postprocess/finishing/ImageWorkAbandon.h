#pragma once

// The end of the program: the image work in progress gives up, and none starts any more. There is no
// way back. The library's long operations stop at their next progress report (ImageWorkMonitor.h), and
// a finishing that has not replaced its file yet never does, so the file stays as the host wrote it.
void AbandonImageWork();
bool ImageWorkAbandoned();
