// dppctl: sends one command to the running simulated host and prints its reply.
//   dppctl [--wait <ms>] <command words...>
// Exit code: 0 done, 1 the host reported an error, 2 no simulated host (or it did not answer).
#include "hostsim/HostSimClient.h"

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace {

std::string Utf8(const char16_t* text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

// Through the Windows handles: a winelib program's C library writes to the Unix descriptors, which a
// parent that redirected our output with STARTUPINFO handles would never see.
void Print(DWORD stream, const std::string& text)
{
    DWORD written = 0;
    WriteFile(GetStdHandle(stream), text.data(), DWORD(text.size()), &written, nullptr);
}

} // namespace

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    DWORD wait = 0;
    std::string command;
    for (int i = 1; arguments && i < count; ++i) {
        std::string argument = Utf8(arguments[i]);
        if (argument == "--wait" && i + 1 < count && command.empty())
            wait = DWORD(std::strtoul(Utf8(arguments[++i]).c_str(), nullptr, 10));
        else
            command += (command.empty() ? "" : " ") + argument;
    }
    LocalFree(arguments);
    if (command.empty()) {
        Print(STD_ERROR_HANDLE, "usage: dppctl [--wait <ms>] <command ...>\n");
        return 2;
    }
    if (wait && !hostsim::WaitForControlWindow(wait)) {
        Print(STD_ERROR_HANDLE, "dppctl: no simulated host appeared within " + std::to_string(wait) + " ms\n");
        return 2;
    }
    hostsim::CommandReply reply = hostsim::SendCommand(command);
    if (!reply.delivered) {
        Print(STD_ERROR_HANDLE, "dppctl: no simulated host answers\n");
        return 2;
    }
    Print(STD_OUTPUT_HANDLE, reply.text.empty() || reply.text.back() == '\n' ? reply.text : reply.text + "\n");
    return reply.ok ? 0 : 1;
}
