#include "postprocess/finishing/ImagePolicy.h"

#include "framework/NativePath.h"
#include "postprocess/finishing/MagickHeaders.h"

#include <windows.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace {

TString PolicyFolder()
{
    TCHAR module[MAX_PATH];
    const DWORD length = GetModuleFileName(nullptr, module, MAX_PATH);
    TString folder(module, length);
    folder.erase(folder.find_last_of(TEXT('\\')) + 1);
    return folder + TEXT("magick");
}

bool Load()
{
    const TString folder = PolicyFolder();
    if (GetFileAttributes((folder + TEXT("\\policy.xml")).c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    const std::string nativeFolder = ConfigurationFolderPath(folder);
    if (nativeFolder.empty())
        return false;
    // The library reads its policy once, on first use, from the folders of this variable first;
    // dropping the policy read so far makes the next use read ours.
    setenv("MAGICK_CONFIGURE_PATH", nativeFolder.c_str(), 1);
    MagickCore::PolicyComponentTerminus();
    // Asking for no limit gets the policy's value, the smaller of the two.
    constexpr MagickCore::MagickSizeType unlimited = ~MagickCore::MagickSizeType{0} >> 1;
    for (const MagickCore::ResourceType type :
         {MagickCore::MemoryResource, MagickCore::MapResource, MagickCore::AreaResource,
          MagickCore::DiskResource, MagickCore::WidthResource, MagickCore::HeightResource})
        MagickCore::SetMagickResourceLimit(type, unlimited);
    return true;
}

} // namespace

std::string ConfigurationFolderPath(const TString& windowsFolder)
{
    std::string native;
    try {
        native = ToNativePath(windowsFolder);
    } catch (const std::runtime_error&) {
        return {};
    }
    char resolved[PATH_MAX];
    if (!realpath(native.c_str(), resolved))
        return {};
    const std::string path(resolved);
    return path.find(':') == std::string::npos ? path : std::string();
}

bool LoadImagePolicy()
{
    static const bool loaded = Load();
    return loaded;
}
