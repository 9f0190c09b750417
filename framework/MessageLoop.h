#pragma once
#include <windows.h>

// One retrieved message through the framework's processing, in this order: the application's
// ProcessMessageFilter (MSGF_DIALOGBOX); PreTranslateMessage of the message's window and of each of its
// parents up to the top-level window (a dialog there runs IsDialogMessage, so modeless dialogs get
// their keyboard handling inside any loop); then TranslateMessage and DispatchMessage.
void AfxProcessMessage(MSG& msg);
