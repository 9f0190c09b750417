#include "tests/support/gtest_native.h"

#include "framework/text/TextConvert.h"
#include "hostsim/HostSimSession.h"
#include "tests/support/ProgramUnderTest.h"
#include "tests/support/ProgramBesideHost.h"

#include <string>

// A program whose name only contains the host's is not the host, however like the host's its windows
// look: here the simulated host itself, run as "xDPPViewer.exe" with its batch dialog open.

namespace {

constexpr int IDC_EXECUTE_BATCH = 1105;
// The host beats as often as the program does: the program's heartbeats and a scan for the host
// process run several times while the host logs this many.
constexpr unsigned long kSeveralHeartbeats = 8;
constexpr char kHostHeartbeat[] = "[host]\nheartbeat_ms=500\n";

// The simulated host copied under another name and started the way the program starts the host.
class RenamedHost
{
public:
    RenamedHost(const std::u16string& installed, const std::u16string& name)
        : m_folder(hostsim::FreshTempFolder(u"renamed-host")), m_image(m_folder + u"\\" + name)
    {
        if (!CopyFile(installed.c_str(), m_image.c_str(), FALSE))
            return;
        std::u16string commandLine = u"\"" + m_image + u"\"";
        STARTUPINFO startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (CreateProcess(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process)) {
            CloseHandle(process.hThread);
            m_process = process.hProcess;
        }
    }
    ~RenamedHost()
    {
        if (m_process) {
            // The session has asked it to quit.
            if (WaitForSingleObject(m_process, 5000) != WAIT_OBJECT_0)
                TerminateProcess(m_process, 1);
            WaitForSingleObject(m_process, 5000);
            CloseHandle(m_process);
        }
        DeleteFile(m_image.c_str());
        RemoveDirectory(m_folder.c_str());
    }
    RenamedHost(const RenamedHost&) = delete;
    RenamedHost& operator=(const RenamedHost&) = delete;

    bool Started() const { return m_process != nullptr; }

private:
    std::u16string m_folder;
    std::u16string m_image;
    HANDLE m_process = nullptr;
};

} // namespace

TEST(LookalikeHost, ANameThatOnlyContainsTheHostsGetsNoButtonsAndNoPress)
{
    EndHostProcesses();
    const std::optional<std::u16string> installed = hostsim::InstalledHostPath();
    ASSERT_TRUE(installed.has_value());
    // Without an install folder the program starts no host of its own.
    RegistryValueAside noInstallPath{HKEY_LOCAL_MACHINE, TEXT("SOFTWARE\\Canon\\DPP"), TEXT("InstallPath")};

    const std::u16string output = hostsim::FreshTempFolder(u"lookalike-output");
    // An editor that exists: nothing but the host check stands between a click and the start.
    const std::string editor = "editor=1\neditor_path=" + ToUtf8(*installed) + "\n";
    hostsim::Session host(BatchScenario({"C:\\raw\\IMG_0001.CR2"}, output, 0, editor + kHostHeartbeat),
                          hostsim::Session::Start::ByTheProgram);
    RenamedHost lookalike(*installed, u"xDPPViewer.exe");
    ASSERT_TRUE(lookalike.Started());
    ASSERT_TRUE(host.WaitForHost(20000));
    HWND dialog = FindWindow(TEXT("#32770"), TEXT("Batch process"));
    ASSERT_NE(dialog, nullptr);

    ProgramUnderTest program;
    ASSERT_TRUE(program.Start());
    SetForegroundWindow(dialog);
    host.Mark("watch");
    ASSERT_TRUE(host.WaitForHeartbeats(kSeveralHeartbeats));

    HWND executeBatch = GetDlgItem(program.MainWindow(), IDC_EXECUTE_BATCH);
    EXPECT_FALSE(IsWindowVisible(executeBatch)) << "no buttons over the look-alike's dialog";
    // Even the command itself, as a click would send it, finds no host dialog to start.
    PostMessage(program.MainWindow(), WM_COMMAND, MAKEWPARAM(IDC_EXECUTE_BATCH, BN_CLICKED),
                reinterpret_cast<LPARAM>(executeBatch));
    host.Mark("clicked");
    ASSERT_TRUE(host.WaitForHeartbeats(kSeveralHeartbeats));

    EXPECT_TRUE(program.IsRunning());
    for (const hostsim::LogEvent& event : host.EventsSince("watch")) {
        EXPECT_NE(event.event, "lbuttondown") << event.window;
        EXPECT_NE(event.event, "batch-start");
    }
    EXPECT_EQ(host.Dump("batch.fields.1790"), "1") << "its editor hand-off is left ticked";
    EXPECT_EQ(host.Dump("batch.open"), "1");
}
