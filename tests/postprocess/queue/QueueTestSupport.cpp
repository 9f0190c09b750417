#include "tests/postprocess/queue/QueueTestSupport.h"

#include "framework/app/WinApp.h"
#include "postprocess/finishing/MagickHeaders.h"
#include "tests/support/gtest_native.h"

#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr TCHAR kRegistryKey[] = TEXT("LarkspurQueueTests");

CWinApp theApp(TEXT("Ostrawind"));

class RegistryEnvironment : public testing::Environment
{
public:
    void SetUp() override { theApp.SetRegistryKey(kRegistryKey); }
};

const testing::Environment* const registryEnvironment = testing::AddGlobalTestEnvironment(new RegistryEnvironment);

} // namespace

void ResetTestRegistry()
{
    CString key = CString(TEXT("Software\\")) + kRegistryKey;
    RegDeleteTree(HKEY_CURRENT_USER, key);
}

void PumpPending()
{
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

bool PumpUntil(const std::function<bool()>& condition)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > 5000)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpPending();
    }
    return true;
}

TempFolder::TempFolder(LPCTSTR name)
{
    TCHAR temp[MAX_PATH] = {};
    GetTempPath(MAX_PATH, temp);
    m_folder.Format(TEXT("%s%s_%lu"), temp, name, GetCurrentProcessId());
    CreateDirectory(m_folder, nullptr);
}

TempFolder::~TempFolder()
{
    std::vector<TCHAR> from(m_folder.Str().begin(), m_folder.Str().end());
    from.push_back(0);
    from.push_back(0);
    SHFILEOPSTRUCT operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.data();
    operation.fFlags = FOF_NO_UI;
    SHFileOperation(&operation);
}

CString TempFolder::Path(LPCTSTR fileName) const
{
    return m_folder + TEXT("\\") + fileName;
}

void TempFolder::Grow(LPCTSTR fileName, int bytes) const
{
    HANDLE file = CreateFile(Path(fileName), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    const std::string& image = TestJpeg();
    const size_t from = std::min(static_cast<size_t>(size.QuadPart), image.size());
    const size_t count = std::min(static_cast<size_t>(bytes), image.size() - from);
    DWORD written = 0;
    WriteFile(file, image.data() + from, static_cast<DWORD>(count), &written, nullptr);
    CloseHandle(file);
}

const std::string& TestJpeg()
{
    static const std::string jpeg = [] {
        Magick::Image image(Magick::Geometry(96, 64), Magick::Color("orange"));
        image.addNoise(MagickCore::GaussianNoise);
        image.magick("JPEG");
        Magick::Blob blob;
        image.write(&blob);
        return std::string(static_cast<const char*>(blob.data()), blob.length());
    }();
    return jpeg;
}

PostParams NoFinishingSteps()
{
    PostParams params = PostParams::Defaults();
    params.BorderEnable = params.ShadowEnable = params.CanevasEnable = params.FrameEnable = 0;
    params.DateEnable = params.LegendEnable = params.WatermarkEnable = params.ResizeEnable = 0;
    return params;
}
