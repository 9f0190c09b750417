#include "framework/app/WinApp.h"

// Linked into the executable itself (the framework_entry object library): winecrt0 only finds
// WinMain in the executable's own objects.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    return AfxWinMain(instance, showCommand);
}
