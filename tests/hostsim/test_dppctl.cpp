#include "tests/support/gtest_native.h"

#include "tests/hostsim/HostLookups.h"

namespace {

struct ToolRun
{
    DWORD exitCode = 99;
    std::string output;
};

// Runs the installed dppctl with the given arguments and collects what it prints.
ToolRun RunDppctl(const std::string& arguments)
{
    ToolRun run;
    auto host = hostsim::InstalledHostPath();
    if (!host)
        return run;
    std::u16string tool = host->substr(0, host->size() - std::u16string(u"DPPViewer.exe").size()) + u"dppctl.exe";
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    CreatePipe(&readEnd, &writeEnd, &inherit, 0);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::u16string commandLine = u"\"" + tool + u"\" " + Utf16Of(arguments);
    PROCESS_INFORMATION process{};
    BOOL started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return run;
    }
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0)
        run.output.append(buffer, read);
    WaitForSingleObject(process.hProcess, 10000);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(readEnd);
    return run;
}

struct WindowCase
{
    const char* name; // dppctl word
    const char* openArguments;
    const char* dumpKey;
    std::function<HWND()> lookup;
};

const WindowCase kWindows[] = {
    {"edit", "", "edit.open", [] { return FindWindowW(u"ATL:00461908", nullptr); }},
    {"crop", "", "crop.open", [] { return FindWindowW(u"ATL:004503C0", nullptr); }},
    {"batch", "", "batch.open",
     [] {
         return FindTopLevelDialogHolding({1751, 1753, 1757, 1780, 1781, 1782, 1783});
     }},
    {"colour", "", "colour.open",
     [] {
         return FindTopLevelDialogHolding({2401, 2400, 2901, 2900});
     }},
    {"toolpalette", " disabled=1", "toolpalette.open",
     [] {
         for (HWND dialog = FindWindowExW(nullptr, nullptr, u"#32770", nullptr); dialog;
              dialog = FindWindowExW(nullptr, dialog, u"#32770", nullptr)) {
             RECT rect{};
             GetWindowRect(dialog, &rect);
             if (rect.right - rect.left == 290 && rect.bottom - rect.top == 756)
                 return dialog;
         }
         return HWND(nullptr);
     }},
};

TEST(HostSimDppctl, WithoutASimulatorItSaysSo)
{
    ASSERT_EQ(hostsim::FindControlWindow(), nullptr);
    ToolRun run = RunDppctl("dump");
    EXPECT_EQ(run.exitCode, 2u);
    EXPECT_NE(run.output.find("no simulated host"), std::string::npos) << run.output;
}

TEST(HostSimDppctl, OpensClosesAndDumpsEachWindow)
{
    HostSimSession host("");
    ASSERT_TRUE(host.Started());
    for (const WindowCase& window : kWindows) {
        SCOPED_TRACE(window.name);
        EXPECT_EQ(window.lookup(), nullptr);
        ToolRun open = RunDppctl(std::string("open ") + window.name + window.openArguments);
        EXPECT_EQ(open.exitCode, 0u) << open.output;
        EXPECT_EQ(open.output, "ok\n");
        EXPECT_NE(window.lookup(), nullptr);
        ToolRun dump = RunDppctl("dump");
        EXPECT_EQ(dump.exitCode, 0u);
        EXPECT_EQ(hostsim::DumpValue(dump.output, window.dumpKey), "1") << dump.output;
        EXPECT_EQ(RunDppctl(std::string("close ") + window.name).exitCode, 0u);
        EXPECT_EQ(window.lookup(), nullptr);
        EXPECT_EQ(hostsim::DumpValue(RunDppctl("dump").output, window.dumpKey), "0");
        EXPECT_TRUE(host.WaitFor(window.name, "close", 2000));
    }
    EXPECT_EQ(hostsim::DumpValue(RunDppctl("dump").output, "toolpalette.disabled"), "");
}

TEST(HostSimDppctl, FileDialogsShowTheirFilter)
{
    HostSimSession host("[filedlg]\nappear_ms=0\n");
    ASSERT_TRUE(host.Started());
    const std::pair<const char*, std::u16string> dialogs[] = {
        {"vrd-save", u"(*.vrd)"}, {"vrd-load", u"(*.vrd)"}, {"pf2", u"(*.pf2)"}, {"decoy:Images (*.tif)", u"(*.tif)"}};
    for (const auto& [kind, filter] : dialogs) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(RunDppctl(std::string("open filedlg ") + kind).exitCode, 0u);
        HWND dialog = nullptr;
        for (DWORD start = GetTickCount(); !dialog && GetTickCount() - start < 3000; Sleep(10))
            dialog = FindTopLevelDialogHolding({1136, 1});
        ASSERT_NE(dialog, nullptr);
        HWND types = GetDlgItem(dialog, 1136);
        int selection = int(SendMessageW(types, CB_GETCURSEL, 0, 0));
        ASSERT_NE(selection, CB_ERR);
        char16_t text[256] = {};
        SendMessageW(types, CB_GETLBTEXT, WPARAM(selection), reinterpret_cast<LPARAM>(text));
        EXPECT_NE(std::u16string(text).find(filter), std::u16string::npos);
        EXPECT_EQ(RunDppctl("close filedlg").exitCode, 0u);
        EXPECT_EQ(FindTopLevelDialogHolding({1136}), nullptr);
    }
}

TEST(HostSimDppctl, ErrorsComeBackWithExitCodeOne)
{
    HostSimSession host("");
    ASSERT_TRUE(host.Started());
    const char* bad[] = {"open nothing", "page 4", "set trackbar 2500 13", "answer yes", "frobnicate"};
    for (const char* command : bad) {
        ToolRun run = RunDppctl(command);
        EXPECT_EQ(run.exitCode, 1u) << command;
        EXPECT_EQ(run.output.rfind("error: ", 0), 0u) << command << ": " << run.output;
    }
}

} // namespace
