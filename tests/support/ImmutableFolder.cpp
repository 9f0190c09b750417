#include "tests/support/ImmutableFolder.h"

#include "framework/native/NativePath.h"

#include "framework/native/native_begin.h"
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include "framework/native/native_end.h"

namespace {

bool SetImmutable(const std::string& folder, bool immutable)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return done;
}

} // namespace

ImmutableFolder::ImmutableFolder(const std::u16string& windowsFolder)
    : m_nativeFolder(ToNativePath(windowsFolder)), m_made(SetImmutable(m_nativeFolder, true))
{}

ImmutableFolder::~ImmutableFolder()
{
    if (m_made)
        SetImmutable(m_nativeFolder, false);
}
