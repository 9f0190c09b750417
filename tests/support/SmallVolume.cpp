#include "tests/support/SmallVolume.h"

#include "framework/native/NativePath.h"

#include "framework/native/native_begin.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>
#include "framework/native/native_end.h"

#include <vector>

namespace {
constexpr const char* kVolumeOptions = "size=64k";
} // namespace

SmallVolume::SmallVolume(const std::u16string& windowsFolder)
    : m_nativeFolder(ToNativePath(windowsFolder)),
      m_made(mount("tmpfs", m_nativeFolder.c_str(), "tmpfs", 0, kVolumeOptions) == 0)
{}

SmallVolume::~SmallVolume()
{
    if (m_made)
        umount2(m_nativeFolder.c_str(), MNT_DETACH);
}

bool SmallVolume::Fill() const
{
    const std::string filler = m_nativeFolder + "/filler";
    const int descriptor = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0)
        return false;
    const std::vector<char> block(4096, 'f');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    // The last pages may take a few bytes more.
    while (write(descriptor, block.data(), 1) > 0) {
    }
    const bool full = errno == ENOSPC;
    close(descriptor);
    return full;
}
