#pragma once
#include <windows.h>

// Held around all image-library work and font lookups of the process: one image at a time. A worker
// takes it once for its whole image (CriticalSectionLock); the finishing functions expect it held.
// The lock lives as long as the process, so no worker can outlive it.
extern CRITICAL_SECTION g_csImage;
