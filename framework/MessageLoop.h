#pragma once
#include <windows.h>

// One retrieved message through the framework's processing, in this order: the application's
// ProcessMessageFilter (MSGF_DIALOGBOX); PreTranslateMessage of the message's window and of each of its
// parents up to the top-level window (a dialog there runs IsDialogMessage, so modeless dialogs get
// their keyboard handling inside any loop); then TranslateMessage and DispatchMessage.
void AfxProcessMessage(MSG& msg);

// Waits until one of the handles is signalled or the time is up, processing this thread's messages
// meanwhile exactly as the modal loop does (AfxProcessMessage), so that threads sending to this
// thread's windows, and boxes and dialogs of this thread, go on working. The index of the signalled
// handle, or -1 when the time ran out or the wait failed. A quit request met on the way is left for
// the loop outside.
int AfxWaitForAnyWhilePumping(const HANDLE* handles, DWORD count, DWORD timeoutMs = INFINITE);
