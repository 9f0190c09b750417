#include "tests/support/ProgramUnderTest.h"

#include "hostlink/HostProcess.h"
#include "resources/MainWindowIds.h"
#include "tests/support/WindowSearch.h"

#include <cstdlib>
#include <vector>

namespace {

// The executable under test: the Windows build's when LARKSPUR_PROGRAM names it, else this build's.
const char* ProgramImage()
{
    const char* named = std::getenv("LARKSPUR_PROGRAM");
    return named && *named ? named : LARKSPUR_IMAGE;
}

// The executable under test, copied once under the name the user sees, alone: it carries what it needs.
CString InstalledProgram()
{
    static const CString path = [] {
        WCHAR* image = wine_get_dos_file_name(ProgramImage());
        TCHAR temp[MAX_PATH];
        GetTempPath(MAX_PATH, temp);
        CString folder = CString(temp) + TEXT("LarkspurTest");
        CreateDirectory(folder, nullptr);
        CString target = folder + TEXT("\\Larkspur.exe");
        // Never a copy left by an earlier run of the other build.
        if (!CopyFile(image, target, FALSE))
            target.Empty();
        HeapFree(GetProcessHeap(), 0, image);
        return target;
    }();
    return path;
}

} // namespace

ProgramUnderTest::~ProgramUnderTest()
{
    if (!m_process.hProcess)
        return;
    if (IsRunning()) {
        Quit();
        if (!WaitForExit(5000))
            TerminateProcess(m_process.hProcess, 1);
        WaitForExit(5000);
    }
    CloseHandle(m_process.hThread);
    CloseHandle(m_process.hProcess);
}

bool ProgramUnderTest::Start()
{
    if (InstalledProgram().IsEmpty())
        return false;
    CString commandLine = CString(TEXT("\"")) + InstalledProgram() + TEXT("\"");
    STARTUPINFO startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcess(nullptr, commandLine.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &m_process))
        return false;
    for (int i = 0; i < 1000 && IsRunning(); ++i) {
        // The title is set once the window has become the overlay.
        m_window = FindTopLevelWindow([&](HWND window) {
            TCHAR title[16] = {};
            GetWindowText(window, title, 16);
            return ProcessOf(window) == m_process.dwProcessId && CString(title) == TEXT("Orvik");
        });
        if (m_window)
            return true;
        Sleep(10);
    }
    return false;
}

bool ProgramUnderTest::IsRunning() const
{
    return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool ProgramUnderTest::WaitForExit(DWORD milliseconds) const
{
    return WaitForSingleObject(m_process.hProcess, milliseconds) == WAIT_OBJECT_0;
}

void ProgramUnderTest::Quit() const
{
    PostMessage(m_window, WM_COMMAND, ID_QUIT, 0);
}

int CountHostProcesses()
{
    int count = 0;
    for (DWORD id : ListProcessIds())
        count += id != 0 && IsHostProcess(id);
    return count;
}

void EndHostProcesses()
{
    for (DWORD id : ListProcessIds())
        if (id != 0 && IsHostProcess(id))
            if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
                TerminateProcess(process, 1);
                WaitForSingleObject(process, 5000);
                CloseHandle(process);
            }
}

RegistryValueAside::RegistryValueAside(HKEY root, LPCTSTR key, LPCTSTR value) : m_root(root), m_key(key), m_value(value)
{
    Saved saved;
    DWORD bytes = 0;
    if (RegGetValue(root, key, value, RRF_RT_ANY | RRF_NOEXPAND, &saved.type, nullptr, &bytes) == ERROR_SUCCESS) {
        saved.bytes.resize(bytes);
        if (RegGetValue(root, key, value, RRF_RT_ANY | RRF_NOEXPAND, &saved.type, saved.bytes.data(), &bytes) ==
            ERROR_SUCCESS) {
            saved.bytes.resize(bytes);
            m_saved = std::move(saved);
        }
    }
    RegDeleteKeyValue(root, key, value);
}

RegistryValueAside::~RegistryValueAside()
{
    RegDeleteKeyValue(m_root, m_key, m_value);
    if (m_saved)
        RegSetKeyValueW(m_root, m_key, m_value, m_saved->type, m_saved->bytes.data(),
                        static_cast<DWORD>(m_saved->bytes.size()));
}
