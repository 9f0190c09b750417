#include "postprocess/finishing/ImageWorkAbandon.h"
#include "postprocess/finishing/ImageWorkMonitor.h"

#include <atomic>

namespace {

std::atomic<bool> g_abandoned{false};

} // namespace

void AbandonImageWork()
{
    g_abandoned = true;
}

bool ImageWorkAbandoned()
{
    return g_abandoned;
}

// Called by the library from any of its threads, as often as once a row.
MagickCore::MagickBooleanType GoOnUnlessAbandoned(const char*, MagickCore::MagickOffsetType, MagickCore::MagickSizeType,
                                                  void*)
{
    return g_abandoned.load(std::memory_order_relaxed) ? MagickCore::MagickFalse : MagickCore::MagickTrue;
}

void StopWhenAbandoned(Magick::Image& image)
{
    // Clones and resized copies take the image's monitor with them; images read into the object take
    // the monitor of its options as they are made.
    MagickCore::SetImageProgressMonitor(image.image(), GoOnUnlessAbandoned, nullptr);
    MagickCore::SetImageInfoProgressMonitor(image.imageInfo(), GoOnUnlessAbandoned, nullptr);
}
