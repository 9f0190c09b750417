#include "postprocess/editor/EditorCommand.h"

TCHAR g_szEditorCommand[255] = {};
