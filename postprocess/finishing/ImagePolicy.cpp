#include "postprocess/finishing/ImagePolicy.h"

#include "framework/native/NativeEnvironment.h"
#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"
#include "postprocess/finishing/ImageConfigurationIds.h"
#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/MagickHeaders.h"

#include <windows.h>

#include <stdexcept>
#include <string_view>

namespace {

// The library's configuration files, by the names it looks for.
struct ConfigurationFile
{
    int resource;
    const TCHAR* name;
};
constexpr ConfigurationFile kConfigurationFiles[] = {
    {IDR_IMAGE_POLICY, TEXT("policy.xml")},
    {IDR_IMAGE_COLOURS, TEXT("colors.xml")},
    {IDR_IMAGE_LOCALES, TEXT("locale.xml")},
    {IDR_IMAGE_MESSAGES_ENGLISH, TEXT("english.xml")},
    {IDR_IMAGE_MESSAGES_FRENCH, TEXT("francais.xml")},
};

std::string_view ResourceBytes(int id)
{
    const HRSRC found = FindResource(nullptr, MAKEINTRESOURCE(id), RT_RCDATA);
    const HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        throw std::runtime_error("the program does not carry its image configuration " + std::to_string(id));
    return {static_cast<const char*>(bytes), SizeofResource(nullptr, found)};
}

void RequireFolder(const TString& folder)
{
    if (CreateDirectory(folder.c_str(), nullptr))
        return;
    const DWORD error = GetLastError();
    if (error != ERROR_ALREADY_EXISTS)
        throw std::runtime_error("cannot create the folder \"" + ToUtf8(folder) + "\": " + SystemReason(error));
}

// Written only when it holds other bytes, so that programs started side by side do not replace a
// file while another reads it.
void WriteConfigurationFile(const TString& path, std::string_view bytes)
{
    try {
        if (ReadWholeFile(path) == bytes)
            return;
    } catch (const std::runtime_error&) {
        // Missing or unreadable: written anew.
    }
    ReplaceFileContent(path, bytes.data(), bytes.size());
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

// The library reads each list of its configuration once, at the list's first use, and reports a file
// it could not find into that use's exception, which the image interface throws: read here, with
// nothing at stake, a missing file never fails an image.
void ReadConfigurationLists()
{
    MagickCore::ExceptionInfo* ignored = MagickCore::AcquireExceptionInfo();
    size_t count = 0;
    MagickCore::RelinquishMagickMemory(
        const_cast<MagickCore::ColorInfo**>(MagickCore::GetColorInfoList("*", &count, ignored)));
    MagickCore::RelinquishMagickMemory(
        const_cast<MagickCore::LocaleInfo**>(MagickCore::GetLocaleInfoList("*", &count, ignored)));
    // Read too, so that their files are missed here: the library has its own table of coders, and the
    // policy allows no delegate.
    MagickCore::RelinquishMagickMemory(
        const_cast<MagickCore::CoderInfo**>(MagickCore::GetCoderInfoList("*", &count, ignored)));
    MagickCore::RelinquishMagickMemory(
        const_cast<MagickCore::DelegateInfo**>(MagickCore::GetDelegateInfoList("*", &count, ignored)));
    MagickCore::DestroyExceptionInfo(ignored);
}

// Whether the policy read is the program's: it refuses a built-in format that no other policy does.
bool OwnPolicyInForce()
{
    return MagickCore::IsRightsAuthorized(MagickCore::CoderPolicyDomain, MagickCore::ReadPolicyRights, "XC") ==
               MagickCore::MagickFalse &&
           MagickCore::IsRightsAuthorized(MagickCore::CoderPolicyDomain, MagickCore::ReadPolicyRights, "JPEG") !=
               MagickCore::MagickFalse;
}

// Before the library starts: it reads some of its lists (its messages among them) as it starts.
void WriteConfiguration()
{
    const TString folder = ImageConfigurationFolder();
    RequireFolder(ImageTemporaryFolder());
    RequireFolder(folder);
    for (const ConfigurationFile& file : kConfigurationFiles)
        WriteConfigurationFile(folder + TEXT("\\") + file.name, ResourceBytes(file.resource));
    const std::string nativeFolder = ConfigurationFolderPath(folder);
    if (nativeFolder.empty())
        throw std::runtime_error("the image library cannot read the folder \"" + ToUtf8(folder) + "\"");
    // The library reads its configuration from the folders of this variable first.
    SetNativeEnvironmentVariable("MAGICK_CONFIGURE_PATH", nativeFolder);
}

void PutLimitsInForce()
{
    // Asking for no limit gets the policy's value, the smaller of the two.
    constexpr MagickCore::MagickSizeType unlimited = ~MagickCore::MagickSizeType{0} >> 1;
    for (const MagickCore::ResourceType type :
         {MagickCore::MemoryResource, MagickCore::MapResource, MagickCore::AreaResource, MagickCore::DiskResource,
          MagickCore::WidthResource, MagickCore::HeightResource})
        MagickCore::SetMagickResourceLimit(type, unlimited);
    // Every core for the one image finished at a time, unless the user limits the library's threads:
    // the limit of the start (MAGICK_THREAD_LIMIT, OMP_NUM_THREADS) taken down to a policy's, if any.
    MagickCore::SetMagickResourceLimit(MagickCore::ThreadResource,
                                       MagickCore::GetMagickResourceLimit(MagickCore::ThreadResource));
}

struct PolicyState
{
    bool inForce = false;
    TString failure;
};

PolicyState Load()
{
    KeepTemporaryFilesInOwnFolder();
    std::string failure;
    try {
        WriteConfiguration();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Before any other call into the library: a resource limit set first takes the policy's lock
    // twice (the library built for Windows then waits forever in the first image).
    Magick::InitializeMagick(nullptr);
    if (failure.empty()) {
        // Where the library was used before, the policy it read then gives way to ours.
        MagickCore::PolicyComponentTerminus();
        PutLimitsInForce();
        ReadConfigurationLists();
        if (!OwnPolicyInForce())
            failure = "the image library did not take the policy in \"" + ToUtf8(ImageConfigurationFolder()) + "\"";
    }
    return {failure.empty(), FromUtf8(failure)};
}

const PolicyState& State()
{
    static const PolicyState state = Load();
    return state;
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

TString ImageConfigurationFolder()
{
    return ImageTemporaryFolder() + TEXT("\\configuration");
}

bool LoadImagePolicy()
{
    return State().inForce;
}

TString ImagePolicyFailure()
{
    return State().failure;
}
