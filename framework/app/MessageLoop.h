#pragma once
#include <windows.h>

// Sees every message of the framework's message loops before it is dispatched; TRUE consumes it.
using MessageFilter = BOOL (*)(int code, MSG* msg);
// The filter of the process's message loops, handed in by the application object; null for none.
void SetMessageFilter(MessageFilter filter);

// One retrieved message through the framework's processing, in this order: the message filter
// (MSGF_DIALOGBOX); PreTranslateMessage of the message's window and of each of its
// parents up to the top-level window (a dialog there runs IsDialogMessage, so modeless dialogs get
// their keyboard handling inside any loop); then TranslateMessage and DispatchMessage.
void AfxProcessMessage(MSG& msg);

// Waits until one of the handles is signalled or the time is up, processing this thread's messages
// meanwhile exactly as the modal loop does (AfxProcessMessage), so that threads sending to this
// thread's windows, and boxes and dialogs of this thread, go on working. The index of the signalled
// handle, or -1 when the time ran out or the wait failed. A quit request met on the way is left for
// the loop outside.
int AfxWaitForAnyWhilePumping(const HANDLE* handles, DWORD count, DWORD timeoutMs = INFINITE);

// Answers the messages other threads and processes have sent to this thread's windows, and nothing
// else: input, timers and posted messages stay in the queue, so none of this thread's own handlers
// runs on their account. For waits that must not dispatch but must not leave senders hanging either.
void AnswerSentMessages();

// Waits until the handle is signalled or the time is up, answering sent messages meanwhile
// (AnswerSentMessages). With no handle it just waits the time. True when the handle was signalled.
bool WaitAnsweringSentMessages(HANDLE handle, DWORD timeoutMs);
