#include "tests/support/gtest_native.h"

#include "tests/hostsim/HostLookups.h"

#include <psapi.h>

namespace {

// The first module's base name of every process whose name contains "DPPViewer.exe", as the
// program's liveness check reads it.
std::vector<DWORD> ProcessesNamedLikeTheHost()
{
    std::vector<DWORD> ids(1024), matches;
    DWORD bytes = 0;
    if (!EnumProcesses(ids.data(), DWORD(ids.size() * sizeof(DWORD)), &bytes))
        return matches;
    ids.resize(bytes / sizeof(DWORD));
    for (DWORD id : ids) {
        if (!id)
            continue;
        HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id);
        if (!process)
            continue;
        HMODULE module = nullptr;
        DWORD needed = 0;
        char16_t name[260] = u"<unknown>";
        if (EnumProcessModules(process, &module, sizeof(module), &needed))
            GetModuleBaseNameW(process, module, name, 260);
        CloseHandle(process);
        if (std::u16string(name).find(u"DPPViewer.exe") != std::u16string::npos)
            matches.push_back(id);
    }
    return matches;
}

TEST(HostSimStart, InstallValueEndsWithABackslashAndNamesTheExecutable)
{
    auto path = hostsim::InstalledHostPath();
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->ends_with(u"\\DPPViewer.exe"));
    EXPECT_NE(GetFileAttributesW(path->c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(HostSimStart, StartedThroughInstallPathIsFoundByModuleName)
{
    ASSERT_TRUE(ProcessesNamedLikeTheHost().empty()) << "a simulated host is already running";
    HostSimSession host("");
    ASSERT_TRUE(host.Started());
    std::vector<DWORD> found = ProcessesNamedLikeTheHost();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], GetProcessId(host.Process()));
    EXPECT_EQ(host.Dump("pid"), std::to_string(found[0]));
    EXPECT_NE(FindMainWindowByTitle(), nullptr);
}

TEST(HostSimStart, AHostStartedByAnotherProcessTakesTheSessionsEnvironment)
{
    HostSimSession host("[main]\ntitle=Digital Photo Professional 4.5\n", HostSimSession::Start::ByTheProgram);
    HANDLE started = hostsim::StartInstalledHost(); // what the program does when no host runs
    ASSERT_NE(started, nullptr);
    ASSERT_TRUE(host.WaitForHost(10000));
    EXPECT_EQ(host.Dump("pid"), std::to_string(GetProcessId(started)));
    EXPECT_EQ(host.Dump("main.title"), "Digital Photo Professional 4.5");
    EXPECT_TRUE(host.WaitFor("host", "start", 3000));
    CloseHandle(started);
}

TEST(HostSimStart, ASecondSimulatorRefusesToRun)
{
    HostSimSession host("");
    ASSERT_TRUE(host.Started());
    HANDLE second = hostsim::StartInstalledHost();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(WaitForSingleObject(second, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(second, &code);
    CloseHandle(second);
    EXPECT_EQ(code, 2u);
    EXPECT_EQ(ProcessesNamedLikeTheHost().size(), 1u);
}

TEST(HostSimStart, HeartbeatsAreCountedOneByOneFromTheHostsLoop)
{
    HostSimSession host("[host]\nheartbeat_ms=50\n");
    ASSERT_TRUE(host.Started());
    host.Mark("beats");
    ASSERT_TRUE(host.WaitForHeartbeats(3));
    std::vector<unsigned long> numbers;
    for (const hostsim::LogEvent& event : host.EventsSince("beats"))
        if (event.window == "host" && event.event == "heartbeat")
            numbers.push_back(std::stoul(event.Field("n")));
    ASSERT_GE(numbers.size(), 3u) << "the wait returns only once the third one is logged";
    EXPECT_GE(numbers.front(), 1u);
    for (size_t i = 1; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
}

struct EndCase
{
    const char* command;
    DWORD exitCode;
    const char* lastEvent;
};

class HostSimEnd : public testing::TestWithParam<EndCase>
{};

TEST_P(HostSimEnd, EndsTheProcessWithItsCode)
{
    HostSimSession host("");
    ASSERT_TRUE(host.Started());
    host.Command(GetParam().command);
    ASSERT_EQ(WaitForSingleObject(host.Process(), 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(host.Process(), &code);
    EXPECT_EQ(code, GetParam().exitCode);
    EXPECT_TRUE(ProcessesNamedLikeTheHost().empty());
    std::vector<hostsim::LogEvent> events = host.Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().event, GetParam().lastEvent);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostSimEnd,
                         testing::Values(EndCase{"quit 7", 7, "exit"}, EndCase{"quit", 0, "exit"},
                                         EndCase{"crash", 3, "crash"}));

} // namespace
