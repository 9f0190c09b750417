#include "postprocess/finishing/ImageWorkLock.h"

CRITICAL_SECTION g_csImage;

namespace {
const bool g_imageLockReady = [] {
    InitializeCriticalSection(&g_csImage);
    return true;
}();
}
