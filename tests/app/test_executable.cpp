// What Windows reads from Larkspur.exe itself, read back from the built executable, and what a process
// started with its manifest gets under Wine (this test carries the same resources).
#include "tests/support/gtest_native.h"

#include "app/CommonControls.h"
#include "framework/text/TString.h"
#include "framework/text/TextConvert.h"
#include "resources/AboutIds.h"
#include "resources/MainWindowIds.h"

#include "LarkspurVersion.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The executable as Wine names it: its Unix path on drive Z:.
TString ExecutablePath()
{
    const std::string unixPath = LARKSPUR_IMAGE;
    TString path = TEXT("Z:");
    for (const char c : unixPath)
        path += c == '/' ? TEXT('\\') : static_cast<TCHAR>(c);
    return path;
}

// The executable mapped as an image for its resources and headers; nothing of it runs.
class MappedExecutable
{
public:
    MappedExecutable()
        : m_module(LoadLibraryEx(ExecutablePath().c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {}
    ~MappedExecutable()
    {
        if (m_module)
            FreeLibrary(m_module);
    }
    MappedExecutable(const MappedExecutable&) = delete;
    MappedExecutable& operator=(const MappedExecutable&) = delete;

    HMODULE Module() const { return m_module; }

    std::string_view Resource(LPCTSTR name, LPCTSTR type) const
    {
        const HRSRC found = FindResource(m_module, name, type);
        const HGLOBAL loaded = found ? LoadResource(m_module, found) : nullptr;
        if (!loaded)
            return {};
        return {static_cast<const char*>(LockResource(loaded)), SizeofResource(m_module, found)};
    }

    // The names of the DLLs the image imports.
    std::vector<std::string> Imports() const
    {
        const auto* base = reinterpret_cast<const BYTE*>(reinterpret_cast<ULONG_PTR>(m_module) & ~ULONG_PTR(3));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        std::vector<std::string> names;
        if (directory.VirtualAddress == 0)
            return names;
        for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
             entry->Name != 0; ++entry)
            names.emplace_back(reinterpret_cast<const char*>(base + entry->Name));
        return names;
    }

private:
    HMODULE m_module;
};

// An icon group: per image its directory entry (without the image's id) and the image itself.
std::vector<std::string> IconGroupImages(const MappedExecutable& executable, LPCTSTR group)
{
    constexpr size_t kHeader = 6, kEntry = 14, kIdOffset = 12;
    const std::string_view directory = executable.Resource(group, RT_GROUP_ICON);
    std::vector<std::string> images;
    if (directory.size() < kHeader)
        return images;
    WORD count = 0;
    std::memcpy(&count, directory.data() + 4, sizeof(count));
    for (size_t n = 0; n < count && kHeader + (n + 1) * kEntry <= directory.size(); ++n) {
        const std::string_view entry = directory.substr(kHeader + n * kEntry, kEntry);
        WORD id = 0;
        std::memcpy(&id, entry.data() + kIdOffset, sizeof(id));
        images.push_back(std::string(entry.substr(0, kIdOffset)) +
                         std::string(executable.Resource(MAKEINTRESOURCE(id), RT_ICON)));
    }
    return images;
}

// A numbered resource as "#<number>", as FindResource takes it too.
BOOL CALLBACK TakeFirstName(HMODULE, LPCTSTR, LPTSTR name, LONG_PTR first)
{
    *reinterpret_cast<TString*>(first) =
        IS_INTRESOURCE(name) ? FromUtf8("#" + std::to_string(LOWORD(name))) : TString(name);
    return FALSE;
}

TString VersionValue(const std::vector<BYTE>& record, LPCTSTR name)
{
    const TString path = TString(TEXT("\\StringFileInfo\\040904B0\\")) + name;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValue(record.data(), path.c_str(), &value, &length) || !value)
        return {};
    return static_cast<LPCTSTR>(value);
}

} // namespace

TEST(Executable, ManifestDeclaresDpiAwarenessCommonControlsSixAsInvokerAndTheSupportedWindows)
{
    const MappedExecutable executable;
    ASSERT_NE(executable.Module(), nullptr);
    const std::string manifest(executable.Resource(MAKEINTRESOURCE(1), RT_MANIFEST));
    ASSERT_FALSE(manifest.empty());
    const char* const declarations[] = {
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
        "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
        "PerMonitor</dpiAwareness>",
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "publicKeyToken=\"6595b64144ccf1df\"",
        "<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>", // Windows 10 and 11
        "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>", // Windows 8.1
        "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>", // Windows 8
        "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>", // Windows 7
    };
    for (const char* declaration : declarations)
        EXPECT_NE(manifest.find(declaration), std::string::npos) << declaration;
}

TEST(Executable, VersionRecordCarriesTheProgramsVersion)
{
    const TString path = ExecutablePath();
    const DWORD size = GetFileVersionInfoSize(path.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> record(size);
    ASSERT_TRUE(GetFileVersionInfo(path.c_str(), 0, size, record.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValue(record.data(), TEXT("\\"), reinterpret_cast<void**>(&fixed), &length));
    const WORD numbers[] = {LARKSPUR_VERSION_NUMBERS};
    EXPECT_EQ(fixed->dwFileVersionMS, DWORD(MAKELONG(numbers[1], numbers[0])));
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD(MAKELONG(numbers[3], numbers[2])));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));

    const TString version = FromUtf8(LARKSPUR_VERSION_TEXT);
    EXPECT_EQ(VersionValue(record, TEXT("ProductVersion")), version);
    EXPECT_EQ(VersionValue(record, TEXT("FileVersion")), version);
    EXPECT_EQ(VersionValue(record, TEXT("ProductName")), TEXT("Larkspur"));
    EXPECT_EQ(VersionValue(record, TEXT("OriginalFilename")), TEXT("Larkspur.exe"));
}

TEST(Executable, AboutBoxShowsTheSameVersion)
{
    const MappedExecutable executable;
    ASSERT_NE(executable.Module(), nullptr);
    const std::string_view about = executable.Resource(MAKEINTRESOURCE(IDD_ABOUT_LARKSPUR), RT_DIALOG);
    const TString text = FromUtf8(std::string("Larkspur\nVersion ") + LARKSPUR_VERSION_TEXT);
    const std::string_view textBytes(reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(TCHAR));
    EXPECT_NE(about.find(textBytes), std::string_view::npos);
}

// Explorer shows the first icon group: it must be the program's icon 222, not the edit-tools product's 128.
TEST(Executable, FirstIconGroupIsTheProgramsIcon)
{
    const MappedExecutable executable;
    ASSERT_NE(executable.Module(), nullptr);
    TString first;
    EnumResourceNames(executable.Module(), RT_GROUP_ICON, TakeFirstName, reinterpret_cast<LONG_PTR>(&first));
    EXPECT_EQ(first, TEXT("LARKSPUR"));
    const std::vector<std::string> programIcon = IconGroupImages(executable, MAKEINTRESOURCE(IDR_MAINFRAME));
    ASSERT_FALSE(programIcon.empty());
    EXPECT_EQ(IconGroupImages(executable, first.c_str()), programIcon);
    EXPECT_NE(IconGroupImages(executable, MAKEINTRESOURCE(IDI_ORVIK)), programIcon);
}

TEST(Executable, ImportsTheCommonControls)
{
    const MappedExecutable executable;
    ASSERT_NE(executable.Module(), nullptr);
    bool found = false;
    for (const std::string& name : executable.Imports())
        found = found ||
                CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str(), -1, "comctl32.dll", -1) == CSTR_EQUAL;
    EXPECT_TRUE(found);
}

// Wine's comctl32 says 5.81 to DllGetVersion in either assembly; which one a process has loaded tells.
TEST(Executable, ProcessWithTheManifestIsDpiAwareAndGetsCommonControlsSix)
{
    EXPECT_TRUE(IsProcessDPIAware());
    ASSERT_TRUE(RegisterCommonControls());
    const HMODULE controls = GetModuleHandle(TEXT("comctl32.dll"));
    ASSERT_NE(controls, nullptr);
    TCHAR path[MAX_PATH] = {};
    GetModuleFileName(controls, path, MAX_PATH);
    const std::string loaded = ToUtf8(CharLower(path));
    EXPECT_NE(loaded.find("\\winsxs\\amd64_microsoft.windows.common-controls_6595b64144ccf1df_6.0."), std::string::npos)
        << loaded;
    for (LPCTSTR name :
         {TEXT("msctls_updown32"), TEXT("msctls_trackbar32"), TEXT("msctls_progress32"), TEXT("tooltips_class32")}) {
        WNDCLASSEX info{};
        info.cbSize = sizeof(info);
        EXPECT_TRUE(GetClassInfoEx(nullptr, name, &info)) << ToUtf8(name);
    }
}
