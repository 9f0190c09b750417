#include "postprocess/queue/EditorCommand.h"

TCHAR g_szEditorCommand[255] = {};
