#pragma once
#include <windows.h>

// The external editor that "Execute Batch" took over from the host's batch dialog: the editor
// program's path, empty when no editor is to be started. Written and read on the user-interface thread
// only: each work item takes a copy when its file is launched.
extern TCHAR g_szEditorCommand[255];
