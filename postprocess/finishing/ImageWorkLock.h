#pragma once
#include <windows.h>

// Held around all image-library work and font lookups of the process: one image at a time. The lock
// lives as long as the process, so no worker can outlive it.
extern CRITICAL_SECTION g_csImage;

class ImageWorkLock
{
public:
    ImageWorkLock() { EnterCriticalSection(&g_csImage); }
    ~ImageWorkLock() { LeaveCriticalSection(&g_csImage); }
    ImageWorkLock(const ImageWorkLock&) = delete;
    ImageWorkLock& operator=(const ImageWorkLock&) = delete;
};
