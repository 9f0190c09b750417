#include "postprocess/finishing/ImagePolicy.h"

#include "framework/native/NativeEnvironment.h"
#include "framework/native/NativePath.h"
#include "postprocess/finishing/MagickHeaders.h"

#include <windows.h>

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

// Every file of the folder goes: only the library writes there.
void EmptyFolder(const TString& folder)
{
    WIN32_FIND_DATA found;
    HANDLE search = FindFirstFile((folder + TEXT("\\*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            DeleteFile((folder + TEXT("\\") + found.cFileName).c_str());
    } while (FindNextFile(search, &found));
    FindClose(search);
}

void KeepTemporaryFilesInOwnFolder()
{
    const TString folder = ImageTemporaryFolder();
    if (!CreateDirectory(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return;
    EmptyFolder(folder);
    try {
        SetNativeEnvironmentVariable("MAGICK_TEMPORARY_PATH", ToNativePath(folder));
    } catch (const std::runtime_error&) {
        // No native form: the library keeps the system's temporary folder.
    }
}

bool Load()
{
    // Before anything else of the library: a resource limit set first takes the policy's lock twice
    // (the library built for Windows then waits forever in the first image).
    Magick::InitializeMagick(nullptr);
    KeepTemporaryFilesInOwnFolder();
    const TString folder = PolicyFolder();
    if (GetFileAttributes((folder + TEXT("\\policy.xml")).c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    const std::string nativeFolder = ConfigurationFolderPath(folder);
    if (nativeFolder.empty())
        return false;
    // The library reads its policy once, on first use, from the folders of this variable first;
    // dropping the policy read so far makes the next use read ours.
    SetNativeEnvironmentVariable("MAGICK_CONFIGURE_PATH", nativeFolder);
    MagickCore::PolicyComponentTerminus();
    // Asking for no limit gets the policy's value, the smaller of the two.
    constexpr MagickCore::MagickSizeType unlimited = ~MagickCore::MagickSizeType{0} >> 1;
    for (const MagickCore::ResourceType type :
         {MagickCore::MemoryResource, MagickCore::MapResource, MagickCore::AreaResource, MagickCore::DiskResource,
          MagickCore::WidthResource, MagickCore::HeightResource})
        MagickCore::SetMagickResourceLimit(type, unlimited);
    return true;
}

} // namespace

std::string ConfigurationFolderPath(const TString& windowsFolder)
{
    const std::string path = ResolvedNativeFolder(windowsFolder);
    return path.find(NativeFolderListSeparator()) == std::string::npos ? path : std::string();
}

TString ImageTemporaryFolder()
{
    TCHAR temp[MAX_PATH];
    const DWORD length = GetTempPath(MAX_PATH, temp);
    return TString(temp, length > 0 && length < MAX_PATH ? length : 0) + TEXT("Larkspur");
}

bool LoadImagePolicy()
{
    static const bool loaded = Load();
    return loaded;
}
