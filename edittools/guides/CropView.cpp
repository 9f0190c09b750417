#include "edittools/guides/CropView.h"

#include "hostlink/HostWindows.h"

void InvalidateHostCropView()
{
    if (const HWND view = FindHostCropView())
        InvalidateRect(view, nullptr, TRUE);
}
