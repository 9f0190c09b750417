#include "postprocess/EditorCommand.h"

TCHAR g_szEditorCommand[255] = {};
